// Start-up, opening, saving and the roster links of the main window, driven through its actions with
// scripted prompts on the bundled data set.

#include "MainWindowHarness.h"
#include "document/RosterDocument.h"
#include "platform/VHPlatform.h"
#include "shell/AboutDialog.h"
#include "shell/QtPlatform.h"
#include "shell/SettingsDialog.h"
#include "views/OptionsPanel.h"
#include "views/RosterGrid.h"
#include "views/RosterGridModel.h"
#include "views/RosterInfoPanel.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Fixture path, relative to the fixtures folder, used by most cases. The cases below expect its
// tab to read legalCaption and its Threat Value total to be "888/900". Its folder name also
// appears in the Save As proposal.
const QString legalRoster = QStringLiteral("e2e/legal-ac-cl/roster.vhr");
// A tab caption is the roster's name followed by the part in parentheses. The rename cases show
// that renaming changes only the name part, e.g. "Renamed Army(AC-CL)".
const QString legalCaption = QStringLiteral("Cinder Legion(AC-CL)");

// The text a widget shows, as the accessibility tools read it: a mnemonic marker "&" is not shown.
QString shownText(QObject* widget, int child = -1)
{
    // With child -1 the widget's own name is read; with child 0 on a tab bar, the first tab's name
    // is read.
    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(widget);
    // child() can give no interface for an index past the end. The null check on the next line
    // then makes the result an empty string.
    if (shown != nullptr && child >= 0)
        shown = shown->child(child);
    return shown != nullptr ? shown->text(QAccessible::Name) : QString();
}

// Returns the whole content of a file, or an empty array when it cannot be opened. A missing file
// then fails the byte comparisons instead of stopping the test.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Each private slot is run by Qt Test as one case. A slot with a matching _data slot runs once per
// row added there, with QFETCH reading that row's columns.
class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void emptyStoreOffersAboutThenSettings();
    void startArgumentOpensRosterOrLink_data();
    void startArgumentOpensRosterOrLink();
    void openedRosterShowsTabTotalsAndMessages_data();
    void openedRosterShowsTabTotalsAndMessages();
    void openFailuresSayWhyAndAddNothing_data();
    void openFailuresSayWhyAndAddNothing();
    void saveAsOverwriteSaveInPlaceAndReopen();
    void failedSaveKeepsTheOldFile();
    void copiedLinkOpensFromUrlAsTheSelectedTab();
    void fromUrlWithoutALinkSaysSo();
    void fromUrlRefusesAHugePasteByItsLength_data();
    void fromUrlRefusesAHugePasteByItsLength();
    void kitbagPreferenceIsAppliedAtStart();
    void busyCursorIsNeverOnWhileTheUserIsAsked();
    void gridAndWeaponsTableShowTheirTextsWhole();
    void withoutADataSetOpeningSaysSoOnce_data();
    void withoutADataSetOpeningSaysSoOnce();
    void namesShowAsTyped();
};

// Passing true leaves ShowAbout and ShowSettings unset, so start() brings up both start dialogs,
// which this case records and closes.
void MainWindowTest::emptyStoreOffersAboutThenSettings()
{
    MainWindowHarness harness(true);
    QStringList shown;
    // The handler for the second dialog is set up inside the first, before the first is rejected.
    // It is therefore waiting when start-up goes on to show the next modal window.
    AppTestSupport::whenModalShown([&shown](QWidget* first) {
        shown << QString::fromLatin1(first->metaObject()->className());
        AppTestSupport::whenModalShown([&shown](QWidget* second) {
            shown << QString::fromLatin1(second->metaObject()->className());
            static_cast<QDialog*>(second)->reject();
        });
        static_cast<QDialog*>(first)->reject();
    });
    QVERIFY(harness.start());
    // Checks the order of the two dialogs as well as their kinds.
    QCOMPARE(shown, (QStringList{QStringLiteral("AboutDialog"), QStringLiteral("SettingsDialog")}));

    MainWindow& window = *harness.window;
    QCOMPARE(window.rosterTabs()->count(), 0);
    QVERIFY(!window.currentDocument());
    // With no roster open, every action that works on a current document stays disabled. QVERIFY2
    // names the failing action by its text.
    for (QAction* action : {window.saveAction(), window.saveAsAction(), window.closeRosterAction(),
                            window.exportForumAction(), window.copyLinkAction(), window.propertiesAction()})
        QVERIFY2(!action->isEnabled(), qPrintable(action->text()));
    QVERIFY(window.newRosterAction()->isEnabled());
    QVERIFY(window.openAction()->isEnabled());
    // The label text expected when the store holds no UseKB5 value;
    // kitbagPreferenceIsAppliedAtStart checks the other case.
    QCOMPARE(window.dataFilesLabel()->text(), QStringLiteral("Using Normal (Official) Threat Values"));
    // Both dialogs were closed by the handlers, so none of the scripted prompts was used.
    QVERIFY(harness.prompts.log.isEmpty());
}

