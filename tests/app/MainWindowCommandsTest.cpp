// The roster tabs and the questions of the main window: closing rosters, exiting, new rosters, the
// roster properties, the information panel's rename and description, the forum export and the copied
// link.

#include "MainWindowHarness.h"
#include "data/VHXMLTranslator.h"
#include "document/RosterDocument.h"
#include "files/RosterLinkWriter.h"
#include "files/VHFileHandler.h"
#include "model/GroupDef.h"
#include "roster/RosterSetup.h"
#include "shell/DataFilesDialog.h"
#include "shell/ForumExportDialog.h"
#include "shell/RosterPropertiesDialog.h"
#include "views/GroupDefBrowser.h"
#include "views/OptionsPanel.h"
#include "views/RosterGrid.h"
#include "views/RosterGridModel.h"
#include "views/RosterInfoPanel.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>
#include <optional>
#include <stdexcept>

namespace {

// The legal fixture opens as 'Cinder Legion' (AC-CL) with six combat groups; the tests below rely
// on those values.
const QString legalRoster = QStringLiteral("e2e/legal-ac-cl/roster.vhr");
// This fixture's roster is named army-command-none, has field guide AC-FH and shows one message in
// the information panel.
const QString unledRoster = QStringLiteral("e2e/army-command-none/roster.vhr");

// The document's own set-up with the changes made by change, given to it as the properties dialog does.
template <typename Change> bool setUp(MainWindow& window, RosterDocument& document, const Change& change)
{
    // Starts from the roster's current set-up, so only the fields that change touches differ from
    // what the roster has.
    RosterSetup setup = RosterSetup::Of(document.roster());
    change(setup);
    // Only the ok flag of applySetup is returned; callers wrap the call in QVERIFY.
    return document.applySetup(setup, window.gameData().reader()).ok;
}

// Copies the text file, changed by change, into the folder; the copy's path, empty when it failed.
template <typename Change>
QString copyChanged(const QString& source, const QTemporaryDir& folder, const QString& name,
                    const Change& change)
{
    QFile original(source);
    if (!original.open(QIODevice::ReadOnly))
        return QString();
    QString text = QString::fromUtf8(original.readAll());
    change(text);
    QFile copy(folder.filePath(name));
    // change gets the text by reference before it is written. Only a write that returns a negative
    // count is taken as failure.
    if (!copy.open(QIODevice::WriteOnly) || copy.write(text.toUtf8()) < 0)
        return QString();
    return copy.fileName();
}

} // namespace

class MainWindowCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void closingSelectsTheNextOrTheNewLastTab();
    void closeAnsweredNoKeepsEverything();
    void questionsQuoteTheStartOfALongName_data();
    void questionsQuoteTheStartOfALongName();
    void closingAModifiedRosterSaysItHasUnsavedChanges_data();
    void closingAModifiedRosterSaysItHasUnsavedChanges();
    void aLongRosterNameLeavesTheWindowAsWide();
    void aTickTheRulesRefuseIsNoChange_data();
    void aTickTheRulesRefuseIsNoChange();
    void noRosterClearsTheInformationPanel();
    void exitAsksOnlyWithUnsavedChanges_data();
    void exitAsksOnlyWithUnsavedChanges();
    void cancelledNewRosterKeepsTheSelectedTab();
    void newRosterIsSelectedAndUnsaved();
    void newRosterIsBuiltFromTheDialogsSetUpAndShowsItsNote();
    void newRosterTheDataCannotBuildKeepsTheDialogOpen();
    void allyRosterIsMadeForTheSelectedRoster();
    void allyRosterNeedsASelectedRoster();
    void descriptionPlaceholderIsNeverStored();
    void renameCancelledKeepsTheName();
    void numbersAreShownSigned();
    void exportToForumShowsTheDialog();
    void preferencesAreWrittenReadBackAndApplied();
    void propertiesReplaceTheRosterOnlyOnOk();
    void propertiesOkWithoutAChangeChangesNothing_data();
    void propertiesOkWithoutAChangeChangesNothing();
    void propertiesTellWhatTheRebuildLetGo();
    void propertiesTheDataCannotBuildKeepTheDialogOpen();
    void copyLinkOfARosterNoLinkHoldsSaysWhy_data();
    void copyLinkOfARosterNoLinkHoldsSaysWhy();
    void afterPropertiesTheCommandsActOnNoHiddenRow_data();
    void afterPropertiesTheCommandsActOnNoHiddenRow();
    void propertiesKeepTheBrowsersTree_data();
    void propertiesKeepTheBrowsersTree();
    void requestedGroupIsAddedToTheShownRoster();
    void eachRosterKeepsItsSelection();
    void optionsPanelBesideTheGridOnEitherSide();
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
    // Kept so the test can check that, once the middle tab closes, the roster at index 1 is the
    // former third one.
    RosterDocument* third = window.document(2);

    // Closing the middle of three tabs: the roster to its right moves into index 1 and stays
    // selected.
    window.rosterTabs()->setCurrentIndex(1);
    harness.prompts.answers.enqueue(true);
    window.closeRosterAction()->trigger();
    QCOMPARE(harness.prompts.log.last(), QStringLiteral("Really remove 'army-command-none' (AC-FH) ?"));
    QCOMPARE(window.rosterCount(), 2);
    QCOMPARE(window.rosterTabs()->currentIndex(), 1);
    QCOMPARE(window.currentDocument(), third);

    // The rightmost tab: the new last one is selected.
    harness.prompts.answers.enqueue(true);
    // Index 1 is now the last tab, so closing it leaves index 0 selected.
    window.closeRosterAction()->trigger();
    QCOMPARE(window.rosterCount(), 1);
    QCOMPARE(window.rosterTabs()->currentIndex(), 0);
    QCOMPARE(window.currentDocument(), window.document(0));
    // Save stays enabled while a roster is shown. It turns off, together with close, once no
    // roster is left.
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
    // Only the one question is asked, and No leaves the count, the selected index and the shown
    // document as they were.
    QCOMPARE(harness.prompts.log, QStringList{QStringLiteral("Really remove 'Cinder Legion' (AC-CL) ?")});
    QCOMPARE(window.rosterCount(), 2);
    QCOMPARE(window.rosterTabs()->currentIndex(), 0);
    QCOMPARE(window.currentDocument(), first);
}

