#pragma once

#include <QDialog>

class Preferences;
class Roster;
class VHXMLTranslator;

// The data-file browser: a modeless window listing the data cards, weapons and perks of the loaded
// data set on three tabs, with the data-card table as TAB-separated text for the clipboard and a PDF
// of every data card (handed to the main window's PDF export as a scratch roster).
class DataFilesDialog : public QDialog {
    Q_OBJECT
public:
    DataFilesDialog(VHXMLTranslator& reader, Preferences& prefs, QWidget* parent = nullptr);
    ~DataFilesDialog() override;

    // Shows the window, filling the tables when it was hidden; brings it to the front when it is shown.
    void showBrowser();

signals:
    // "Export all datacards to PDF": a roster holding one unit per data card, in catalogue order.
    void exportPdfRequested(const Roster& scratch);

private:
    Q_DISABLE_COPY_MOVE(DataFilesDialog)

    VHXMLTranslator& reader;
    Preferences& preferences;
};