// Each row gives the start argument, the expected tab caption, and the start of the one expected
// message. An empty tab means no roster may open.
void MainWindowTest::startArgumentOpensRosterOrLink_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("message");
    const QString missing = AppTestSupport::fixturePath(QStringLiteral("files/no-such-roster.vhr"));
    const QString malformed = AppTestSupport::fixturePath(QStringLiteral("files/broken-unclosed.vhr"));
    QTest::newRow("a roster file") << AppTestSupport::fixturePath(legalRoster) << legalCaption << QString();
    // "link" is replaced at run time by a link copied from another window. A roster opened from a
    // link is captioned "New Roster".
    QTest::newRow("a link") << QStringLiteral("link") << QStringLiteral("New Roster(AC-CL)") << QString();
    // Both failing rows expect only a prefix, so the message may go on with a reason after the
    // path.
    QTest::newRow("a missing file") << missing << QString()
                                    << QStringLiteral("Unable to open file ") + missing;
    QTest::newRow("a malformed file")
        << malformed << QString() << QStringLiteral("Unable to open file ") + malformed;
}

void MainWindowTest::startArgumentOpensRosterOrLink()
{
    QFETCH(QString, argument);
    QFETCH(QString, tab);
    QFETCH(QString, message);
    // A separate window opens the legal roster and copies its link, so the argument is a link the
    // program itself produced.
    if (argument == QLatin1String("link")) {
        MainWindowHarness source;
        QVERIFY(source.start(AppTestSupport::fixturePath(legalRoster)));
        source.prompts.log.clear();
        source.window->copyLinkAction()->trigger();
        argument = QGuiApplication::clipboard()->text();
        QVERIFY(argument.startsWith(QStringLiteral("vornhald://roster$")));
    }

    MainWindowHarness harness;
    QVERIFY(harness.start(argument));
    MainWindow& window = *harness.window;
    // The failure path: no tab opens, and exactly one message is logged.
    if (tab.isEmpty()) {
        QCOMPARE(window.rosterTabs()->count(), 0);
        QCOMPARE(harness.prompts.log.size(), 1);
        QVERIFY2(harness.prompts.log.first().startsWith(message), qPrintable(harness.prompts.log.first()));
        return;
    }
    QCOMPARE(window.rosterTabs()->count(), 1);
    QCOMPARE(window.rosterTabs()->tabText(0), tab);
    QCOMPARE(window.rosterTabs()->currentIndex(), 0);
    QVERIFY(window.currentDocument());
    // A roster that has just been opened counts as unchanged.
    QVERIFY(!window.currentDocument()->isModified());
    QVERIFY(window.propertiesAction()->isEnabled());
    // The same total whether the roster came from its file or from its link, so the link carries
    // the roster's content.
    QCOMPARE(window.infoPanel()->total(QStringLiteral("Threat Value")), QStringLiteral("888/900"));
    QVERIFY(harness.prompts.log.isEmpty());
}

// The entries in totals line up by index with the keys built in the test slot. An empty entry is
// not checked: for the roster without army command, only "Threat Value" = "300/1000" at index 1 is
// compared.
void MainWindowTest::openedRosterShowsTabTotalsAndMessages_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QStringList>("totals");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("a legal roster") << legalRoster << legalCaption
                                    << QStringList{"6", "888/900", "1/3", "4", "7"} << QStringList();
    QTest::newRow("a roster without army command")
        << QStringLiteral("e2e/army-command-none/roster.vhr") << QString()
        << QStringList{QString(), "300/1000"} << QStringList{"No Army Command Group has been selected."};
}