void MainWindowCommandsTest::questionsQuoteTheStartOfALongName_data()
{
    QTest::addColumn<bool>("group");
    QTest::addColumn<QString>("question");
    // The expected quote is the 14 characters of "Old Ironsides " plus 186 n's, 200 characters in
    // all, followed by an ellipsis.
    const QString start = QStringLiteral("Old Ironsides ") + QString(186, QLatin1Char('n')) + QChar(0x2026);
    QTest::newRow("closing the roster")
        << false
        << QStringLiteral("'%1' (AC-CL) has unsaved changes. Really remove it "
                          "and lose them?")
               .arg(start);
    QTest::newRow("deleting a group") << true << QStringLiteral("Really delete combat group %1?").arg(start);
}

// A name the player pasted may be of any length: a question quotes its start.
void MainWindowCommandsTest::questionsQuoteTheStartOfALongName()
{
    QFETCH(bool, group);
    QFETCH(QString, question);
    MainWindowHarness harness;
    QVERIFY(harness.start());
    harness.openFixture(legalRoster);
    MainWindow& window = *harness.window;
    RosterDocument* document = window.currentDocument();
    // The name has over a million characters, far more than the 200 the question may quote.
    const QString name = QStringLiteral("Old Ironsides ") + QString(1024 * 1024, QLatin1Char('n'));
    const QString groupId = QString::fromStdString(document->roster().combatGroups.front().id);
    if (group) {
        document->renameGroup(groupId, name);
        // The delete command acts on the current group, so the renamed group is made current
        // first.
        document->setCurrent(groupId);
    } else {
        document->setName(name);
    }

    // No is answered, so nothing is removed and only the wording of the question is checked.
    harness.prompts.answers.enqueue(false);
    if (group)
        window.rosterGrid()->deleteAction()->trigger();
    else
        window.closeRosterAction()->trigger();
    QCOMPARE(harness.prompts.log, QStringList{question});
}

void MainWindowCommandsTest::closingAModifiedRosterSaysItHasUnsavedChanges_data()
{
    QTest::addColumn<bool>("answer");
    QTest::addColumn<int>("rostersLeft");
    QTest::newRow("answered No: the roster and its changes stay") << false << 1;
    QTest::newRow("answered Yes: the roster goes") << true << 0;
}

void MainWindowCommandsTest::closingAModifiedRosterSaysItHasUnsavedChanges()
{
    QFETCH(bool, answer);
    QFETCH(int, rostersLeft);
    MainWindowHarness harness;
    QVERIFY(harness.start());
    harness.openFixture(legalRoster);
    MainWindow& window = *harness.window;
    QPlainTextEdit* description = window.infoPanel()->descriptionEdit();
    // The description is typed into the panel's editor rather than set on the roster, so the panel
    // has to write it back and mark the document modified.
    description->setFocus();
    QTest::keyClicks(description, QStringLiteral("Hold the ridge"));
    QVERIFY(window.currentDocument()->isModified());

    harness.prompts.answers.enqueue(answer);
    window.closeRosterAction()->trigger();
    QCOMPARE(harness.prompts.log,
             QStringList{QStringLiteral(
                 "'Cinder Legion' (AC-CL) has unsaved changes. Really remove it and lose them?")});
    // With No the roster stays, keeping both the typed text and its modified mark; with Yes no
    // roster is left to check.
    QCOMPARE(window.rosterCount(), rostersLeft);
    if (rostersLeft > 0) {
        QCOMPARE(window.currentDocument()->roster().description, std::string("Hold the ridge"));
        QVERIFY(window.currentDocument()->isModified());
    }
}

// A name may be as long as a line edit takes, which is wider than any screen: the window does not grow
// for it, and the tab and the information panel show its start.
void MainWindowCommandsTest::aLongRosterNameLeavesTheWindowAsWide()
{
    MainWindowHarness harness;
    QVERIFY(harness.start());
    harness.openFixture(legalRoster);
    MainWindow& window = *harness.window;
    // Both the least width and the actual width are read before the rename so they can be compared
    // after it.
    const int leastWidth = window.minimumSizeHint().width();
    const int width = window.width();

    // 32767 characters is the most a QLineEdit takes by default.
    window.currentDocument()->setName(QString(32767, QLatin1Char('N')));
    // Lets the layout and the views catch up with the new name before the widths and texts are
    // read.
    QCoreApplication::processEvents();
    QCOMPARE(window.minimumSizeHint().width(), leastWidth);
    QCOMPARE(window.width(), width);
    const QString tab = window.rosterTabs()->tabText(0);
    QVERIFY(tab.startsWith(QStringLiteral("NNNN")));
    // The tab may show only a start shorter than 300 characters; on failure the message gives the
    // real length.
    QVERIFY2(tab.size() < 300, qPrintable(QString::number(tab.size())));
    const QString title = window.infoPanel()->rosterBox()->title();
    QVERIFY(title.startsWith(QStringLiteral("NNNN")));
    // The panel's title ends with an ellipsis (U+2026), which marks it as shortened.
    QVERIFY(title.endsWith(QChar(0x2026)));
}

void MainWindowCommandsTest::aTickTheRulesRefuseIsNoChange_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("groupIndex");
    QTest::addColumn<QString>("message");
    // groupIndex picks the combat group whose option is ticked, and message is the one message the
    // refusal must give.
    QTest::newRow("a group over the Ember oath's size")
        << QStringLiteral("restriction-cl-ember-group-size") << 2
        << QStringLiteral(
               "Option \"Hold the Line\" of combat group \"Concord Pioneer Cadre\" cannot be taken now.");
    QTest::newRow("a veteran group with too many Cindermauls")
        << QStringLiteral("restriction-cl-veteran-cindermauls") << 5
        << QStringLiteral(
               "Option \"Hold the Line\" of combat group \"Cindermaul Breakers\" cannot be taken now.");
    QTest::newRow("a Breakers group over its size")
        << QStringLiteral("restriction-fh-breakers-size") << 2
        << QStringLiteral(
               "Option \"Hold the Line\" of combat group \"Cindermaul Breakers\" cannot be taken now.");
}

