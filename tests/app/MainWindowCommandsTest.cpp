// The roster tabs and the questions of the main window: closing rosters, exiting, new rosters, the
// information panel's rename and description, and the forum export.

#include "MainWindowHarness.h"
#include "model/GroupDef.h"
#include "shell/DataFilesDialog.h"
#include "shell/ForumExportDialog.h"
#include "shell/RosterDocument.h"
#include "shell/RosterInfoPanel.h"
#include "shell/RosterPropertiesDialog.h"
#include "views/GroupDefBrowser.h"
#include "views/OptionsPanel.h"
#include "views/RosterGrid.h"

#include <QAction>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>
#include <stdexcept>

namespace {

const QString legalRoster = QStringLiteral("e2e/legal-ac-cl/roster.vhr");
const QString unledRoster = QStringLiteral("e2e/army-command-none/roster.vhr");

} // namespace

class MainWindowCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void closingSelectsTheNextOrTheNewLastTab();
    void closeAnsweredNoKeepsEverything();
    void noRosterClearsTheInformationPanel();
    void exitAsksOnlyWithUnsavedChanges_data();
    void exitAsksOnlyWithUnsavedChanges();
    void cancelledNewRosterKeepsTheSelectedTab();
    void newRosterIsSelectedAndUnsaved();
    void descriptionPlaceholderIsNeverStored();
    void renameCancelledKeepsTheName();
    void numbersAreShownSigned();
    void exportToForumShowsTheDialog();
    void preferencesAreWrittenReadBackAndApplied();
    void propertiesReplaceTheRosterOnlyOnOk();
    void afterPropertiesTheCommandsActOnNoHiddenRow_data();
    void afterPropertiesTheCommandsActOnNoHiddenRow();
    void propertiesKeepTheBrowsersTree_data();
    void propertiesKeepTheBrowsersTree();
    void requestedGroupIsAddedToTheShownRoster();
    void showDatafilesOpensTheBrowser();
    void exceptionOfACommandIsShownAndGoesNoFurther();
    void withoutADataSetTheWindowStillOpens();
    void brokenDataSetIsReportedOnce();
};

void MainWindowCommandsTest::closingSelectsTheNextOrTheNewLastTab()
{
    MainWindowHarness harness;
    QVERIFY(harness.start());
    harness.openFixture(legalRoster);
    harness.openFixture(unledRoster);
    harness.openFixture(legalRoster);
    MainWindow& window = *harness.window;
    RosterDocument* third = window.document(2);

    window.rosterTabs()->setCurrentIndex(1);
    harness.prompts.answers.enqueue(true);
    window.closeRosterAction()->trigger();
    QCOMPARE(harness.prompts.log.last(), QStringLiteral("Really remove 'army-command-none' (AC-FH) ?"));
    QCOMPARE(window.rosterCount(), 2);
    QCOMPARE(window.rosterTabs()->currentIndex(), 1);
    QCOMPARE(window.currentDocument(), third);

    // The rightmost tab: the new last one is selected.
    harness.prompts.answers.enqueue(true);
    window.closeRosterAction()->trigger();
    QCOMPARE(window.rosterCount(), 1);
    QCOMPARE(window.rosterTabs()->currentIndex(), 0);
    QCOMPARE(window.currentDocument(), window.document(0));
    QVERIFY(window.saveAction()->isEnabled());

    harness.prompts.answers.enqueue(true);
    window.closeRosterAction()->trigger();
    QCOMPARE(window.rosterCount(), 0);
    QVERIFY(!window.currentDocument());
    QVERIFY(!window.saveAction()->isEnabled());
    QVERIFY(!window.closeRosterAction()->isEnabled());
}

void MainWindowCommandsTest::closeAnsweredNoKeepsEverything()
{
    MainWindowHarness harness;
    QVERIFY(harness.start());
    harness.openFixture(legalRoster);
    harness.openFixture(unledRoster);
    MainWindow& window = *harness.window;
    window.rosterTabs()->setCurrentIndex(0);
    RosterDocument* first = window.currentDocument();
    harness.prompts.answers.enqueue(false);
    window.closeRosterAction()->trigger();
    QCOMPARE(harness.prompts.log, QStringList{QStringLiteral("Really remove 'Cinder Legion' (AC-CL) ?")});
    QCOMPARE(window.rosterCount(), 2);
    QCOMPARE(window.rosterTabs()->currentIndex(), 0);
    QCOMPARE(window.currentDocument(), first);
}