void MainWindowTest::openedRosterShowsTabTotalsAndMessages()
{
    QFETCH(QString, fixture);
    QFETCH(QString, tab);
    QFETCH(QStringList, totals);
    QFETCH(QStringList, messages);
    MainWindowHarness harness;
    QVERIFY(harness.start());
    harness.openFixture(fixture);
    MainWindow& window = *harness.window;
    // openFixture removes the dialog's log and preset entries but keeps its filter, so exactly one
    // filter string is recorded, the one the open dialog offered.
    QCOMPARE(harness.prompts.filters, QStringList{QStringLiteral("Vornhald Rosters (*.vhr);;Any file (*)")});
    QCOMPARE(window.rosterTabs()->count(), 1);
    if (!tab.isEmpty())
        QCOMPARE(window.rosterTabs()->tabText(0), tab);
    QVERIFY(window.saveAction()->isEnabled());
    // The document keeps the path exactly as it was chosen in the dialog.
    QCOMPARE(window.currentDocument()->fileName(), AppTestSupport::fixturePath(fixture));

    // The order of these keys fixes what each index of totals means.
    const QStringList keys{"Group count", "Threat Value", "Veterans/PL", "Support Pts", "Command Pts"};
    for (int index = 0; index < totals.size(); ++index) {
        if (!totals[index].isEmpty())
            QCOMPARE(window.infoPanel()->total(keys[index]), totals[index]);
    }
    // Collects every row of the message list in order. The legal roster must show none.
    QStringList shown;
    for (int row = 0; row < window.infoPanel()->messageList()->count(); ++row)
        shown << window.infoPanel()->messageList()->item(row)->text();
    QCOMPARE(shown, messages);
    QVERIFY(!window.currentDocument()->isModified());
}

void MainWindowTest::openFailuresSayWhyAndAddNothing_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::newRow("a missing file") << QStringLiteral("files/no-such-roster.vhr");
    QTest::newRow("an unclosed element") << QStringLiteral("files/broken-unclosed.vhr");
    QTest::newRow("not XML") << QStringLiteral("files/broken-not-xml.vhr");
    QTest::newRow("another root element") << QStringLiteral("files/broken-other-root.vhr");
    QTest::newRow("an empty file") << QStringLiteral("files/broken-empty.vhr");
}

// A good roster is opened first, so the failed open must leave it alone: still one roster, still
// tab 0 selected.
void MainWindowTest::openFailuresSayWhyAndAddNothing()
{
    QFETCH(QString, fixture);
    MainWindowHarness harness;
    QVERIFY(harness.start());
    harness.openFixture(legalRoster);
    harness.openFixture(fixture);
    QCOMPARE(harness.window->rosterCount(), 1);
    // openFixture has dropped the file dialog's log entry, so the only entry left is the error. It
    // has two lines: "Open failed" and a non-empty reason.
    QCOMPARE(harness.prompts.log.size(), 1);
    const QStringList lines = harness.prompts.log.first().split(QLatin1Char('\n'));
    QCOMPARE(lines.first(), QStringLiteral("Open failed"));
    QVERIFY2(lines.size() == 2 && !lines[1].isEmpty(), qPrintable(harness.prompts.log.first()));
    QCOMPARE(harness.window->rosterTabs()->currentIndex(), 0);
}