// The player ticks an option that the rebuild after the tick refuses: the option is not taken, they are
// told so, and the roster, saved as it was, closes without a word about unsaved changes.
void MainWindowCommandsTest::aTickTheRulesRefuseIsNoChange()
{
    QFETCH(QString, fixture);
    QFETCH(int, groupIndex);
    QFETCH(QString, message);
    MainWindowHarness harness;
    QVERIFY(harness.start());
    harness.openFixture(QStringLiteral("e2e/%1/roster.vhr").arg(fixture));
    MainWindow& window = *harness.window;
    RosterDocument* document = window.currentDocument();
    QVERIFY(document != nullptr);
    // A unitIndex of -1 selects the group's own row rather than one of its units.
    const RosterSelection group{
        QString::fromStdString(document->roster().combatGroups[static_cast<std::size_t>(groupIndex)].id), -1};
    QTableView* view = window.rosterGrid()->view();
    // A click on column 1 of the group's row, found through rowOf, selects the group as the player
    // would and fills the options panel.
    QTest::mouseClick(
        view->viewport(), Qt::LeftButton, {},
        view->visualRect(view->model()->index(window.rosterGrid()->model()->rowOf(group), 1)).center());
    QCOMPARE(document->current(), group);
    QListWidget* options = window.optionsPanel()->optionList();
    const QList<QListWidgetItem*> found =
        options->findItems(QStringLiteral("+10 Hold the Line"), Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    // The option is offered and enabled, so the refusal can only come from the rebuild after the
    // tick.
    QVERIFY(found.front()->flags() & Qt::ItemIsEnabled);
    // The total is kept to check that the refused tick leaves the threat value as it was.
    const int tvBefore = document->roster().GetTotalTV();

    // The message comes once the panel shows the roster as it stands: the option not ticked.
    std::optional<Qt::CheckState> tickBehindTheMessage;
    // whileInforming runs while the message is up, so it records the tick state shown behind the
    // message.
    harness.prompts.whileInforming = [options, &tickBehindTheMessage] {
        const QList<QListWidgetItem*> items =
            options->findItems(QStringLiteral("+10 Hold the Line"), Qt::MatchExactly);
        if (items.size() == 1)
            tickBehindTheMessage = items.front()->checkState();
    };
    found.front()->setCheckState(Qt::Checked);
    // QTRY retries while processing events, since the message may come later than the
    // setCheckState call.
    QTRY_COMPARE(harness.prompts.log.size(), 1);
    // Cleared so the question asked at the end does not run the callback, which holds a reference
    // to a local.
    harness.prompts.whileInforming = nullptr;
    // The option must already be unticked when the message shows, not only after it.
    QCOMPARE(tickBehindTheMessage, std::optional<Qt::CheckState>(Qt::Unchecked));
    QVERIFY(!document->isModified());
    QCOMPARE(harness.prompts.log, QStringList{message});
    QCOMPARE(document->roster().GetTotalTV(), tvBefore);
    const QList<QListWidgetItem*> shown =
        options->findItems(QStringLiteral("+10 Hold the Line"), Qt::MatchExactly);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.front()->checkState(), Qt::Unchecked);

    // The question is worked out before Yes closes the roster and its document goes.
    const QString question = QStringLiteral("Really remove '%1' (%2) ?")
                                 .arg(fixture, QString::fromStdString(document->roster().fieldGuide.code));
    harness.prompts.answers.enqueue(true);
    window.closeRosterAction()->trigger();
    QCOMPARE(harness.prompts.log.last(), question);
}

void MainWindowCommandsTest::noRosterClearsTheInformationPanel()
{
    MainWindowHarness harness;
    QVERIFY(harness.start());
    harness.openFixture(unledRoster);
    RosterInfoPanel* panel = harness.window->infoPanel();
    // The unled roster has a title and one message, so both being cleared can be seen after it
    // closes.
    QVERIFY(!panel->rosterBox()->title().isEmpty());
    QCOMPARE(panel->messageList()->count(), 1);

    harness.prompts.answers.enqueue(true);
    harness.window->closeRosterAction()->trigger();
    QCOMPARE(panel->rosterBox()->title(), QString());
    QCOMPARE(panel->infoLabel()->text(), QString());
    QCOMPARE(panel->descriptionEdit()->toPlainText(), QString());
    QVERIFY(!panel->descriptionEdit()->isEnabled());
    QCOMPARE(panel->messageList()->count(), 0);
    // Every total the panel shows is blanked rather than left at the closed roster's numbers.
    for (const char* key : {"Group count", "Threat Value", "Veterans/PL", "Support Pts", "Command Pts"})
        QCOMPARE(panel->total(key), QString());
}

void MainWindowCommandsTest::exitAsksOnlyWithUnsavedChanges_data()
{
    QTest::addColumn<bool>("changed");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("closed");
    // asked says whether an answer is queued; closed is compared with the window no longer being
    // visible after Exit.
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
    // An answer is queued only when a question is expected, and the log comparison below shows
    // whether one was asked.
    if (asked)
        harness.prompts.answers.enqueue(answer);
    window.exitAction()->trigger();
    const QStringList expected =
        asked ? QStringList{QStringLiteral("You have unsaved changes. Do you really want to exit Vornhald?")}
              : QStringList();
    QCOMPARE(harness.prompts.log, expected);
    // Exit closes the window only when it was not asked or Yes was answered.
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
        // The kind of dialog is recorded before the reject, so any other dialog would leave shown
        // false.
        shown = qobject_cast<RosterPropertiesDialog*>(dialog) != nullptr;
        static_cast<QDialog*>(dialog)->reject();
    });
    window.newRosterAction()->trigger();
    QVERIFY(shown);
    // The cancel adds no roster and leaves tab 1 and its document shown.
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
    // Accepting at once builds the roster from the choices the dialog starts with.
    window.newRosterAction()->trigger();
    QCOMPARE(window.rosterCount(), 2);
    QCOMPARE(window.rosterTabs()->currentIndex(), 1);
    QCOMPARE(window.currentDocument(), window.document(1));
    // A new roster has no file name yet and counts as modified.
    QVERIFY(window.currentDocument()->fileName().isEmpty());
    QVERIFY(window.currentDocument()->isModified());
    // The tab gives the default name, then the field guide code in parentheses, whatever guide was
    // offered first.
    QVERIFY(window.rosterTabs()->tabText(1).startsWith(QStringLiteral("New Roster(")));
}

