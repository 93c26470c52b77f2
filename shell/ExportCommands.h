#pragma once

#include "files/VHExportEnvironment.h"

#include <QObject>
#include <QString>
#include <string>
#include <vector>

struct ExportResult;
class Roster;
class StamperLauncher;
class VHDataCatalog;

// The HTML and PDF export commands of the Roster menu: the save dialog, the overwrite question, the
// export itself, the messages, the browser and the PDF stamper. The library writes the files; these
// commands talk to the player around it and hold the busy cursor only while the work runs.
class ExportCommands : public QObject {
    Q_OBJECT
public:
    explicit ExportCommands(QObject* parent = nullptr);

    // What every export needs; the main window sets them whenever the preferences are applied.
    void setDataFolder(const QString& folder) { dataFolder = folder; }
    void setReader(VHDataCatalog* catalog) { reader = catalog; }
    void setEnvironment(const VHExportEnvironment& environment) { exportEnvironment = environment; }
    const VHExportEnvironment& environment() const { return exportEnvironment; }

    // style: "full", "short" or "short no pics". Nothing without a roster.
    void exportHtml(const Roster* roster, const QString& style);
    // Asks for the PDF file, writes the stamper's document beside it and starts the stamper.
    void exportPdf(const Roster& roster);

    StamperLauncher* stamper() const { return launcher; }

private:
    // The save dialog of both exports; empty when cancelled.
    QString askFileName(const Roster& roster, const QString& extension);
    void showWarnings(const std::vector<std::string>& warnings);
    void showFailure(const ExportResult& result);

    QString dataFolder;
    VHDataCatalog* reader = nullptr;
    VHExportEnvironment exportEnvironment;
    StamperLauncher* launcher;
};