void MainWindowTest::saveAsOverwriteSaveInPlaceAndReopen()
{
    QTemporaryDir folder;
    MainWindowHarness harness;
    QVERIFY(harness.start());
    harness.openFixture(legalRoster);
    MainWindow& window = *harness.window;
    RosterDocument* document = window.currentDocument();

    // Renaming marks the roster changed and shows in its tab at once.
    harness.prompts.inputs.enqueue(QStringLiteral("Renamed Army"));
    // The new name comes from the queued input, and the log records the question asked.
    window.infoPanel()->renameRoster();
    QCOMPARE(harness.prompts.log, QStringList{QStringLiteral("Enter name of the roster")});
    QCOMPARE(window.rosterTabs()->tabText(0), QStringLiteral("Renamed Army(AC-CL)"));
    QVERIFY(document->isModified());

    const QString first = folder.filePath(QStringLiteral("first.vhr"));
    // The name is given without an extension, yet first.vhr is expected to exist, so Save As adds
    // ".vhr".
    harness.prompts.fileNames.enqueue(folder.filePath(QStringLiteral("first")));
    window.saveAsAction()->trigger();
    // The proposed path is the current file's folder plus the roster's new name with ".vhr".
    QVERIFY(harness.prompts.presets.last().endsWith(QStringLiteral("/legal-ac-cl/Renamed Army.vhr")));
    QVERIFY(QFile::exists(first));
    QCOMPARE(document->fileName(), first);
    QVERIFY(!document->isModified());
    // Cleared so that the next comparison sees only the overwrite step.
    harness.prompts.log.clear();

    // Save As onto an existing file asks; Cancel writes nothing.
    const QString existing = folder.filePath(QStringLiteral("existing.vhr"));
    {
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("keep me");
    }
    harness.prompts.fileNames.enqueue(existing);
    // false answers the overwrite question with Cancel.
    harness.prompts.answers.enqueue(false);
    window.saveAsAction()->trigger();
    // The save dialog leaves an empty entry in the log, followed by the overwrite question.
    QCOMPARE(harness.prompts.log, (QStringList{QString(), QStringLiteral("File exists, overwrite?")}));
    // After Cancel the existing file keeps its bytes and the document keeps its earlier file name.
    QCOMPARE(fileBytes(existing), QByteArray("keep me"));
    QCOMPARE(document->fileName(), first);

    harness.prompts.fileNames.enqueue(existing);
    harness.prompts.answers.enqueue(true);
    window.saveAsAction()->trigger();
    // After Yes the roster is written over the existing file, and the document takes that file's
    // name.
    QVERIFY(fileBytes(existing).contains("Renamed Army"));
    QCOMPARE(document->fileName(), existing);

    // Ctrl+S writes in place, without a dialog.
    harness.prompts.inputs.enqueue(QStringLiteral("Saved In Place"));
    window.infoPanel()->renameRoster();
    QVERIFY(document->isModified());
    // The window is activated so that the key click reaches it and its shortcut.
    window.activateWindow();
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(fileBytes(existing).contains("Saved In Place"));
    QVERIFY(!document->isModified());
    // With the file-name queue untouched, this shows that Ctrl+S asked for no file name.
    QVERIFY(harness.prompts.unanswered.isEmpty());
    QCOMPARE(harness.prompts.fileNames.size(), 0);

    // The file reads back as it was saved.
    harness.prompts.fileNames.enqueue(existing);
    // Reading back opens a second tab and selects it. The saved name and the unchanged Threat
    // Value show that the file holds what was saved.
    window.openAction()->trigger();
    QCOMPARE(window.rosterCount(), 2);
    QCOMPARE(window.rosterTabs()->tabText(1), QStringLiteral("Saved In Place(AC-CL)"));
    QCOMPARE(window.rosterTabs()->currentIndex(), 1);
    QCOMPARE(window.infoPanel()->total(QStringLiteral("Threat Value")), QStringLiteral("888/900"));
}

void MainWindowTest::failedSaveKeepsTheOldFile()
{
    QTemporaryDir folder;
    MainWindowHarness harness;
    QVERIFY(harness.start());
    harness.openFixture(legalRoster);
    MainWindow& window = *harness.window;
    const QString kept = folder.filePath(QStringLiteral("kept.vhr"));
    QVERIFY(QFile::copy(AppTestSupport::fixturePath(legalRoster), kept));
    const QByteArray before = fileBytes(kept);

    // A file name whose folder does not exist cannot be written.
    harness.prompts.inputs.enqueue(QStringLiteral("Changed"));
    window.infoPanel()->renameRoster();
    // The document's file name is pointed into a folder that does not exist, so Save tries to
    // write there.
    window.currentDocument()->setFileName(folder.filePath(QStringLiteral("missing/kept.vhr")));
    window.saveAction()->trigger();
    // Two entries: the rename question and the save failure.
    QCOMPARE(harness.prompts.log.size(), 2);
    QVERIFY(harness.prompts.log.last().startsWith(QStringLiteral("Save failed")));
    // After the failure the document stays modified, so the changes are not marked as saved.
    QVERIFY(window.currentDocument()->isModified());
    // The copied file next to the failed target is byte-for-byte unchanged.
    QCOMPARE(fileBytes(kept), before);
}