void MainWindowCommandsTest::newRosterIsBuiltFromTheDialogsSetUpAndShowsItsNote()
{
    MainWindowHarness harness;
    QVERIFY(harness.start());
    MainWindow& window = *harness.window;
    AppTestSupport::whenModalShown([](QWidget* dialog) {
        // setCurrentIndex alone does not emit activated, which Qt sends only for a user's choice,
        // so the helper emits it by hand for the dialog to react as to a user.
        const auto choose = [dialog](const char* name, const QString& text) {
            auto* combo = dialog->findChild<QComboBox*>(QLatin1String(name));
            const int index = combo->findText(text);
            combo->setCurrentIndex(index);
            emit combo->activated(index);
        };
        choose("factionCombo", QStringLiteral("Veyr Dominion"));
        choose("fieldGuideCombo", QStringLiteral("Storm Wardens"));
        // Checking rosterOption1 is what gives the roster the Tempest tag checked below.
        dialog->findChild<QRadioButton*>(QStringLiteral("rosterOption1"))->setChecked(true);
        auto* extensions = dialog->findChild<QListWidget*>(QStringLiteral("extensionList"));
        extensions->findItems(QStringLiteral("Foundry Prototypes"), Qt::MatchExactly)
            .front()
            ->setCheckState(Qt::Checked);
        dialog->findChild<QLineEdit*>(QStringLiteral("nameEdit"))
            ->setText(QStringLiteral("Wardens of the Pass"));
        // The TV limit is typed as edit text, 1200, which the roster must hold as its limit.
        dialog->findChild<QComboBox*>(QStringLiteral("tvCombo"))->setEditText(QStringLiteral("1200"));
        dialog->findChild<QComboBox*>(QStringLiteral("plCombo"))->setCurrentText(QStringLiteral("3"));
        dialog->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    });
    window.newRosterAction()->trigger();

    // The field guide's note is shown once it is built.
    QCOMPARE(harness.prompts.log,
             QStringList{"Border wardens of the Dominion: jump infantry, couriers and batteries. "
                         "Under the Tempest vow the Highguard fight as Core and the couriers stay "
                         "home."});
    QCOMPARE(window.rosterCount(), 1);
    const Roster& roster = window.currentDocument()->roster();
    QCOMPARE(roster.name, std::string("Wardens of the Pass"));
    QCOMPARE(roster.GetTVLimit(), 1200);
    QCOMPARE(roster.pl, 3);
    QCOMPARE(roster.fieldGuide.code, std::string("VD-SW"));
    QCOMPARE(roster.fieldGuide.ruleset, std::string("Ironclash"));
    QVERIFY(!roster.fieldGuide.groupDefs.empty());
    QCOMPARE(roster.tags, (std::set<std::string>{"Tempest"}));
    // Night Engagements is expected beside the ticked Foundry Prototypes, although only the latter
    // is ticked in the dialog.
    QCOMPARE(roster.extensions, (std::set<std::string>{"Foundry Prototypes", "Night Engagements"}));
    QVERIFY(roster.parentId.empty());
    QCOMPARE(window.rosterTabs()->tabText(0), QStringLiteral("Wardens of the Pass(VD-SW)"));
}

