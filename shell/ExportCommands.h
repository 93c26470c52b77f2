#pragma once

#include <QObject>
#include <QString>
#include <string>
#include <vector>

struct ExportResult;
class GameData;
class Roster;
class StamperLauncher;

// The HTML and PDF export commands of the Roster menu: the save dialog, the overwrite question, the
// export itself, the messages, the browser and the PDF stamper. The library writes the files; these
// commands talk to the player around it and hold the busy cursor only while the work runs. The data
// folder, the reader and the export settings are those of the game data at the time of the export.
class ExportCommands : public QObject {
    Q_OBJECT
public:
    explicit ExportCommands(GameData& data, QObject* parent = nullptr);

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

    GameData& gameData;
    StamperLauncher* launcher;
};