void MainWindowTest::copiedLinkOpensFromUrlAsTheSelectedTab()
{
    MainWindowHarness harness;
    QVERIFY(harness.start());
    harness.openFixture(legalRoster);
    harness.openFixture(QStringLiteral("e2e/army-command-none/roster.vhr"));
    MainWindow& window = *harness.window;
    // The first of the two rosters is selected, so the copied link must be that roster's link.
    window.rosterTabs()->setCurrentIndex(0);
    QCOMPARE(window.currentDocument(), window.document(0));

    window.copyLinkAction()->trigger();
    // Copying the link tells the user through an information prompt.
    QCOMPARE(harness.prompts.log, QStringList{QStringLiteral("The roster URL was copied to clipboard")});
    const QString link = QGuiApplication::clipboard()->text();
    QVERIFY(link.startsWith(QStringLiteral("vornhald://roster$")));

    // Pasted text comes with blanks and line breaks around it.
    harness.prompts.inputs.enqueue(QStringLiteral("  \r\n") + link + QStringLiteral("\r\n "));
    window.fromUrlAction()->trigger();
    QCOMPARE(harness.prompts.log.last(), QStringLiteral("Enter URL"));
    // The linked roster becomes a third tab and is selected. It has no file name because it was
    // not read from a file.
    QCOMPARE(window.rosterCount(), 3);
    QCOMPARE(window.rosterTabs()->currentIndex(), 2);
    QCOMPARE(window.currentDocument(), window.document(2));
    QCOMPARE(window.rosterTabs()->tabText(2), QStringLiteral("New Roster(AC-CL)"));
    QCOMPARE(window.infoPanel()->total(QStringLiteral("Threat Value")), QStringLiteral("888/900"));
    QVERIFY(window.currentDocument()->fileName().isEmpty());
}

void MainWindowTest::fromUrlWithoutALinkSaysSo()
{
    MainWindowHarness harness;
    QVERIFY(harness.start());
    harness.prompts.inputs.enqueue(QStringLiteral("no link here"));
    harness.window->fromUrlAction()->trigger();
    // Two entries: the "Enter URL" question and the error, which quotes the text that was entered.
    QCOMPARE(harness.prompts.log.size(), 2);
    QVERIFY(harness.prompts.log.last().startsWith(QStringLiteral("Unable to open file no link here")));
    QCOMPARE(harness.window->rosterCount(), 0);

    // Cancel does nothing.
    harness.prompts.log.clear();
    // nullopt stands for the user cancelling the input dialog. Only the question is then logged,
    // and no error follows.
    harness.prompts.inputs.enqueue(std::nullopt);
    harness.window->fromUrlAction()->trigger();
    QCOMPARE(harness.prompts.log.size(), 1);
}

void MainWindowTest::fromUrlRefusesAHugePasteByItsLength_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("message");
    const QString link = QStringLiteral("vornhald://roster$rs=");
    QTest::newRow("a link longer than links are")
        << link + QString(300000, QLatin1Char('x'))
        << QStringLiteral("Unable to open file ") + link + QString(179, QLatin1Char('x')) + QChar(0x2026) +
               QStringLiteral(
                   "\nThe roster link is 300021 bytes long; a roster link holds at most 69632 bytes.");
    QTest::newRow("a text longer than paths are")
        << QString(300000, QLatin1Char('x'))
        << QStringLiteral("Unable to open file ") + QString(200, QLatin1Char('x')) + QChar(0x2026) +
               QStringLiteral(
                   "\nThe text is 300000 bytes long, longer than any file path (at most 4095 bytes), "
                   "and holds no roster link.");
}

