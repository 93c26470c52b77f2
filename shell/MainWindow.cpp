/*
 * Builds the main window of the roster editor and carries out its roster commands. DocumentManager
 * owns the open rosters and their tabs, and DocumentViews ties the info panel, group browser, grid
 * and options panel to whichever document the tabs make current. Nearly every command, signal
 * handler and the start-up step runs inside run, so an exception that escapes is shown instead of
 * leaving the Qt slot. After a roster is added, edited, closed or cancelled, the command calls
 * updateViews, which updates the tabs and then the enabled state of the actions. The start-up
 * dialogs and the command-line argument run once, deferred from the first show, and applySettings
 * pushes the preferences into the game data and the views and runs again after the settings
 * dialog.
 */
#include "shell/MainWindow.h"

#include "document/Prompts.h"
#include "document/QtText.h"
#include "document/RosterDocument.h"
#include "files/VHFileHandler.h"
#include "model/GroupDef.h"
#include "model/Roster.h"
#include "platform/VHPlatform.h"
#include "roster/NewRoster.h"
#include "roster/RosterSetup.h"
#include "shell/AboutDialog.h"
#include "shell/Application.h"
#include "shell/DataFilesDialog.h"
#include "shell/DocumentManager.h"
#include "shell/DocumentViews.h"
#include "shell/ExportCommands.h"
#include "shell/ForumExportDialog.h"
#include "shell/Preferences.h"
#include "shell/RosterFileCommands.h"
#include "shell/RosterPropertiesDialog.h"
#include "shell/SettingsDialog.h"
#include "shell/ToolTipDurationFilter.h"
#include "views/GroupDefBrowser.h"
#include "views/OptionsPanel.h"
#include "views/RosterGrid.h"
#include "views/RosterInfoPanel.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <exception>

// The window title; the same text is also handed to GameData when the window is built.
const QString MainWindow::caption = QStringLiteral("Vornhald V0.54");

namespace {

// Joins the warnings into one message, a warning a line; an empty list shows nothing at all.
void showWarnings(const QStringList& warnings)
{
    if (!warnings.isEmpty())
        prompts().information(warnings.join(QLatin1Char('\n')));
}

// The message first, then what the data reader said on the way, a reason a line.
QString withReasons(const QString& message, const std::vector<VHLoadEntry>& reasons)
{
    QString text = message;
    // With no reasons the message is returned unchanged.
    for (const VHLoadEntry& entry : reasons)
        text += QLatin1Char('\n') + fromModelText(entry.reason);
    return text;
}

// Makes an auto-raised button that shows the action's text beside its icon. When the action has no
// icon, the standard one is set on the action itself rather than on the button, so anything else
// that shows the action gets it too.
QToolButton* commandButton(QAction* action, QStyle::StandardPixmap icon, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setDefaultAction(action);
    if (action->icon().isNull())
        action->setIcon(parent->style()->standardIcon(icon));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    return button;
}

} // namespace

