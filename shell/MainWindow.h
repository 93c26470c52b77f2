#pragma once

#include "shell/GameData.h"
#include "shell/ViewRefresh.h"

#include <QMainWindow>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class DataFilesDialog;
class DocumentManager;
class ExportCommands;
class ForumExportDialog;
class GroupDefBrowser;
class OptionsPanel;
class Preferences;
class ToolTipDurationFilter;
class QAction;
class QLabel;
class QSplitter;
class QTabBar;
class Roster;
class RosterDocument;
class RosterGrid;
class RosterInfoPanel;
class RosterPropertiesDialog;

// The main window: owner of the open rosters (one RosterDocument per tab) and of the game data,
// frame of the information panel, the group-definition browser, the roster grid and the options
// panel, and home of the roster commands of the menus and buttons.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    static const QString caption;

    explicit MainWindow(Preferences& preferences, QWidget* parent = nullptr);
    ~MainWindow() override;

    // What the first show does after the start dialogs: a message to show (no data set found), then
    // the command-line argument to open (a roster file, or a link when it holds "roster$").
    void setStartMessage(const QString& message) { startMessage = message; }
    void setStartArgument(const QString& argument) { startArgument = argument; }
    // True once the first show has run its dialogs and opened the command-line argument.
    bool started() const { return startupDone; }

    // The open rosters and their tabs.
    DocumentManager* documents() const { return openDocuments; }
    int rosterCount() const;
    RosterDocument* document(int index) const;
    // The roster shown in the views; nullptr when none.
    RosterDocument* currentDocument() const;
    GameData& gameData() { return game; }
    ExportCommands* exportCommands() const { return exports; }

    QTabBar* rosterTabs() const { return tabs; }
    RosterInfoPanel* infoPanel() const { return info; }
    RosterGrid* rosterGrid() const { return grid; }
    OptionsPanel* optionsPanel() const { return options; }
    GroupDefBrowser* groupDefBrowser() const { return browser; }
    QLabel* dataFilesLabel() const { return dataFiles; }

    QAction* openAction() const { return actionOpen; }
    QAction* saveAction() const { return actionSave; }
    QAction* saveAsAction() const { return actionSaveAs; }
    QAction* exitAction() const { return actionExit; }
    QAction* newRosterAction() const { return actionNewRoster; }
    QAction* newAllyRosterAction() const { return actionNewAllyRoster; }
    QAction* propertiesAction() const { return actionProperties; }
    QAction* closeRosterAction() const { return actionCloseRoster; }
    QAction* exportForumAction() const { return actionExportForum; }
    QAction* exportHtmlFullAction() const { return actionExportHtmlFull; }
    QAction* exportHtmlShortAction() const { return actionExportHtmlShort; }
    QAction* exportHtmlNoPicturesAction() const { return actionExportHtmlNoPictures; }
    QAction* exportPdfAction() const { return actionExportPdf; }
    QAction* copyLinkAction() const { return actionCopyLink; }
    QAction* fromUrlAction() const { return actionFromUrl; }
    QAction* preferencesAction() const { return actionPreferences; }
    QAction* aboutAction() const { return actionAbout; }
    QAction* showDatafilesAction() const { return actionShowDatafiles; }

    // The commands after their dialogs, for the command line and for tests.
    bool openRosterFile(const QString& path);
    bool openRosterText(const QString& text);
    // Writes the current roster to the file; false (after "Save failed") when it could not.
    bool saveRosterTo(const QString& path);

    // Brings the tabs in line with the rosters and selects the tab at index (-1 keeps the selected one);
    // the views follow the document of that tab by themselves.
    void updateViews(int index);
    // Applies the preferences to the game data, the window and the views.
    void applySettings();

signals:
    // The first show has run its dialogs and opened the command-line argument.
    void startupFinished();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createActions();
    void createMenus();
    QWidget* createCommandBar();
    QWidget* createRosterStrip();
    void startUp();
    void updateActions();
    // The options panel beside the grid, on its left or its right.
    void placeOptionsPanel(bool left);
    RosterDocument* addDocument(Roster roster, const QString& fileName);
    // Runs a command; an exception it lets go is shown and goes no further.
    void run(const std::function<void()>& command);

    void newRoster();
    // A new roster made for the selected one: its parent id is the selected roster's id.
    void newAllyRoster();
    // Sets a new roster up in the properties dialog and opens it, selected, in a tab of its own.
    void createRoster(const std::string& parentId);
    // The roster the properties dialog sets up in new mode; nothing when the player cancelled.
    std::optional<Roster> askNewRoster();
    void editProperties();
    void closeRoster();
    void openRoster();
    void openFromUrl();
    void save();
    void saveAs();
    void exportForum();
    void exportHtml(const QString& style);
    void exportPdf();
    void copyLink();
    void showPreferences();
    void showAbout();
    void showDatafiles();

    RosterPropertiesDialog* propertiesDialog();
    DataFilesDialog* dataFilesDialog();

    ToolTipDurationFilter* toolTips = nullptr;
    Preferences& preferences;
    GameData game;
    DocumentManager* openDocuments = nullptr;
    bool firstShow = true;
    bool startupDone = false;
    ViewRefresh refresh;
    QString startMessage;
    QString startArgument;

    ExportCommands* exports;
    RosterPropertiesDialog* properties = nullptr;
    DataFilesDialog* dataFilesBrowser = nullptr;
    ForumExportDialog* forumDialog = nullptr;
    QTabBar* tabs = nullptr;
    RosterInfoPanel* info = nullptr;
    GroupDefBrowser* browser = nullptr;
    RosterGrid* grid = nullptr;
    OptionsPanel* options = nullptr;
    QSplitter* editSplitter = nullptr;
    QLabel* dataFiles = nullptr;

    QAction* actionOpen = nullptr;
    QAction* actionSave = nullptr;
    QAction* actionSaveAs = nullptr;
    QAction* actionExit = nullptr;
    QAction* actionNewRoster = nullptr;
    QAction* actionNewAllyRoster = nullptr;
    QAction* actionProperties = nullptr;
    QAction* actionCloseRoster = nullptr;
    QAction* actionExportForum = nullptr;
    QAction* actionExportHtmlFull = nullptr;
    QAction* actionExportHtmlShort = nullptr;
    QAction* actionExportHtmlNoPictures = nullptr;
    QAction* actionExportPdf = nullptr;
    QAction* actionCopyLink = nullptr;
    QAction* actionFromUrl = nullptr;
    QAction* actionPreferences = nullptr;
    QAction* actionAbout = nullptr;
    QAction* actionShowDatafiles = nullptr;
};