// A paste of 300,000 characters is refused at once for its length, and the message quotes its start.
void MainWindowTest::fromUrlRefusesAHugePasteByItsLength()
{
    // Each row expects exactly the question and the one refusal, and no roster may open.
    QFETCH(QString, pasted);
    QFETCH(QString, message);
    MainWindowHarness harness;
    QVERIFY(harness.start());
    harness.prompts.inputs.enqueue(pasted);
    harness.window->fromUrlAction()->trigger();
    QCOMPARE(harness.prompts.log, (QStringList{QStringLiteral("Enter URL"), message}));
    QCOMPARE(harness.window->rosterCount(), 0);
}

void MainWindowTest::kitbagPreferenceIsAppliedAtStart()
{
    MainWindowHarness harness;
    // The value is set before start() because start() loads the preferences from the store. A
    // value set after start() would not be read.
    harness.store.setValue(QStringLiteral("UseKB5"), 1);
    QVERIFY(harness.start());
    QCOMPARE(harness.window->dataFilesLabel()->text(), QStringLiteral("Using Kitbag 5 Threat Values"));
    // Kitbag mode also switches the data path the reader uses to one that contains "xml_kb5".
    QVERIFY(harness.window->gameData().reader().GetDataPath().find("xml_kb5") != std::string::npos);
}

namespace {

// Notes whether the busy cursor was on whenever the player was asked something.
class CursorWatchingPrompts : public ScriptedPrompts {
public:
    // Each override notes the cursor state and then answers as the scripted prompts do, so the
    // script drives the answers unchanged.
    void information(const QString& text) override
    {
        note();
        ScriptedPrompts::information(text);
    }
    bool confirmOkCancel(const QString& text) override
    {
        note();
        return ScriptedPrompts::confirmOkCancel(text);
    }
    std::optional<QString> inputLongText(const QString& caption, const QString& prompt,
                                         const QString& value) override
    {
        note();
        return ScriptedPrompts::inputLongText(caption, prompt, value);
    }
    QString openFileName(const QString& caption, const QString& folder, const QString& filter) override
    {
        note();
        return ScriptedPrompts::openFileName(caption, folder, filter);
    }
    QString saveFileName(const QString& caption, const QString& proposedPath, const QString& filter) override
    {
        note();
        return ScriptedPrompts::saveFileName(caption, proposedPath, filter);
    }

    // Counts the prompts shown while an override cursor was active; the case expects zero.
    int askedWhileBusy = 0;
    // Counts every prompt, so the case can check that each expected prompt was reached.
    int asked = 0;

private:
    // Any application override cursor counts as busy at the moment a prompt is shown.
    void note()
    {
        ++asked;
        if (QGuiApplication::overrideCursor())
            ++askedWhileBusy;
    }
};

} // namespace

// Nine prompts are expected. The broken open gives a dialog and an error (2), the good open a
// dialog (1), the bad link an input and an error (2), the Save As into a missing folder a dialog
// and a failure (2), and the Save As over an existing file a dialog and the overwrite question
// (2).
void MainWindowTest::busyCursorIsNeverOnWhileTheUserIsAsked()
{
    QTemporaryDir folder;
    MainWindowHarness harness;
    QVERIFY(harness.start());
    QtPlatform platform;
    // The platform is a local, so it is cleared below before the local goes out of scope.
    SetPlatform(&platform);
    CursorWatchingPrompts prompts;
    MainWindow& window = *harness.window;

    prompts.fileNames.enqueue(AppTestSupport::fixturePath(QStringLiteral("files/broken-unclosed.vhr")));
    window.openAction()->trigger();
    prompts.fileNames.enqueue(AppTestSupport::fixturePath(legalRoster));
    window.openAction()->trigger();
    prompts.inputs.enqueue(QStringLiteral("not a link"));
    window.fromUrlAction()->trigger();
    prompts.fileNames.enqueue(folder.filePath(QStringLiteral("missing/army.vhr")));
    window.saveAsAction()->trigger();
    const QString existing = folder.filePath(QStringLiteral("army.vhr"));
    QVERIFY(QFile::copy(AppTestSupport::fixturePath(legalRoster), existing));
    prompts.fileNames.enqueue(existing);
    prompts.answers.enqueue(true);
    window.saveAsAction()->trigger();
    SetPlatform(nullptr);

    QCOMPARE(prompts.asked, 9);
    QCOMPARE(prompts.askedWhileBusy, 0);
    // No override cursor may be left on after all the steps.
    QVERIFY(!QGuiApplication::overrideCursor());
    QVERIFY(prompts.unanswered.isEmpty());
}