void MainWindowCommandsTest::noRosterClearsTheInformationPanel()
{
    MainWindowHarness harness;
    QVERIFY(harness.start());
    harness.openFixture(unledRoster);
    RosterInfoPanel* panel = harness.window->infoPanel();
    QVERIFY(!panel->rosterBox()->title().isEmpty());
    QCOMPARE(panel->messageList()->count(), 1);

    harness.prompts.answers.enqueue(true);
    harness.window->closeRosterAction()->trigger();
    QCOMPARE(panel->rosterBox()->title(), QString());
    QCOMPARE(panel->infoLabel()->text(), QString());
    QCOMPARE(panel->descriptionEdit()->toPlainText(), QString());
    QVERIFY(!panel->descriptionEdit()->isEnabled());
    QCOMPARE(panel->messageList()->count(), 0);
    for (const char* key : {"Group count", "Threat Value", "Veterans/PL", "Support Pts", "Command Pts"})
        QCOMPARE(panel->total(key), QString());
}

void MainWindowCommandsTest::exitAsksOnlyWithUnsavedChanges_data()
{
    QTest::addColumn<bool>("changed");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("closed");
    QTest::newRow("no changes: no question") << false << false << false << true;
    QTest::newRow("changes, answered No: stays open") << true << false << true << false;
    QTest::newRow("changes, answered Yes: closes") << true << true << true << true;
}

void MainWindowCommandsTest::exitAsksOnlyWithUnsavedChanges()
{
    QFETCH(bool, changed);
    QFETCH(bool, answer);
    QFETCH(bool, asked);
    QFETCH(bool, closed);
    MainWindowHarness harness;
    QVERIFY(harness.start());
    harness.openFixture(legalRoster);
    harness.openFixture(unledRoster);
    MainWindow& window = *harness.window;
    // A change on a roster other than the one shown counts as well.
    if (changed)
        window.document(0)->setName(QStringLiteral("Changed"));
    if (asked)
        harness.prompts.answers.enqueue(answer);
    window.exitAction()->trigger();
    const QStringList expected =
        asked ? QStringList{QStringLiteral("You have unsaved changes. Do you really want to exit Vornhald?")}
              : QStringList();
    QCOMPARE(harness.prompts.log, expected);
    QCOMPARE(!window.isVisible(), closed);
}

void MainWindowCommandsTest::cancelledNewRosterKeepsTheSelectedTab()
{
    MainWindowHarness harness;
    QVERIFY(harness.start());
    harness.openFixture(legalRoster);
    harness.openFixture(unledRoster);
    harness.openFixture(legalRoster);
    MainWindow& window = *harness.window;
    window.rosterTabs()->setCurrentIndex(1);
    bool shown = false;
    AppTestSupport::whenModalShown([&shown](QWidget* dialog) {
        shown = qobject_cast<RosterPropertiesDialog*>(dialog) != nullptr;
        static_cast<QDialog*>(dialog)->reject();
    });
    window.newRosterAction()->trigger();
    QVERIFY(shown);
    QCOMPARE(window.rosterCount(), 3);
    QCOMPARE(window.rosterTabs()->currentIndex(), 1);
    QCOMPARE(window.currentDocument(), window.document(1));
}

void MainWindowCommandsTest::newRosterIsSelectedAndUnsaved()
{
    MainWindowHarness harness;
    QVERIFY(harness.start());
    harness.openFixture(legalRoster);
    MainWindow& window = *harness.window;
    // The dialog's first field guide, as it stands, makes the new roster.
    AppTestSupport::whenModalShown([](QWidget* dialog) { static_cast<QDialog*>(dialog)->accept(); });
    window.newRosterAction()->trigger();
    QCOMPARE(window.rosterCount(), 2);
    QCOMPARE(window.rosterTabs()->currentIndex(), 1);
    QCOMPARE(window.currentDocument(), window.document(1));
    QVERIFY(window.currentDocument()->fileName().isEmpty());
    QVERIFY(window.currentDocument()->isModified());
    QVERIFY(window.rosterTabs()->tabText(1).startsWith(QStringLiteral("New Roster(")));
}