void MainWindowCommandsTest::newRosterTheDataCannotBuildKeepsTheDialogOpen()
{
    MainWindowHarness harness;
    QVERIFY(harness.start());
    // The data folder loses its rule sets while the dialog still lists the armies it read before.
    QTemporaryDir emptied;
    QVERIFY(QDir().mkpath(emptied.filePath(QStringLiteral("datacards"))));
    // An empty datacards folder and three files with empty roots: rulesets.xml lists no army, so
    // the chosen army cannot be found.
    for (const auto& [name, text] : {std::pair<const char*, QByteArray>{"weapons.xml", "<weapons/>"},
                                     {"perks.xml", "<perklist/>"},
                                     {"rulesets.xml", "<rulesets/>"}}) {
        QFile file(emptied.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    VHXMLTranslator& reader = harness.window->gameData().reader();
    bool stayedOpen = false;
    AppTestSupport::whenModalShown([&](QWidget* dialog) {
        // The path is switched inside the handler, after the dialog has read its lists, so only
        // OK's build meets the emptied folder.
        reader.SetDataPath((emptied.path() + QLatin1Char('/')).toStdString());
        dialog->findChild<QLineEdit*>(QStringLiteral("nameEdit"))->setText(QStringLiteral("Kept On Screen"));
        dialog->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
        // After the refused OK the dialog must still be visible and keep the typed name; Cancel
        // then closes it so trigger can return.
        stayedOpen = dialog->isVisible() &&
                     dialog->findChild<QLineEdit*>(QStringLiteral("nameEdit"))->text() == "Kept On Screen";
        dialog->findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
    });
    harness.window->newRosterAction()->trigger();

    QVERIFY(stayedOpen);
    QCOMPARE(harness.prompts.log.size(), 1);
    QVERIFY2(harness.prompts.log.front().startsWith(QStringLiteral("The army could not be built.\n")),
             qPrintable(harness.prompts.log.front()));
    QVERIFY2(harness.prompts.log.front().contains(QStringLiteral("not found; no field guide built")),
             qPrintable(harness.prompts.log.front()));
    // A build that fails adds no roster.
    QCOMPARE(harness.window->rosterCount(), 0);
}

void MainWindowCommandsTest::allyRosterIsMadeForTheSelectedRoster()
{
    MainWindowHarness harness;
    QVERIFY(harness.start());
    harness.openFixture(legalRoster);
    harness.openFixture(unledRoster);
    MainWindow& window = *harness.window;
    window.rosterTabs()->setCurrentIndex(0);
    // The parent's id is taken before the ally is made, to compare it with the ally's parentId.
    const std::string parentId = window.document(0)->roster().id;
    QAction* ally = window.newAllyRosterAction();
    QCOMPARE(ally->text(), QStringLiteral("Add Ally Roster"));
    QVERIFY(ally->isEnabled());
    // The command has a button, never shown, and no menu item.
    auto* button = window.findChild<QToolButton*>(QStringLiteral("newAllyRosterButton"));
    QVERIFY(button);
    QCOMPARE(button->defaultAction(), ally);
    QVERIFY(!button->isVisible());

    // Starts at EditRoster, so a handler that never runs leaves a value the check for NewRoster
    // rejects.
    RosterPropertiesDialog::Mode mode = RosterPropertiesDialog::Mode::EditRoster;
    AppTestSupport::whenModalShown([&mode](QWidget* dialog) {
        mode = static_cast<RosterPropertiesDialog*>(dialog)->mode();
        static_cast<QDialog*>(dialog)->accept();
    });
    ally->trigger();
    QCOMPARE(mode, RosterPropertiesDialog::Mode::NewRoster);
    QCOMPARE(window.rosterCount(), 3);
    QCOMPARE(window.rosterTabs()->currentIndex(), 2);
    QCOMPARE(window.currentDocument(), window.document(2));
    // The ally is a new roster of its own whose parentId is the roster that was selected.
    QCOMPARE(window.currentDocument()->roster().parentId, parentId);
    QVERIFY(window.currentDocument()->roster().id != parentId);
    QVERIFY(window.currentDocument()->isModified());
    // No override cursor is left behind once the ally has been built.
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    // The army's note, as for any new roster.
    QCOMPARE(harness.prompts.log.size(), 1);
    // Cleared so the cancelled run below can be checked for no message at all.
    harness.prompts.log.clear();

    // Cancelled: nothing is added and the selected tab stays.
    window.rosterTabs()->setCurrentIndex(1);
    AppTestSupport::whenModalShown([](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
    ally->trigger();
    QCOMPARE(window.rosterCount(), 3);
    QCOMPARE(window.rosterTabs()->currentIndex(), 1);
    QVERIFY(harness.prompts.log.isEmpty());
}

void MainWindowCommandsTest::allyRosterNeedsASelectedRoster()
{
    MainWindowHarness harness;
    QVERIFY(harness.start());
    MainWindow& window = *harness.window;
    QVERIFY(!window.newAllyRosterAction()->isEnabled());
    harness.openFixture(legalRoster);
    QVERIFY(window.newAllyRosterAction()->isEnabled());
    harness.prompts.answers.enqueue(true);
    window.closeRosterAction()->trigger();
    QVERIFY(!window.newAllyRosterAction()->isEnabled());
}

void MainWindowCommandsTest::descriptionPlaceholderIsNeverStored()
{
    MainWindowHarness harness;
    QVERIFY(harness.start());
    harness.openFixture(legalRoster);
    RosterDocument* document = harness.window->currentDocument();
    QPlainTextEdit* editor = harness.window->infoPanel()->descriptionEdit();
    QCOMPARE(editor->placeholderText(), QStringLiteral("Write roster description here"));
    // The placeholder is only shown; the fixture's stored description is empty.
    QCOMPARE(document->roster().description, std::string());
    QVERIFY(!document->isModified());

    editor->setFocus();
    QTest::keyClicks(editor, QStringLiteral("Line one"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::keyClicks(editor, QStringLiteral("two"));
    // Return in the editor is stored as CR LF between the two lines.
    QCOMPARE(document->roster().description, std::string("Line one\r\ntwo"));
    QVERIFY(document->isModified());

    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Delete);
    // Deleting all the text stores an empty description, not the placeholder.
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
    // nullopt answers the rename input with no text; presets records the name the input was given
    // to start with.
    harness.prompts.inputs.enqueue(std::nullopt);
    harness.window->infoPanel()->renameRoster();
    QCOMPARE(harness.prompts.presets, QStringList{QStringLiteral("Cinder Legion")});
    QCOMPARE(harness.window->currentDocument()->roster().name, std::string("Cinder Legion"));
    QVERIFY(!harness.window->currentDocument()->isModified());
    QCOMPARE(harness.window->infoPanel()->rosterBox()->title(),
             QStringLiteral("Cinder Legion Cinder Legion"));

    // A click on the title renames too.
    harness.prompts.inputs.enqueue(QStringLiteral("Clicked"));
    // A click near the top left of the group box, where its title is drawn; the queued answer
    // becomes the new name shown in the tab.
    QTest::mouseClick(harness.window->infoPanel()->rosterBox(), Qt::LeftButton, {}, QPoint(20, 8));
    QCOMPARE(harness.window->rosterTabs()->tabText(0), QStringLiteral("Clicked(AC-CL)"));
}

void MainWindowCommandsTest::numbersAreShownSigned()
{
    MainWindowHarness harness;
    QVERIFY(harness.start());
    harness.openFixture(legalRoster);
    QVERIFY(setUp(*harness.window, *harness.window->currentDocument(),
                  [](RosterSetup& setup) { setup.tvLimit = -250; }));
    // The total is shown as threat value/limit, with the limit's sign kept: 888 against -250.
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
    // Rejecting the export dialog shows no message.
    QVERIFY(harness.prompts.log.isEmpty());
}

void MainWindowCommandsTest::preferencesAreWrittenReadBackAndApplied()
{
    MainWindowHarness harness;
    QVERIFY(harness.start());
    MainWindow& window = *harness.window;
    AppTestSupport::whenModalShown([](QWidget* dialog) {
        // Choosing the Kitbag values and OK must store UseKB5 as 1, change the label and point the
        // reader at a path containing xml_kb5.
        dialog->findChild<QRadioButton*>(QStringLiteral("kitbagValuesButton"))->click();
        dialog->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    });
    window.preferencesAction()->trigger();
    QCOMPARE(harness.store.value(QStringLiteral("UseKB5")).toString(), QStringLiteral("1"));
    QCOMPARE(window.dataFilesLabel()->text(), QStringLiteral("Using Kitbag 5 Threat Values"));
    QVERIFY(window.gameData().reader().GetDataPath().find("xml_kb5") != std::string::npos);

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

    // A TV limit that roster files and links cannot hold keeps the dialog open until it is mended.
    QStringList shownWhileOpen;
    AppTestSupport::whenModalShown([&harness, &shownWhileOpen](QWidget* dialog) {
        auto* tv = dialog->findChild<QComboBox*>(QStringLiteral("tvCombo"));
        // 2000000 is above the upper bound of 1000000, so the first accept is refused and the
        // dialog stays visible.
        tv->setEditText(QStringLiteral("2000000"));
        static_cast<QDialog*>(dialog)->accept();
        if (dialog->isVisible())
            shownWhileOpen = harness.prompts.log;
        // 1500 lies within 1 to 1000000, so the second accept closes the dialog and applies the
        // limit.
        tv->setEditText(QStringLiteral("1500"));
        static_cast<QDialog*>(dialog)->accept();
    });
    window.propertiesAction()->trigger();
    QCOMPARE(shownWhileOpen, QStringList{QStringLiteral(
                                 "The TV limit must be a whole number from 1 to 1000000, not \"2000000\".")});
    QVERIFY(document->isModified());
    QCOMPARE(window.currentDocument(), document);
    QCOMPARE(window.rosterTabs()->tabText(0), QStringLiteral("Cinder Legion(AC-CL)"));
    // 888 is the roster's threat total and 1500 the new limit.
    QCOMPARE(window.infoPanel()->total(QStringLiteral("Threat Value")), QStringLiteral("888/1500"));
}

void MainWindowCommandsTest::propertiesOkWithoutAChangeChangesNothing_data()
{
    QTest::addColumn<bool>("withRosterOption");
    QTest::newRow("a roster with its roster option") << true;
    QTest::newRow("a roster without a roster option") << false;
}

void MainWindowCommandsTest::propertiesOkWithoutAChangeChangesNothing()
{
    QFETCH(bool, withRosterOption);
    MainWindowHarness harness;
    QVERIFY(harness.start());
    // The same roster in a file that names no tag of its field guide.
    QTemporaryDir folder;
    const QString untagged = copyChanged(
        AppTestSupport::fixturePath(legalRoster), folder, QStringLiteral("untagged.vhr"), [](QString& text) {
            // DotMatchesEverything lets .* run across the line breaks between <tags> and </tags>;
            // being greedy, it removes from the first <tags> to the last </tags>.
            text.remove(QRegularExpression(QStringLiteral("<tags>.*</tags>"),
                                           QRegularExpression::DotMatchesEverythingOption));
        });
    QVERIFY(!untagged.isEmpty());
    MainWindow& window = *harness.window;
    QVERIFY(window.openRosterFile(withRosterOption ? AppTestSupport::fixturePath(legalRoster) : untagged));
    RosterDocument* document = window.currentDocument();
    // The original file carries tags and the copy none, so one row opens a tagged roster and the
    // other an untagged one.
    QCOMPARE(document->roster().tags.empty(), !withRosterOption);
    // A copy of the roster as opened, to compare with what OK leaves.
    const Roster before = document->roster();
    // The spy must see no groupsReset, since an OK with nothing changed may not replace the
    // groups.
    QSignalSpy groupsReset(document, &RosterDocument::groupsReset);

    AppTestSupport::whenModalShown([](QWidget* dialog) { static_cast<QDialog*>(dialog)->accept(); });
    window.propertiesAction()->trigger();

    QVERIFY(!document->isModified());
    QCOMPARE(groupsReset.count(), 0);
    QCOMPARE(document->roster().tags, before.tags);
    // The links written before and after are compared as a check on the whole roster, with the
    // same false argument on both sides.
    QCOMPARE(RosterLinkWriter::Write(document->roster(), false), RosterLinkWriter::Write(before, false));
    QVERIFY(harness.prompts.log.isEmpty());
}

void MainWindowCommandsTest::propertiesTellWhatTheRebuildLetGo()
{
    MainWindowHarness harness;
    QVERIFY(harness.start());
    harness.openFixture(legalRoster);
    MainWindow& window = *harness.window;
    RosterDocument* document = window.currentDocument();
    // Six groups before the change; one is the Relic Brakk Lance that needs the extension.
    QCOMPARE(document->roster().combatGroups.size(), std::size_t(6));
    QSignalSpy groupsReset(document, &RosterDocument::groupsReset);
    // Without its extension the roster's field guide has no Relic Brakk Lance: the group goes, and says so
    // once the dialog has closed.
    bool toldWhileOpen = true;
    AppTestSupport::whenModalShown([&harness, &toldWhileOpen](QWidget* dialog) {
        dialog->findChild<QListWidget*>(QStringLiteral("extensionList"))
            ->findItems(QStringLiteral("Relics of the First War"), Qt::MatchExactly)
            .front()
            ->setCheckState(Qt::Unchecked);
        dialog->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
        // Read right after OK, still inside the handler, to see whether the message came before
        // the dialog closed.
        toldWhileOpen = !harness.prompts.log.isEmpty();
    });
    window.propertiesAction()->trigger();

    QVERIFY(!toldWhileOpen);
    QCOMPARE(harness.prompts.log.size(), 1);
    QVERIFY2(harness.prompts.log.front().contains(QStringLiteral("\"Relic Brakk Lance\"")),
             qPrintable(harness.prompts.log.front()));
    QVERIFY(document->roster().extensions.empty());
    // Six groups less the one let go leaves five, which the panel's group count shows too.
    QCOMPARE(document->roster().combatGroups.size(), std::size_t(5));
    QVERIFY(document->isModified());
    // The groups are replaced, so groupsReset fires at least once.
    QVERIFY(groupsReset.count() > 0);
    QCOMPARE(window.infoPanel()->total(QStringLiteral("Group count")), QStringLiteral("5"));
}

void MainWindowCommandsTest::propertiesTheDataCannotBuildKeepTheDialogOpen()
{
    MainWindowHarness harness;
    QVERIFY(harness.start());
    harness.openFixture(legalRoster);
    MainWindow& window = *harness.window;
    RosterDocument* document = window.currentDocument();
    // The link written now is compared after Cancel to show the roster was not touched.
    const std::string linkBefore = RosterLinkWriter::Write(document->roster(), false);
    // The data folder loses the roster's field guide while the dialog is open.
    QTemporaryDir retired;
    QVERIFY(QDir().mkpath(retired.filePath(QStringLiteral("datacards"))));
    // The copied rule sets have AC-CL renamed to AC-XX, so the roster's field guide is no longer
    // found; weapons.xml and perks.xml are copied as they are.
    QVERIFY(!copyChanged(AppTestSupport::gameDataDir() + QStringLiteral("/xml/rulesets.xml"), retired,
                         QStringLiteral("rulesets.xml"),
                         [](QString& text) {
                             text.replace(QStringLiteral("\"AC-CL\""), QStringLiteral("\"AC-XX\""));
                         })
                 .isEmpty());
    for (const char* name : {"weapons.xml", "perks.xml"})
        QVERIFY(QFile::copy(AppTestSupport::gameDataDir() + QStringLiteral("/xml/") + QLatin1String(name),
                            retired.filePath(QLatin1String(name))));
    VHXMLTranslator& reader = window.gameData().reader();

    bool stayedOpen = false;
    AppTestSupport::whenModalShown([&stayedOpen, &reader, &retired](QWidget* dialog) {
        // The path is switched inside the handler, so the dialog was filled from the full data and
        // only OK's rebuild meets the changed files.
        reader.SetDataPath((retired.path() + QLatin1Char('/')).toStdString());
        dialog->findChild<QListWidget*>(QStringLiteral("extensionList"))
            ->findItems(QStringLiteral("Night Engagements"), Qt::MatchExactly)
            .front()
            ->setCheckState(Qt::Checked);
        // The name typed here must not reach the roster, as the unchanged link shows.
        dialog->findChild<QLineEdit*>(QStringLiteral("nameEdit"))->setText(QStringLiteral("Not Kept"));
        dialog->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
        stayedOpen = dialog->isVisible();
        // Cancel closes the dialog that stayed open, so trigger can return.
        dialog->findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
    });
    window.propertiesAction()->trigger();

    QVERIFY(stayedOpen);
    QCOMPARE(harness.prompts.log.size(), 1);
    QVERIFY2(harness.prompts.log.front().startsWith(QStringLiteral(
                 "The army could not be built again with these extensions and roster options.\n")),
             qPrintable(harness.prompts.log.front()));
    QVERIFY2(harness.prompts.log.front().contains(QStringLiteral("not found in rule set Ironclash")),
             qPrintable(harness.prompts.log.front()));
    QVERIFY(!document->isModified());
    QCOMPARE(RosterLinkWriter::Write(document->roster(), false), linkBefore);
}

void MainWindowCommandsTest::copyLinkOfARosterNoLinkHoldsSaysWhy_data()
{
    QTest::addColumn<int>("tvLimit");
    QTest::addColumn<int>("pl");
    QTest::addColumn<QString>("reasonStart");
    // The first row keeps the TV limit at 900 and asks for PL 1, which AC-CL does not offer.
    QTest::newRow("a PL its field guide does not offer")
        << 900 << 1 << QStringLiteral("PL 1 is not offered by field guide \"AC-CL\"");
    // applySetup takes a limit of 2000000 that the properties dialog refuses, so the link writer
    // is left to refuse it.
    QTest::newRow("a TV limit past the bound")
        << 2000000 << 3 << QStringLiteral("The TV limit 2000000 cannot be written into a roster link");
}

void MainWindowCommandsTest::copyLinkOfARosterNoLinkHoldsSaysWhy()
{
    QFETCH(int, tvLimit);
    QFETCH(int, pl);
    QFETCH(QString, reasonStart);
    MainWindowHarness harness;
    QVERIFY(harness.start());
    harness.openFixture(legalRoster);
    RosterDocument* document = harness.window->currentDocument();
    QVERIFY(setUp(*harness.window, *document, [tvLimit, pl](RosterSetup& setup) {
        setup.tvLimit = tvLimit;
        setup.pl = pl;
    }));
    // Cleared so only the copy command's message remains in the log.
    harness.prompts.log.clear();
    // A known clipboard text shows that a refused copy leaves the clipboard alone.
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));

    harness.window->copyLinkAction()->trigger();

    // The expected message is what LinkFault gives for the roster, so the command must show it
    // word for word; reasonStart pins how it starts.
    const std::string reason = VHFileHandler(std::string()).LinkFault(&document->roster());
    QCOMPARE(harness.prompts.log, QStringList{QString::fromStdString(reason)});
    QVERIFY2(harness.prompts.log.front().startsWith(reasonStart), qPrintable(harness.prompts.log.front()));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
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
    // The window is made active so the click gives the table the focus, which is checked next.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Row 3, column 1 of the grid: the roster's fourth row, read back as the document's current
    // selection.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(view->model()->index(3, 1)).center());
    QVERIFY(view->hasFocus());
    const RosterSelection clicked = window.currentDocument()->current();
    QVERIFY(!clicked.isEmpty());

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
    // QTRY waits while the focus comes back through the event loop.
    QTRY_VERIFY(view->hasFocus());

    // The row the player highlighted is still the one selected and shown, and the commands act on it.
    RosterDocument* document = window.currentDocument();
    QCOMPARE(document->current(), clicked);
    // Exactly one row is highlighted, and it maps back to the selection the document holds.
    const QModelIndexList highlighted = view->selectionModel()->selectedRows();
    QCOMPARE(highlighted.size(), 1);
    QCOMPARE(grid->model()->selectionAt(highlighted.first().row()), clicked);
    QCOMPARE(window.optionsPanel()->contextGroupId(), clicked.groupId);
    QCOMPARE(window.optionsPanel()->contextUnitIndex(), clicked.unitIndex);
    QVERIFY(grid->deleteAction()->isEnabled());
    const std::size_t groups = document->roster().combatGroups.size();
    std::string clickedName;
    // Finds the name of the group whose id the selection holds; clickedName stays empty when no id
    // matches, and the question check then fails.
    for (const CombatGroup& group : document->roster().combatGroups) {
        if (QString::fromStdString(group.id) == clicked.groupId)
            clickedName = group.GetName();
    }
    // No keeps the groups, so the count stays as it was.
    harness.prompts.answers.enqueue(false);
    grid->deleteAction()->trigger();
    QCOMPARE(harness.prompts.log, QStringList{QStringLiteral("Really delete combat group ") +
                                              QString::fromStdString(clickedName) + QLatin1Char('?')});
    QCOMPARE(document->roster().combatGroups.size(), groups);
}

void MainWindowCommandsTest::propertiesKeepTheBrowsersTree_data()
{
    // Reuses the Cancel and OK rows of the test above.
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
    // Top-level item 1 must have children for a child to be chosen below.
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
    // The same item pointers, still expanded and current, show that the tree was kept rather than
    // built anew.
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
    // A copy of the first group definition from the roster's own field guide.
    const GroupDef definition = document->roster().fieldGuide.groupDefs.front();
    // The browser's signal is emitted directly, as the browser would on an add request.
    emit window.groupDefBrowser()->addGroupRequested(definition);
    // Six groups in the fixture plus the one added make seven.
    QCOMPARE(document->roster().combatGroups.size(), std::size_t(7));
    QVERIFY(document->isModified());
    QCOMPARE(window.infoPanel()->total(QStringLiteral("Group count")), QStringLiteral("7"));
    const RosterSelection selected = document->current();
    QCOMPARE(selected.groupId, QString::fromStdString(document->roster().combatGroups.back().id));
    QCOMPARE(selected.unitIndex, -1);
    RosterGrid* grid = window.rosterGrid();
    // value(0) gives an invalid index, with row -1, when nothing is selected, so the compare fails
    // then too.
    QCOMPARE(grid->view()->selectionModel()->selectedRows().value(0).row(), grid->model()->rowOf(selected));
    QCOMPARE(window.optionsPanel()->contextGroupId(), selected.groupId);
}

void MainWindowCommandsTest::eachRosterKeepsItsSelection()
{
    MainWindowHarness harness;
    QVERIFY(harness.start());
    harness.openFixture(legalRoster);
    harness.openFixture(unledRoster);
    MainWindow& window = *harness.window;
    RosterGrid* grid = window.rosterGrid();
    // Gives -1 when nothing is highlighted, as value(0) returns an invalid index.
    const auto highlightedRow = [grid] {
        return grid->view()->selectionModel()->selectedRows().value(0).row();
    };
    window.rosterTabs()->setCurrentIndex(0);
    // Row 2 of the first roster is a unit row, which isUnit checks.
    grid->view()->selectRow(2);
    const RosterSelection first = window.document(0)->current();
    QVERIFY(first.isUnit());
    window.rosterTabs()->setCurrentIndex(1);
    // The second roster starts with nothing selected, and the options panel has no context for it.
    QVERIFY(grid->view()->selectionModel()->selectedRows().isEmpty());
    QVERIFY(!window.optionsPanel()->hasContext());
    grid->view()->selectRow(0);
    const RosterSelection second = window.document(1)->current();

    window.rosterTabs()->setCurrentIndex(0);
    QCOMPARE(window.currentDocument()->current(), first);
    QCOMPARE(highlightedRow(), 2);
    QCOMPARE(window.optionsPanel()->contextGroupId(), first.groupId);
    QCOMPARE(window.optionsPanel()->contextUnitIndex(), first.unitIndex);
    window.rosterTabs()->setCurrentIndex(1);
    QCOMPARE(window.currentDocument()->current(), second);
    QCOMPARE(highlightedRow(), 0);
    QCOMPARE(window.optionsPanel()->contextGroupId(), second.groupId);

    // The roster that takes a closed one's tab shows its own selection.
    window.rosterTabs()->setCurrentIndex(0);
    harness.prompts.answers.enqueue(true);
    window.closeRosterAction()->trigger();
    // After tab 0 closes, the second roster takes index 0 and brings back its own row 0 and
    // context.
    QCOMPARE(window.currentDocument()->current(), second);
    QCOMPARE(highlightedRow(), 0);
    QCOMPARE(window.optionsPanel()->contextGroupId(), second.groupId);
}

void MainWindowCommandsTest::optionsPanelBesideTheGridOnEitherSide()
{
    MainWindowHarness harness;
    // Stored before start so the window lays out with the panel on the left from its first show.
    harness.store.setValue(QStringLiteral("MoveOptionsLeft"), 1);
    QVERIFY(harness.start());
    MainWindow& window = *harness.window;
    window.resize(1280, 800);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Each x is measured in the window's coordinates, so the three widgets can be ordered whatever
    // their parents are.
    const auto panelX = [&window] { return window.optionsPanel()->mapTo(&window, QPoint()).x(); };
    const auto gridX = [&window] { return window.rosterGrid()->mapTo(&window, QPoint()).x(); };
    const auto browserX = [&window] { return window.groupDefBrowser()->mapTo(&window, QPoint()).x(); };
    // QTRY, since the layout settles only as events are processed.
    QTRY_VERIFY(browserX() < panelX() && panelX() < gridX());
    const int panelWidth = window.optionsPanel()->width();

    AppTestSupport::whenModalShown([](QWidget* dialog) {
        dialog->findChild<QCheckBox*>(QStringLiteral("optionsLeftCheck"))->setChecked(false);
        dialog->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    });
    window.preferencesAction()->trigger();
    // Once the box is unticked and OK pressed, the panel moves to the right of the grid.
    QTRY_VERIFY(browserX() < gridX() && gridX() < panelX());
    // The panel keeps its width on either side.
    QCOMPARE(window.optionsPanel()->width(), panelWidth);
    QVERIFY(harness.prompts.log.isEmpty());
}

void MainWindowCommandsTest::showDatafilesOpensTheBrowser()
{
    MainWindowHarness harness;
    QVERIFY(harness.start());
    harness.window->showDatafilesAction()->trigger();
    auto* browser = harness.window->findChild<DataFilesDialog*>();
    QVERIFY(browser);
    QVERIFY(browser->isVisible());
    // The browser is not modal, so trigger returns with it open and the test goes on.
    QVERIFY(!browser->isModal());

    // Its PDF of every card goes through the window's PDF export: the save dialog comes first.
    harness.prompts.fileNames.enqueue(QString());
    emit browser->exportPdfRequested(Roster());
    QCOMPARE(harness.prompts.log, QStringList{QString()});
    // The file name offered is built from the default-made Roster's name, New Roster.
    QVERIFY(harness.prompts.presets.last().endsWith(QStringLiteral("/New Roster.pdf")));
    browser->close();
}

namespace {

// Prompts whose save dialog fails as a desktop might.
class FailingSavePrompts : public ScriptedPrompts {
public:
    // Every save-file question throws, so any command that asks for a file name meets an
    // exception.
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
    // The test expects the exception's message to go to failing, the prompts made last, not to
    // harness.prompts.
    FailingSavePrompts failing;
    harness.window->saveAsAction()->trigger();
    // The message shown is the exception's text, and the window stays open with its one roster.
    QCOMPARE(failing.log, QStringList{QStringLiteral("the file dialog is gone")});
    QVERIFY(harness.window->isVisible());
    QCOMPARE(harness.window->rosterCount(), 1);
}

void MainWindowCommandsTest::withoutADataSetTheWindowStillOpens()
{
    // This window is built by hand, without the harness, from its own settings store, prompts and
    // preferences.
    AppTestSupport::TempSettingsStore store;
    store.setValue(QStringLiteral("ShowAbout"), 0);
    store.setValue(QStringLiteral("ShowSettings"), 0);
    ScriptedPrompts prompts;
    Preferences preferences;
    preferences.load();
    MainWindow window(preferences);
    // The start message is set before the window shows and must come as the only message once it
    // has started.
    window.setStartMessage(QStringLiteral("No game data found"));
    window.show();
    QTRY_VERIFY(window.started());
    QCOMPARE(prompts.log, QStringList{QStringLiteral("No game data found")});

    // With no data set loaded, opening a roster fails and says so, and no roster is added.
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
    // The XML ends inside an attribute, so rulesets.xml cannot be parsed.
    rulesets.write("<rulesets><armies name=");
    rulesets.close();

    AppTestSupport::TempSettingsStore store;
    store.setValue(QStringLiteral("ShowAbout"), 0);
    store.setValue(QStringLiteral("ShowSettings"), 0);
    ScriptedPrompts prompts;
    Preferences preferences;
    preferences.load();
    // The data root points at the folder holding the broken xml/rulesets.xml.
    preferences.setDataRoot(dataRoot.path());
    MainWindow window(preferences);
    window.show();
    QTRY_VERIFY(window.started());
    // The broken file is reported once, by name.
    QCOMPARE(prompts.log.size(), 1);
    QVERIFY2(prompts.log.first().contains(QStringLiteral("rulesets.xml")), qPrintable(prompts.log.first()));

    // Applying the same preferences again reads nothing again and says nothing.
    window.applySettings();
    QCOMPARE(prompts.log.size(), 1);
}

QTEST_MAIN(MainWindowCommandsTest)
#include "MainWindowCommandsTest.moc"