// The actions must exist before the menus, the command bar and the roster strip, which all take
// them. The roster strip creates the info panel, which DocumentViews registers further down.
MainWindow::MainWindow(Preferences& prefs, QWidget* parent)
    : QMainWindow(parent), preferences(prefs), game(caption), exports(new ExportCommands(game, this))
{
    setWindowTitle(caption);
    setObjectName(QStringLiteral("mainWindow"));
    createActions();
    createMenus();

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(4);
    layout->addWidget(createCommandBar());

    tabs = new QTabBar(central);
    tabs->setObjectName(QStringLiteral("rosterTabs"));
    tabs->setDocumentMode(true);
    tabs->setExpanding(false);
    tabs->setDrawBase(true);
    // Tabs too wide for the window keep the start of the name and the field guide's code.
    tabs->setElideMode(Qt::ElideMiddle);
    openDocuments = new DocumentManager(tabs, this);
    // A tab the player picks goes through updateViews, which also refreshes the actions; a change
    // of current document only refreshes the actions.
    connect(openDocuments, &DocumentManager::tabChosen, this,
            [this](int index) { run([this, index] { updateViews(index); }); });
    connect(openDocuments, &DocumentManager::currentDocumentChanged, this, &MainWindow::updateActions);
    layout->addWidget(tabs);
    // This creates info, which must exist before DocumentViews registers it below.
    layout->addWidget(createRosterStrip());

    browser = new GroupDefBrowser(central);
    browser->setObjectName(QStringLiteral("groupDefBrowser"));
    grid = new RosterGrid(central);
    grid->setObjectName(QStringLiteral("rosterGrid"));
    options = new OptionsPanel(central);
    options->setObjectName(QStringLiteral("optionsPanel"));
    editSplitter = new QSplitter(Qt::Horizontal, central);
    editSplitter->setObjectName(QStringLiteral("editSplitter"));
    editSplitter->addWidget(browser);
    editSplitter->addWidget(grid);
    editSplitter->addWidget(options);
    // The grid takes what the window gains; the browser and the options panel keep their widths.
    editSplitter->setStretchFactor(0, 0);
    editSplitter->setStretchFactor(1, 1);
    editSplitter->setStretchFactor(2, 0);
    // Initial widths: the browser gets 260, the options panel its preferred width, and the grid
    // the rest of 900; with a preferred width of 300 that gives {260, 600, 300}.
    editSplitter->setSizes({260, 900 - options->preferredWidth(), options->preferredWidth()});
    // No pane can be dragged down to nothing.
    editSplitter->setChildrenCollapsible(false);
    layout->addWidget(editSplitter, 1);
    setCentralWidget(central);
    statusBar()->setSizeGripEnabled(true);

    // Each view is registered under a readable name, and DocumentViews links it to the current
    // document of openDocuments.
    auto* views = new DocumentViews(openDocuments, this);
    views->add(QStringLiteral("roster information"), info);
    views->add(QStringLiteral("group browser"), browser);
    views->add(QStringLiteral("roster grid"), grid);
    views->add(QStringLiteral("options panel"), options);

    // The document makes the new group current, so the grid highlights it and its options show at once.
    connect(browser, &GroupDefBrowser::addGroupRequested, this, [this](const GroupDef& definition) {
        // The definition is captured by reference; this is safe because run calls the command
        // before the slot returns. When no roster is current, the request does nothing.
        run([this, &definition] {
            if (RosterDocument* current = currentDocument())
                current->addGroup(definition);
        });
    });

    resize(1280, 820);
    // With no document open yet, this disables the roster commands.
    updateActions();
}

MainWindow::~MainWindow()
{
    // The documents go while the views, which let go of them first, are still there.
    delete openDocuments;
}

int MainWindow::rosterCount() const
{
    return openDocuments->count();
}

RosterDocument* MainWindow::document(int index) const
{
    return openDocuments->document(index);
}

RosterDocument* MainWindow::currentDocument() const
{
    return openDocuments->currentDocument();
}