void MainWindowCommandsTest::descriptionPlaceholderIsNeverStored()
{
    MainWindowHarness harness;
    QVERIFY(harness.start());
    harness.openFixture(legalRoster);
    RosterDocument* document = harness.window->currentDocument();
    QPlainTextEdit* editor = harness.window->infoPanel()->descriptionEdit();
    QCOMPARE(editor->placeholderText(), QStringLiteral("Write roster description here"));
    QCOMPARE(document->roster().description, std::string());
    QVERIFY(!document->isModified());

    editor->setFocus();
    QTest::keyClicks(editor, QStringLiteral("Line one"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::keyClicks(editor, QStringLiteral("two"));
    QCOMPARE(document->roster().description, std::string("Line one\r\ntwo"));
    QVERIFY(document->isModified());

    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Delete);
    QCOMPARE(document->roster().description, std::string());

    // Showing the roster again writes nothing back.
    document->setModified(false);
    harness.window->updateViews(-1);
    QVERIFY(!document->isModified());
    QCOMPARE(document->roster().description, std::string());
}

void MainWindowCommandsTest::renameCancelledKeepsTheName()
{
    MainWindowHarness harness;
    QVERIFY(harness.start());
    harness.openFixture(legalRoster);
    harness.prompts.inputs.enqueue(std::nullopt);
    harness.window->infoPanel()->renameRoster();
    QCOMPARE(harness.prompts.presets, QStringList{QStringLiteral("Cinder Legion")});
    QCOMPARE(harness.window->currentDocument()->roster().name, std::string("Cinder Legion"));
    QVERIFY(!harness.window->currentDocument()->isModified());
    QCOMPARE(harness.window->infoPanel()->rosterBox()->title(),
             QStringLiteral("Cinder Legion Cinder Legion"));

    // A click on the title renames too.
    harness.prompts.inputs.enqueue(QStringLiteral("Clicked"));
    QTest::mouseClick(harness.window->infoPanel()->rosterBox(), Qt::LeftButton, {}, QPoint(20, 8));
    QCOMPARE(harness.window->rosterTabs()->tabText(0), QStringLiteral("Clicked(AC-CL)"));
}

void MainWindowCommandsTest::numbersAreShownSigned()
{
    MainWindowHarness harness;
    QVERIFY(harness.start());
    harness.openFixture(legalRoster);
    Roster changed = harness.window->currentDocument()->roster();
    changed.tvLimit = -250;
    harness.window->currentDocument()->replaceRoster(changed);
    QCOMPARE(harness.window->infoPanel()->total(QStringLiteral("Threat Value")), QStringLiteral("888/-250"));
}

void MainWindowCommandsTest::exportToForumShowsTheDialog()
{
    MainWindowHarness harness;
    QVERIFY(harness.start());
    harness.openFixture(legalRoster);
    bool shown = false;
    AppTestSupport::whenModalShown([&shown](QWidget* dialog) {
        shown = qobject_cast<ForumExportDialog*>(dialog) != nullptr;
        static_cast<QDialog*>(dialog)->reject();
    });
    harness.window->exportForumAction()->trigger();
    QVERIFY(shown);
    QVERIFY(harness.prompts.log.isEmpty());
}

void MainWindowCommandsTest::preferencesAreWrittenReadBackAndApplied()
{
    MainWindowHarness harness;
    QVERIFY(harness.start());
    MainWindow& window = *harness.window;
    AppTestSupport::whenModalShown([](QWidget* dialog) {
        dialog->findChild<QRadioButton*>(QStringLiteral("kitbagValuesButton"))->click();
        dialog->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    });
    window.preferencesAction()->trigger();
    QCOMPARE(harness.store.value(QStringLiteral("UseKB5")).toString(), QStringLiteral("1"));
    QCOMPARE(window.dataFilesLabel()->text(), QStringLiteral("Using Kitbag 5 Threat Values"));
    QVERIFY(window.reader().GetDataPath().find("xml_kb5") != std::string::npos);

    // Cancel applies the stored preferences all the same: a value changed in the store by hand shows.
    harness.store.setValue(QStringLiteral("UseKB5"), 0);
    AppTestSupport::whenModalShown(
        [](QWidget* dialog) { dialog->findChild<QPushButton*>(QStringLiteral("cancelButton"))->click(); });
    window.preferencesAction()->trigger();
    QCOMPARE(window.dataFilesLabel()->text(), QStringLiteral("Using Normal (Official) Threat Values"));
    QVERIFY(harness.prompts.log.isEmpty());
}

void MainWindowCommandsTest::propertiesReplaceTheRosterOnlyOnOk()
{
    MainWindowHarness harness;
    QVERIFY(harness.start());
    harness.openFixture(legalRoster);
    MainWindow& window = *harness.window;
    RosterDocument* document = window.currentDocument();
    AppTestSupport::whenModalShown([](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
    window.propertiesAction()->trigger();
    QVERIFY(!document->isModified());

    AppTestSupport::whenModalShown([](QWidget* dialog) { static_cast<QDialog*>(dialog)->accept(); });
    window.propertiesAction()->trigger();
    QVERIFY(document->isModified());
    QCOMPARE(window.currentDocument(), document);
    QCOMPARE(window.rosterTabs()->tabText(0), QStringLiteral("Cinder Legion(AC-CL)"));
    QCOMPARE(window.infoPanel()->total(QStringLiteral("Threat Value")), QStringLiteral("888/900"));
}

void MainWindowCommandsTest::afterPropertiesTheCommandsActOnNoHiddenRow_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("Cancel") << false;
    QTest::newRow("OK") << true;
}

void MainWindowCommandsTest::afterPropertiesTheCommandsActOnNoHiddenRow()
{
    QFETCH(bool, ok);
    MainWindowHarness harness;
    QVERIFY(harness.start());
    harness.openFixture(legalRoster);
    MainWindow& window = *harness.window;
    RosterGrid* grid = window.rosterGrid();
    QTableView* view = grid->view();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(view->model()->index(3, 1)).center());
    QVERIFY(view->hasFocus());
    QVERIFY(!grid->selection().isEmpty());

    AppTestSupport::whenModalShown([ok](QWidget* dialog) {
        if (ok)
            static_cast<QDialog*>(dialog)->accept();
        else
            static_cast<QDialog*>(dialog)->reject();
    });
    window.propertiesAction()->trigger();
    // The desktop activates the window again when the dialog closes, and the table gets the focus back.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTRY_VERIFY(view->hasFocus());

    QVERIFY(view->selectionModel()->selectedIndexes().isEmpty());
    QVERIFY(grid->selection().isEmpty());
    QVERIFY(!grid->optionsPanel()->hasContext());
    for (QAction* action : {grid->deleteAction(), grid->duplicateAction(), grid->moveUpAction(),
                            grid->moveDownAction(), grid->renameAction(), grid->setNumberAction()})
        QVERIFY2(!action->isEnabled(), qPrintable(action->text()));
    const std::size_t groups = window.currentDocument()->roster().combatGroups.size();
    grid->deleteAction()->trigger();
    QCOMPARE(window.currentDocument()->roster().combatGroups.size(), groups);
    QVERIFY(harness.prompts.log.isEmpty());
}

void MainWindowCommandsTest::propertiesKeepTheBrowsersTree_data()
{
    afterPropertiesTheCommandsActOnNoHiddenRow_data();
}

void MainWindowCommandsTest::propertiesKeepTheBrowsersTree()
{
    QFETCH(bool, ok);
    MainWindowHarness harness;
    QVERIFY(harness.start());
    harness.openFixture(legalRoster);
    MainWindow& window = *harness.window;
    QTreeWidget* tree = window.groupDefBrowser()->tree();
    QTreeWidgetItem* category = tree->topLevelItem(1);
    category->setExpanded(true);
    QVERIFY(category->childCount() > 0);
    QTreeWidgetItem* chosen = category->child(0);
    tree->setCurrentItem(chosen);

    AppTestSupport::whenModalShown([ok](QWidget* dialog) {
        if (ok)
            static_cast<QDialog*>(dialog)->accept();
        else
            static_cast<QDialog*>(dialog)->reject();
    });
    window.propertiesAction()->trigger();
    QCOMPARE(tree->topLevelItem(1), category);
    QVERIFY(category->isExpanded());
    QCOMPARE(tree->currentItem(), chosen);
    QVERIFY(harness.prompts.log.isEmpty());
}

void MainWindowCommandsTest::requestedGroupIsAddedToTheShownRoster()
{
    MainWindowHarness harness;
    QVERIFY(harness.start());
    harness.openFixture(legalRoster);
    MainWindow& window = *harness.window;
    RosterDocument* document = window.currentDocument();
    const GroupDef definition = document->roster().fieldGuide.groupDefs.front();
    emit window.groupDefBrowser()->addGroupRequested(definition);
    QCOMPARE(document->roster().combatGroups.size(), std::size_t(7));
    QVERIFY(document->isModified());
    QCOMPARE(window.infoPanel()->total(QStringLiteral("Group count")), QStringLiteral("7"));
    const RosterGridSelection selected = window.rosterGrid()->selection();
    QCOMPARE(selected.groupId, QString::fromStdString(document->roster().combatGroups.back().id));
    QCOMPARE(selected.unitIndex, -1);
}

void MainWindowCommandsTest::showDatafilesOpensTheBrowser()
{
    MainWindowHarness harness;
    QVERIFY(harness.start());
    harness.window->showDatafilesAction()->trigger();
    auto* browser = harness.window->findChild<DataFilesDialog*>();
    QVERIFY(browser);
    QVERIFY(browser->isVisible());
    QVERIFY(!browser->isModal());

    // Its PDF of every card goes through the window's PDF export: the save dialog comes first.
    harness.prompts.fileNames.enqueue(QString());
    emit browser->exportPdfRequested(Roster());
    QCOMPARE(harness.prompts.log, QStringList{QString()});
    QVERIFY(harness.prompts.presets.last().endsWith(QStringLiteral("/New Roster.pdf")));
    browser->close();
}

namespace {

// Prompts whose save dialog fails as a desktop might.
class FailingSavePrompts : public ScriptedPrompts {
public:
    QString saveFileName(const QString&, const QString&, const QString&) override
    {
        throw std::runtime_error("the file dialog is gone");
    }
};

} // namespace

void MainWindowCommandsTest::exceptionOfACommandIsShownAndGoesNoFurther()
{
    MainWindowHarness harness;
    QVERIFY(harness.start());
    harness.openFixture(legalRoster);
    FailingSavePrompts failing;
    harness.window->saveAsAction()->trigger();
    QCOMPARE(failing.log, QStringList{QStringLiteral("the file dialog is gone")});
    QVERIFY(harness.window->isVisible());
    QCOMPARE(harness.window->rosterCount(), 1);
}

void MainWindowCommandsTest::withoutADataSetTheWindowStillOpens()
{
    AppTestSupport::TempSettingsStore store;
    store.setValue(QStringLiteral("ShowAbout"), 0);
    store.setValue(QStringLiteral("ShowSettings"), 0);
    ScriptedPrompts prompts;
    Preferences preferences;
    preferences.load();
    MainWindow window(preferences);
    window.setStartMessage(QStringLiteral("No game data found"));
    window.show();
    QTRY_VERIFY(window.started());
    QCOMPARE(prompts.log, QStringList{QStringLiteral("No game data found")});

    prompts.fileNames.enqueue(AppTestSupport::fixturePath(legalRoster));
    window.openAction()->trigger();
    QCOMPARE(window.rosterCount(), 0);
    QVERIFY(prompts.log.last().startsWith(QStringLiteral("Open failed")));
}

void MainWindowCommandsTest::brokenDataSetIsReportedOnce()
{
    QTemporaryDir dataRoot;
    QVERIFY(QDir().mkpath(dataRoot.filePath(QStringLiteral("xml"))));
    QFile rulesets(dataRoot.filePath(QStringLiteral("xml/rulesets.xml")));
    QVERIFY(rulesets.open(QIODevice::WriteOnly));
    rulesets.write("<rulesets><armies name=");
    rulesets.close();

    AppTestSupport::TempSettingsStore store;
    store.setValue(QStringLiteral("ShowAbout"), 0);
    store.setValue(QStringLiteral("ShowSettings"), 0);
    ScriptedPrompts prompts;
    Preferences preferences;
    preferences.load();
    preferences.setDataRoot(dataRoot.path());
    MainWindow window(preferences);
    window.show();
    QTRY_VERIFY(window.started());
    QCOMPARE(prompts.log.size(), 1);
    QVERIFY2(prompts.log.first().contains(QStringLiteral("rulesets.xml")), qPrintable(prompts.log.first()));

    // Applying the same preferences again reads nothing again and says nothing.
    window.applySettings();
    QCOMPARE(prompts.log.size(), 1);
}

QTEST_MAIN(MainWindowCommandsTest)
#include "MainWindowCommandsTest.moc"