// Whether each caption line of a header section shows whole in it, with the style's margins.
bool captionsFit(QHeaderView* header, int section)
{
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const QStringList lines =
        header->model()->headerData(section, header->orientation()).toString().split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        if (header->fontMetrics().horizontalAdvance(line) + 2 * margin > header->sectionSize(section))
            return false;
    }
    return true;
}

void MainWindowTest::gridAndWeaponsTableShowTheirTextsWhole()
{
    MainWindowHarness harness;
    QVERIFY(harness.start(AppTestSupport::fixturePath(legalRoster)));
    MainWindow& window = *harness.window;
    window.resize(1280, 800);
    // Waiting until the window is exposed makes the column widths below the ones actually laid
    // out.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    RosterDocument* document = window.currentDocument();
    // A numbered army commander: number, leader and commander signs and TV share the first column.
    const QString commandGroup = QString::fromStdString(document->roster().combatGroups[0].id);
    // Gives the first unit of the first combat group the number 12, which must then show as "#12".
    document->setUnitNumber(commandGroup, 0, QStringLiteral("12"));
    RosterGrid* grid = window.rosterGrid();
    QTableView* view = grid->view();
    RosterGridModel* model = grid->model();
    // Lets the grid take in the change and lay itself out before the widths are measured.
    QApplication::processEvents();

    for (int column = 0; column < model->columnCount(); ++column)
        QVERIFY2(captionsFit(view->horizontalHeader(), column), qPrintable(QString::number(column)));
    // picture is extra width for a picture drawn in the cell beside the text, set only for the
    // Skills column.
    struct Column {
        RosterGridColumnKey key;
        int picture;
    };
    const Column wholeColumns[] = {{RosterGridColumnKey::CmdTV, 0},
                                   {RosterGridColumnKey::Skills, kUnitPictureSize},
                                   {RosterGridColumnKey::Size, 0},
                                   {RosterGridColumnKey::Armor, 0}};
    const QFontMetrics metrics = view->fontMetrics();
    // Row 1, column 0 is the commander's row. Its text is split at commas and line breaks, and
    // must contain the number, "L", "AC" and the unit's TV.
    const QString commanderRow = model->index(1, 0).data().toString();
    for (const QString& item : {QStringLiteral("#12"), QStringLiteral("L"), QStringLiteral("AC"),
                                QString::number(document->roster().combatGroups[0].GetUnitTV(
                                    &document->roster().combatGroups[0].units[0]))})
        QVERIFY2(commanderRow.split(QRegularExpression(QStringLiteral("[,\\n]"))).contains(item),
                 qPrintable(commanderRow));
    // Group rows are skipped; only unit rows are measured.
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, 0).data(RosterGridModel::IsGroupRole).toBool())
            continue;
        for (int column = 0; column < model->columnCount(); ++column) {
            for (const Column& whole : wholeColumns) {
                // keyAt maps a view column to its key, so only the four columns listed are
                // checked, wherever they sit.
                if (model->columns().keyAt(column) != static_cast<int>(whole.key))
                    continue;
                for (const QString& line :
                     model->index(row, column).data(RosterGridModel::LinesRole).toStringList())
                    QVERIFY2(metrics.horizontalAdvance(line) + 3 + whole.picture <= view->columnWidth(column),
                             qPrintable(QStringLiteral("row %1: %2").arg(row).arg(line)));
            }
        }
    }

    // Selecting the commander's row fills the options panel's weapons table.
    grid->view()->selectRow(1);
    QTableWidget* weapons = window.optionsPanel()->weaponsTable();
    QVERIFY(weapons->rowCount() > 0);
    QHeaderView* header = weapons->horizontalHeader();
    QApplication::processEvents();
    // The table must fit its viewport without horizontal scrolling, and each section must end
    // inside the viewport.
    QVERIFY(!weapons->horizontalScrollBar()->isVisible());
    // Names and traits are free texts that the row's hint shows whole; the short values show in their cells.
    const int cellMargins =
        2 * (weapons->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, weapons) + 1);
    for (int column = 0; column < weapons->columnCount(); ++column) {
        QVERIFY2(captionsFit(header, column), qPrintable(weapons->horizontalHeaderItem(column)->text()));
        QVERIFY(header->sectionViewportPosition(column) + header->sectionSize(column) <=
                weapons->viewport()->width());
        if (column == 0 || column == 6)
            continue;
        for (int row = 0; row < weapons->rowCount(); ++row) {
            const QString cell = weapons->item(row, column)->text();
            QVERIFY2(weapons->fontMetrics().horizontalAdvance(cell) + cellMargins <=
                         header->sectionSize(column),
                     qPrintable(cell));
        }
    }
}