void MainWindow::createActions()
{
    // Makes an action owned by the window whose trigger calls the member function through run.
    // This is why the helper only takes commands without arguments.
    const auto action = [this](const QString& text, void (MainWindow::*command)()) {
        auto* created = new QAction(text, this);
        connect(created, &QAction::triggered, this,
                [this, command] { run([this, command] { (this->*command)(); }); });
        return created;
    };

    actionOpen = action(QStringLiteral("&Open Roster..."), &MainWindow::openRoster);
    actionOpen->setShortcut(QKeySequence::Open);
    actionOpen->setToolTip(QStringLiteral("Open"));
    actionOpen->setStatusTip(QStringLiteral("Opens an existing file"));
    actionOpen->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));

    actionSaveAs = action(QStringLiteral("Save &As..."), &MainWindow::saveAs);
    actionSaveAs->setToolTip(QStringLiteral("Save As"));
    actionSaveAs->setStatusTip(QStringLiteral("Saves the active file with a new name"));

    actionSave = action(QStringLiteral("Save"), &MainWindow::save);
    actionSave->setShortcut(QKeySequence::Save);
    actionSave->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));

    // Exit goes straight to close, not through run, so closeEvent still asks about unsaved
    // changes.
    actionExit = new QAction(QStringLiteral("E&xit"), this);
    actionExit->setToolTip(QStringLiteral("Exit"));
    actionExit->setStatusTip(QStringLiteral("Quits Vornhald"));
    connect(actionExit, &QAction::triggered, this, &QWidget::close);

    actionNewRoster = action(QStringLiteral("New Roster..."), &MainWindow::newRoster);
    actionNewRoster->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    actionNewAllyRoster = action(QStringLiteral("Add Ally Roster"), &MainWindow::newAllyRoster);
    actionNewAllyRoster->setObjectName(QStringLiteral("actionNewAllyRoster"));
    actionProperties = action(QStringLiteral("Properties..."), &MainWindow::editProperties);
    // addDocument enables it when a roster is added; updateActions never changes it.
    actionProperties->setEnabled(false);
    actionCloseRoster = action(QStringLiteral("Close"), &MainWindow::closeRoster);
    actionCloseRoster->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    actionExportForum = action(QStringLiteral("Export to Forum"), &MainWindow::exportForum);
    // The three HTML exports pass a style string to exportHtml, so they are wired by hand rather
    // than through the helper.
    actionExportHtmlFull = new QAction(QStringLiteral("Export HTML (datacard style)"), this);
    connect(actionExportHtmlFull, &QAction::triggered, this,
            [this] { run([this] { exportHtml(QStringLiteral("full")); }); });
    actionExportHtmlShort = new QAction(QStringLiteral("Export HTML (ab style)"), this);
    connect(actionExportHtmlShort, &QAction::triggered, this,
            [this] { run([this] { exportHtml(QStringLiteral("short")); }); });
    actionExportHtmlNoPictures = new QAction(QStringLiteral("Export HTML (ab style, no pictures)"), this);
    connect(actionExportHtmlNoPictures, &QAction::triggered, this,
            [this] { run([this] { exportHtml(QStringLiteral("short no pics")); }); });
    actionExportPdf = action(QStringLiteral("Export PDF..."), &MainWindow::exportPdf);
    actionCopyLink = action(QStringLiteral("URL"), &MainWindow::copyLink);
    actionCopyLink->setToolTip(QStringLiteral("Copy the roster link"));
    actionFromUrl = action(QStringLiteral("From URL..."), &MainWindow::openFromUrl);
    actionFromUrl->setIcon(style()->standardIcon(QStyle::SP_DriveNetIcon));
    actionPreferences = action(QStringLiteral("Preferences"), &MainWindow::showPreferences);
    actionAbout = action(QStringLiteral("About"), &MainWindow::showAbout);
    actionShowDatafiles = action(QStringLiteral("Show Datafiles..."), &MainWindow::showDatafiles);

    // Adding every action to the window keeps its shortcut active even when the action is in no
    // menu.
    for (QAction* each :
         {actionOpen, actionSave, actionSaveAs, actionExit, actionNewRoster, actionNewAllyRoster,
          actionProperties, actionCloseRoster, actionExportForum, actionExportHtmlFull, actionExportHtmlShort,
          actionExportHtmlNoPictures, actionExportPdf, actionCopyLink, actionFromUrl, actionPreferences,
          actionAbout, actionShowDatafiles})
        addAction(each);
}

// The ally roster, Copy link and From URL actions appear in no menu; they are reached only through
// buttons.
void MainWindow::createMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(actionOpen);
    file->addAction(actionSaveAs);
    file->addAction(actionSave);
    file->addSeparator();
    file->addAction(actionExit);

    QMenu* roster = menuBar()->addMenu(QStringLiteral("&Roster"));
    roster->addAction(actionNewRoster);
    roster->addAction(actionProperties);
    roster->addAction(actionCloseRoster);
    roster->addSeparator();
    roster->addAction(actionExportForum);
    roster->addAction(actionExportHtmlFull);
    roster->addAction(actionExportHtmlShort);
    roster->addAction(actionExportHtmlNoPictures);
    roster->addAction(actionExportPdf);

    QMenu* settings = menuBar()->addMenu(QStringLiteral("&Settings"));
    settings->addAction(actionPreferences);

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->addAction(actionAbout);
    help->addAction(actionShowDatafiles);
}

