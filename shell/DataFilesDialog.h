#pragma once

#include <QDialog>

class CatalogueTableModel;
class GameData;
class QPushButton;
class QTabWidget;
class QTableView;
class Roster;
class VHXMLTranslator;

// The data-file browser: a modeless window listing the data cards, weapons and perks of the loaded
// data set on three tabs, with the data-card table as TAB-separated text for the clipboard and a PDF
// of every data card (handed to the main window's PDF export as a scratch roster).
//
// Each table is a fresh copy of the reader's catalogue: the data-card table is made again whenever
// the window is shown from hidden, the weapon and perk tables whenever their tab is shown. The window
// does not follow later changes of the data folder on its own.
class DataFilesDialog : public QDialog {
    Q_OBJECT
public:
    enum Tab { DatacardsTab = 0, WeaponsTab = 1, PerksTab = 2 };

    explicit DataFilesDialog(GameData& data, QWidget* parent = nullptr);
    ~DataFilesDialog() override;

    // Shows the window, filling the tables when it was hidden; brings it to the front when it is shown.
    void showBrowser();

    // The tables as they stand (for the exports and tests).
    const CatalogueTableModel& datacardModel() const { return *datacards; }
    const CatalogueTableModel& weaponModel() const { return *weapons; }
    const CatalogueTableModel& perkModel() const { return *perks; }

    // "Export CSV": the data-card table as it stands onto the clipboard, then a message.
    void copyDatacardsToClipboard();
    // "Export all datacards to PDF": a scratch roster with one unit per card, in catalogue order.
    void exportAllDatacards();
    // The roster exportAllDatacards hands over: one combat group holding one unit per card.
    static Roster allDatacardsRoster(VHXMLTranslator& reader);

signals:
    // "Export all datacards to PDF": a roster holding one unit per data card, in catalogue order.
    void exportPdfRequested(const Roster& scratch);

private:
    Q_DISABLE_COPY_MOVE(DataFilesDialog)

    void fillDatacards();
    void fillWeapons();
    void fillPerks();
    void fillTab(int tab);
    // Runs one fill under the busy cursor; a failure is shown with its message and leaves the table as
    // it was.
    template <typename Fill> void runFill(const QString& what, Fill fill);

    GameData& gameData;
    QTabWidget* tabs = nullptr;
    CatalogueTableModel* datacards = nullptr;
    CatalogueTableModel* weapons = nullptr;
    CatalogueTableModel* perks = nullptr;
};