// The three ways a roster can be opened, each expected to report the missing data set once.
void MainWindowTest::withoutADataSetOpeningSaysSoOnce_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("File > Open Roster") << "file";
    QTest::newRow("From URL") << "link";
    QTest::newRow("the command line") << "argument";
}

void MainWindowTest::withoutADataSetOpeningSaysSoOnce()
{
    QFETCH(QString, how);
    const QString roster = AppTestSupport::fixturePath(legalRoster);
    QString link;
    // The link is made by a window that has the data set, so only the second window lacks one.
    if (how == QLatin1String("link")) {
        MainWindowHarness source;
        QVERIFY(source.start(roster));
        source.prompts.log.clear();
        source.window->copyLinkAction()->trigger();
        link = QGuiApplication::clipboard()->text();
    }

    MainWindowHarness harness;
    // Clearing the data root before start() gives the window no data set.
    harness.dataRoot.clear();
    QVERIFY(harness.start(how == QLatin1String("argument") ? roster : QString()));
    QString failure = QStringLiteral("Unable to open file ") + roster;
    // A failure from File > Open is headed "Open failed". The argument case keeps the default
    // heading, which quotes the path.
    if (how == QLatin1String("file")) {
        harness.openFixture(legalRoster);
        failure = QStringLiteral("Open failed");
    } else if (how == QLatin1String("link")) {
        harness.prompts.inputs.enqueue(link);
        harness.window->fromUrlAction()->trigger();
        // Drops the "Enter URL" question so that only the error is compared.
        harness.prompts.log.removeFirst();
        failure = QStringLiteral("Unable to open file ") + link;
    }
    // Exactly one entry, so the missing data set is reported once, with its reason on a second
    // line.
    QCOMPARE(
        harness.prompts.log,
        QStringList{failure + QStringLiteral("\nNo game data set was found, so no roster can be read.")});
    QCOMPARE(harness.window->rosterCount(), 0);
}

void MainWindowTest::namesShowAsTyped()
{
    MainWindowHarness harness;
    QVERIFY(harness.start());
    harness.openFixture(legalRoster);
    MainWindow& window = *harness.window;
    // An '&' in a name tests that the text is shown as typed and not read as a mnemonic marker.
    harness.prompts.inputs.enqueue(QStringLiteral("Salt & Steel"));
    window.infoPanel()->renameRoster();
    QCOMPARE(shownText(window.rosterTabs(), 0), QStringLiteral("Salt & Steel(AC-CL)"));
    // The info panel's box title begins with the name followed by a space.
    QVERIFY(shownText(window.infoPanel()->rosterBox()).startsWith(QStringLiteral("Salt & Steel ")));

    // The tabs made anew show it the same.
    window.updateViews(-1);
    QCOMPARE(shownText(window.rosterTabs(), 0), QStringLiteral("Salt & Steel(AC-CL)"));
    // The stored name keeps its single '&' as well, so nothing was doubled on the way in.
    QCOMPARE(window.currentDocument()->roster().name, std::string("Salt & Steel"));
}

// Creates the application object and runs every private slot. The moc include is needed because
// the Q_OBJECT classes are declared in this .cpp file.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