QWidget* MainWindow::createCommandBar()
{
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("commandBar"));
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(commandButton(actionOpen, QStyle::SP_DialogOpenButton, bar));
    layout->addWidget(commandButton(actionNewRoster, QStyle::SP_FileIcon, bar));
    // The ally-roster command has a button that is never shown, and no menu item or shortcut.
    QToolButton* allyButton = commandButton(actionNewAllyRoster, QStyle::SP_FileIcon, bar);
    allyButton->setObjectName(QStringLiteral("newAllyRosterButton"));
    allyButton->hide();
    layout->addWidget(allyButton);
    layout->addWidget(commandButton(actionFromUrl, QStyle::SP_DriveNetIcon, bar));
    // The stretch pushes the data-files label to the right end of the bar; applySettings sets its
    // text.
    layout->addStretch(1);
    dataFiles = new QLabel(bar);
    dataFiles->setObjectName(QStringLiteral("dataFilesLabel"));
    dataFiles->setStyleSheet(QStringLiteral("QLabel { color: #800000; font-weight: bold; }"));
    layout->addWidget(dataFiles);
    return bar;
}

// The five buttons share their actions with the menus, so they enable and disable along with them.
// The info panel takes the remaining width of a strip fixed at 150 pixels high.
QWidget* MainWindow::createRosterStrip()
{
    auto* strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("rosterStrip"));
    auto* layout = new QHBoxLayout(strip);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* commands = new QWidget(strip);
    commands->setObjectName(QStringLiteral("rosterCommands"));
    auto* column = new QVBoxLayout(commands);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(1);
    for (QAction* each :
         {actionProperties, actionSave, actionCopyLink, actionCloseRoster, actionExportForum}) {
        auto* button = new QToolButton(commands);
        button->setDefaultAction(each);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        column->addWidget(button);
    }
    column->addStretch(1);
    layout->addWidget(commands);

    info = new RosterInfoPanel(strip);
    info->setObjectName(QStringLiteral("rosterInfo"));
    layout->addWidget(info, 1);
    strip->setFixedHeight(150);
    return strip;
}

// An exception that does not derive from std::exception is still caught, and is shown with an
// empty message.
void MainWindow::run(const std::function<void()>& command)
{
    try {
        command();
    } catch (const std::exception& exception) {
        Application::showException(exception.what());
    } catch (...) {
        Application::showException("");
    }
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Only the first show starts up; later shows, such as after a restore, return here.
    if (!firstShow)
        return;
    firstShow = false;
    // The start dialogs open over the window, once it is on screen.
    QTimer::singleShot(0, this, [this] {
        run([this] { startUp(); });
        // Set even when startUp threw, because run has already caught and shown the exception, so
        // startupFinished is always emitted once.
        startupDone = true;
        emit startupFinished();
    });
}

// The order matters: the About and settings dialogs come first, then the preferences are applied
// and the data set is loaded. The start message and the command-line roster come last, so the
// roster is read against the data just applied.
void MainWindow::startUp()
{
    if (preferences.showAbout())
        showAbout();
    if (preferences.showSettings())
        showPreferences();
    applySettings();
    if (!startMessage.isEmpty())
        prompts().information(startMessage);
    if (!startArgument.isEmpty())
        openRosterText(startArgument);
}

void MainWindow::applySettings()
{
    placeOptionsPanel(preferences.moveOptionsLeft());
    // What a new load of the data set skipped is told once, after the load.
    if (game.apply(preferences)) {
        const QString report = game.loadReportText();
        if (!report.isEmpty())
            prompts().information(report);
    }
    // The folders are read after game.apply, so every view gets the folders of the data set just
    // applied.
    const VHImageFolders& folders = game.imageFolders();
    options->setShowUnavailable(preferences.showUnavailableOptions());
    grid->setImageFolders(folders);
    options->setImageFolders(folders);
    grid->setShowPictures(preferences.imageSettings() != Preferences::NoImages);
    options->setShowPictures(preferences.imageSettings() != Preferences::NoImages);
    browser->setImageFolders(folders);
    info->setImageFolders(folders);
    dataFiles->setText(preferences.useKB5() ? QStringLiteral("Using Kitbag 5 Threat Values")
                                            : QStringLiteral("Using Normal (Official) Threat Values"));
    // Every tool tip of the application stays up for five seconds.
    if (toolTips == nullptr) {
        // Created only on the first call; later calls install the same filter again.
        toolTips = new ToolTipDurationFilter(5000, this);
    }
    qApp->installEventFilter(toolTips);
}

// For example, with browser, grid and options at indexes 0, 1 and 2 and sizes {260, 600, 300},
// moving the panel left swaps the sizes at 1 and 2 to {260, 300, 600}. insertWidget then moves the
// panel to index 1, and setSizes gives each pane back its own width.
void MainWindow::placeOptionsPanel(bool left)
{
    // Leaves the splitter alone when the panel is already on the asked side.
    const bool onLeft = editSplitter->indexOf(options) < editSplitter->indexOf(grid);
    if (onLeft == left)
        return;
    // The grid and the panel change places, each with its width.
    QList<int> sizes = editSplitter->sizes();
    sizes.swapItemsAt(editSplitter->indexOf(grid), editSplitter->indexOf(options));
    if (left)
        editSplitter->insertWidget(editSplitter->indexOf(grid), options);
    else
        editSplitter->addWidget(options);
    editSplitter->setSizes(sizes);
}

void MainWindow::updateViews(int index)
{
    // The views follow the document that the tabs make current; they report their own failures.
    const QString failure = refresh.run({{QString(), [this, index] { openDocuments->showTabs(index); }}});
    if (!failure.isEmpty())
        prompts().information(failure);
    // The actions are updated only once refresh reports that it is no longer running.
    if (!refresh.running())
        updateActions();
}

void MainWindow::updateActions()
{
    // Save As, Save, Close, forum export and Copy link follow whether a roster is current. The
    // HTML and PDF exports stay enabled, and their commands do nothing when no roster is current.
    const bool hasRoster = currentDocument() != nullptr;
    for (QAction* each : {actionSaveAs, actionSave, actionCloseRoster, actionExportForum, actionCopyLink})
        each->setEnabled(hasRoster);
    // The ally command depends on the selected document rather than the current one, since it
    // takes its parent id from the selected roster.
    actionNewAllyRoster->setEnabled(openDocuments->selectedDocument() != nullptr);
}

RosterDocument* MainWindow::addDocument(Roster roster, const QString& fileName)
{
    RosterDocument* added = openDocuments->add(std::move(roster), fileName);
    // Told once the edit is done and the views show the roster as it now stands, not over the control
    // the player has just moved.
    connect(
        added, &RosterDocument::optionsDropped, this,
        [](const QStringList& messages) { prompts().information(messages.join(QLatin1Char('\n'))); },
        Qt::QueuedConnection);
    // The first roster added enables Properties.
    actionProperties->setEnabled(true);
    return added;
}

// --- Commands ---

RosterPropertiesDialog* MainWindow::propertiesDialog()
{
    // Made once on first use, then reused for both new and edited rosters.
    if (!properties)
        properties = new RosterPropertiesDialog(game, this);
    return properties;
}

DataFilesDialog* MainWindow::dataFilesDialog()
{
    if (!dataFilesBrowser) {
        // The dialog is made only once, so its PDF request is connected only once. The scratch
        // roster is used inside run before the slot returns.
        dataFilesBrowser = new DataFilesDialog(game, this);
        connect(dataFilesBrowser, &DataFilesDialog::exportPdfRequested, this,
                [this](const Roster& scratch) { run([this, &scratch] { exports->exportPdf(scratch); }); });
    }
    return dataFilesBrowser;
}

std::optional<Roster> MainWindow::askNewRoster()
{
    std::optional<Roster> made;
    // The roster is built while the dialog is still open, so that an army the data cannot build keeps
    // the player's entries on screen.
    const auto build = [this, &made](const RosterSetup& setup) {
        NewRosterResult built = NewRoster(setup, game.reader());
        if (!built.ok) {
            prompts().information(withReasons(QStringLiteral("The army could not be built."), built.reasons));
            return false;
        }
        if (!built.note.empty())
            prompts().information(fromModelText(built.note));
        made = std::move(built.roster);
        return true;
    };
    // When build returns false, the dialog stays open with the player's entries. When the player
    // cancels, build never sets made, and the caller gets nothing.
    propertiesDialog()->execute(RosterSetup(), RosterPropertiesDialog::Mode::NewRoster, FieldGuide(), build);
    return made;
}

void MainWindow::newRoster()
{
    // An empty parent id makes a roster that belongs to no other roster.
    createRoster(std::string());
}

void MainWindow::newAllyRoster()
{
    if (const RosterDocument* parent = openDocuments->selectedDocument())
        createRoster(parent->roster().id);
}

void MainWindow::createRoster(const std::string& parentId)
{
    std::optional<Roster> roster = askNewRoster();
    if (!roster) {
        // A cancelled new roster leaves the tab that was selected.
        updateViews(-1);
        return;
    }
    roster->parentId = parentId;
    // A new roster exists nowhere but here until it is saved.
    addDocument(std::move(*roster), QString())->setModified(true);
    // The new tab is the last one, so rosterCount() - 1 selects it.
    updateViews(rosterCount() - 1);
}

void MainWindow::editProperties()
{
    RosterDocument* const current = currentDocument();
    if (!current)
        return;
    std::vector<std::string> letGo;
    // The set-up is applied while the dialog is still open, so that one the data cannot build keeps the
    // player's entries on screen. OK without a change leaves the roster and its saved state alone.
    const auto apply = [this, current, &letGo](const RosterSetup& setup) {
        // Warnings from a set-up that did apply are kept in letGo and shown only after the dialog
        // has closed.
        RosterEdits::Result applied = current->applySetup(setup, game.reader());
        if (!applied.ok) {
            prompts().information(withReasons(
                QStringLiteral("The army could not be built again with these extensions and roster options."),
                applied.reasons));
            return false;
        }
        letGo = std::move(applied.warnings);
        return true;
    };
    propertiesDialog()->execute(RosterSetup::Of(current->roster()), RosterPropertiesDialog::Mode::EditRoster,
                                current->roster().fieldGuide, apply);
    if (!letGo.empty()) {
        QStringList sentences;
        for (const std::string& sentence : letGo)
            sentences << fromModelText(sentence);
        prompts().information(sentences.join(QLatin1Char('\n')));
    }
    // Runs whether the player applied a change or cancelled.
    updateViews(-1);
}

void MainWindow::closeRoster()
{
    const int index = tabs->currentIndex();
    // With no valid tab selected, nothing is removed; only the tabs and actions are refreshed.
    if (index < 0 || index >= rosterCount()) {
        updateViews(index);
        return;
    }
    RosterDocument* doc = openDocuments->document(index);
    // Gives, for example, 'Name' (code), quoted with the field guide's code in brackets.
    const QString rosterName = QLatin1Char('\'') + excerpt(fromModelText(doc->roster().name)) +
                               QStringLiteral("' (") + fromModelText(doc->roster().fieldGuide.code) +
                               QLatin1Char(')');
    // Closing saves nothing: a roster with changes says so, since Yes drops them.
    const QString question =
        doc->isModified()
            ? rosterName + QStringLiteral(" has unsaved changes. Really remove it and lose them?")
            : QStringLiteral("Really remove ") + rosterName + QStringLiteral(" ?");
    // Removal happens only on Yes; either way the views refresh with the same index.
    if (prompts().confirmYesNo(question))
        openDocuments->remove(index);
    updateViews(index);
}

void MainWindow::openRoster()
{
    const QString path = prompts().openFileName(QString(), QString(), RosterFileCommands::openFilter);
    // An empty path means the player cancelled the file dialog.
    if (!path.isEmpty())
        openRosterFile(path);
}

bool MainWindow::openRosterFile(const QString& path)
{
    std::optional<RosterFileCommands::Opened> opened = RosterFileCommands(game).openFile(path);
    // When the file could not be opened, no tab is added and the caller gets false.
    if (!opened)
        return false;
    // The absolute path is stored, so a later Save writes to the same file whatever the working
    // directory.
    addDocument(std::move(opened->roster), QFileInfo(path).absoluteFilePath());
    updateViews(rosterCount() - 1);
    // Warnings come after the new tab is selected, so they show over the roster they concern.
    showWarnings(opened->warnings);
    return true;
}

bool MainWindow::openRosterText(const QString& text)
{
    std::optional<RosterFileCommands::Opened> opened = RosterFileCommands(game).openText(text);
    if (!opened)
        return false;
    // A roster read from a file keeps the file, so that Save writes it in place.
    const QFileInfo file(text);
    // The text may be a link or a path; only text that names an existing file is stored as the
    // document's file name.
    addDocument(std::move(opened->roster), file.isFile() ? file.absoluteFilePath() : QString());
    updateViews(rosterCount() - 1);
    showWarnings(opened->warnings);
    return true;
}

void MainWindow::openFromUrl()
{
    const std::optional<QString> text =
        prompts().inputLongText(QStringLiteral("Enter URL"), QString(), QString());
    // A cancelled input returns silently; text that is only blanks shows a message instead.
    if (!text)
        return;
    const QString link = text->trimmed();
    if (!link.isEmpty())
        openRosterText(link);
    else
        prompts().information(QStringLiteral("Unable to open file "));
}

void MainWindow::save()
{
    RosterDocument* const current = currentDocument();
    if (!current)
        return;
    // A roster that has never been saved has no file name yet, so it goes through Save As.
    if (current->fileName().isEmpty()) {
        saveAs();
        return;
    }
    saveRosterTo(current->fileName());
}

void MainWindow::saveAs()
{
    RosterDocument* const current = currentDocument();
    if (!current)
        return;
    const QString path = RosterFileCommands::askSaveAsPath(current->roster(), current->fileName());
    // The document takes the new name only after a successful write, so a failed write keeps the
    // old name.
    if (!path.isEmpty() && saveRosterTo(path))
        current->setFileName(path);
}

bool MainWindow::saveRosterTo(const QString& path)
{
    RosterDocument* const current = currentDocument();
    if (!current || !RosterFileCommands(game).save(current->roster(), path))
        return false;
    // The modified flag is cleared only after a successful write.
    current->setModified(false);
    return true;
}

void MainWindow::exportForum()
{
    RosterDocument* const current = currentDocument();
    if (!current)
        return;
    // One dialog for the run: the flavour the player picked stays picked.
    if (!forumDialog)
        forumDialog = new ForumExportDialog(this);
    forumDialog->execute(current->roster(), game.exportEnvironment());
}

void MainWindow::exportHtml(const QString& style)
{
    RosterDocument* const current = currentDocument();
    if (current)
        exports->exportHtml(&current->roster(), style);
}

void MainWindow::exportPdf()
{
    RosterDocument* const current = currentDocument();
    if (current)
        exports->exportPdf(current->roster());
}

void MainWindow::copyLink()
{
    RosterDocument* const current = currentDocument();
    if (!current)
        return;
    // The handler is built on every call from the current data folder, image folders and export
    // environment, so a settings change is picked up at once.
    VHFileHandler handler(game.dataFolder(), game.imageFolders());
    handler.SetExportEnvironment(game.exportEnvironment());
    // A roster the link reader would refuse gets no link; the clipboard keeps what it held.
    if (const std::string fault = handler.LinkFault(&current->roster()); !fault.empty()) {
        prompts().information(fromModelText(fault));
        return;
    }
    // The link is the roster's forum export in the link format, converted from model text.
    QGuiApplication::clipboard()->setText(
        fromModelText(handler.ExportForumText(&current->roster(), ForumFormat::LinkUrl)));
    prompts().information(QStringLiteral("The roster URL was copied to clipboard"));
}

void MainWindow::showPreferences()
{
    SettingsDialog dialog(preferences, this);
    dialog.execute();
    // Runs however the dialog was left, so the window and views always match the stored
    // preferences.
    applySettings();
}

void MainWindow::showAbout()
{
    AboutDialog dialog(preferences, this);
    dialog.execute();
}

void MainWindow::showDatafiles()
{
    dataFilesDialog()->showBrowser();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The question is asked only when some open roster has unsaved changes; No ignores the event,
    // and the window stays open.
    if (openDocuments->anyModified() &&
        !prompts().confirmYesNo(
            QStringLiteral("You have unsaved changes. Do you really want to exit Vornhald?"))) {
        event->ignore();
        return;
    }
    event->accept();
}
