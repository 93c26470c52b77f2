/*
 * Checks the forum export dialog against texts made directly by the file handler. initTestCase
 * loads one fixture roster into a member that every test shares, and forumText renders the
 * expected text under the same caption the dialog is given. Tests drive the dialog in two ways: by
 * prepare plus direct access to its named child widgets, or by execute with a callback registered
 * beforehand through whenModalShown that clicks its buttons while it is up. Clipboard tests put
 * known contents on the clipboard first, so that text left over from earlier cannot make them
 * pass.
 */
#include "shell/ForumExportDialog.h"

#include "AppTestSupport.h"
#include "files/VHFileHandler.h"
#include "model/Roster.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

// The forum export dialog over a roster of the bundled data set: each flavour shows the file handler's
// forum text, the copy button copies what the editor holds.
class ForumExportDialogTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void eachFlavourShowsItsForumText_data();
    void eachFlavourShowsItsForumText();
    void captionsAndTexts();
    void theFlavourLastsBetweenShowings();
    void copyButtonCopiesTheEditedText();
    void closeCopiesNothing();
    void withoutARosterTheLastTextStays();
    void linkFlavoursOfARosterNoLinkHoldsShowWhyAndCopyNothing();
    void looksLikeADialog();

private:
    // Takes a ForumFormat value as an int, not a combo index, so that it can be fed straight from
    // the data column or a literal code.
    static QString forumText(const Roster& roster, int formatCode);

    // Loaded once in initTestCase and never changed; a test that needs a changed roster copies it
    // first.
    Roster roster;
    VHExportEnvironment environment;
};

void ForumExportDialogTest::initTestCase()
{
    // Without the fixture every later comparison would be meaningless, so the whole case stops
    // here.
    QVERIFY(AppTestSupport::loadFixtureRoster(QStringLiteral("e2e/legal-ac-cl/roster.vhr"), roster));
    // Must match the caption forumText uses, or the dialog's text and the expected text would
    // differ in their created-with line.
    environment.caption = "Vornhald V0.54";
}

QString ForumExportDialogTest::forumText(const Roster& roster, int formatCode)
{
    // A handler built with an empty path is enough to render text from a roster held in memory.
    VHFileHandler handler{std::string()};
    VHExportEnvironment environment;
    environment.caption = "Vornhald V0.54";
    handler.SetExportEnvironment(environment);
    return QString::fromStdString(handler.ExportForumText(&roster, static_cast<ForumFormat>(formatCode)))
        .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

void ForumExportDialogTest::eachFlavourShowsItsForumText_data()
{
    QTest::addColumn<int>("flavour");
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("formatCode");

    // Turns the enum into the int the data column holds, so rows name formats rather than bare
    // numbers.
    const auto code = [](ForumFormat format) { return static_cast<int>(format); };
    QTest::newRow("compact BBCode") << 0 << "QX4Forum BBCode (Compact)" << code(ForumFormat::ForumCompact);
    QTest::newRow("full BBCode") << 1 << "QX4Forum BBCode (Full)" << code(ForumFormat::ForumFull);
    QTest::newRow("link in BBCode") << 2 << "QX4Forum Vornhald URL Link" << code(ForumFormat::LinkBBCode);
    QTest::newRow("generic phpBB") << 3 << "Generic phpBB BBCode" << code(ForumFormat::GenericPhpBB);
    QTest::newRow("link as URL") << 4 << "Generic Vornhald URL" << code(ForumFormat::LinkUrl);
    QTest::newRow("text only") << 5 << "Text only" << code(ForumFormat::PlainText);
}

void ForumExportDialogTest::eachFlavourShowsItsForumText()
{
    QFETCH(int, flavour);
    QFETCH(QString, item);
    QFETCH(int, formatCode);

    // Pins the index-to-format mapping the other tests rely on when they pass a raw code to
    // forumText.
    QCOMPARE(static_cast<int>(ForumExportDialog::format(flavour)), formatCode);
    ForumExportDialog dialog;
    auto* flavours = dialog.findChild<QComboBox*>(QStringLiteral("flavourCombo"));
    QCOMPARE(flavours->count(), 6);
    QCOMPARE(flavours->itemText(flavour), item);
    // The flavour is chosen after prepare so that the switch itself has to re-render the text.
    dialog.prepare(&roster, environment);
    flavours->setCurrentIndex(flavour);
    const QString shown = dialog.findChild<QPlainTextEdit*>(QStringLiteral("textEdit"))->toPlainText();
    QCOMPARE(shown, forumText(roster, formatCode));
    QVERIFY(!shown.isEmpty());
    QVERIFY(!shown.contains(QLatin1Char('\r')));
    if (formatCode == static_cast<int>(ForumFormat::LinkBBCode))
        QVERIFY(shown.startsWith(QStringLiteral("[vh=\"roster$")));
    if (formatCode == static_cast<int>(ForumFormat::LinkUrl))
        QVERIFY(shown.startsWith(QStringLiteral("vornhald://roster$")));
    if (formatCode == static_cast<int>(ForumFormat::PlainText))
        QVERIFY(shown.contains(QStringLiteral("Created with Vornhald V0.54")));
}

void ForumExportDialogTest::captionsAndTexts()
{
    ForumExportDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Export to forum"));
    dialog.prepare(&roster, environment);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("BBCode export"));
    QCOMPARE(dialog.findChild<QPushButton*>(QStringLiteral("copyButton"))->text(),
             QStringLiteral("C&opy to clipboard"));
    QCOMPARE(dialog.findChild<QPushButton*>(QStringLiteral("closeButton"))->text(), QStringLiteral("&Close"));
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("hintLabel"))->text(),
             QStringLiteral("Hint: Select format, copy to clipboard, then paste into your forum post."));
}

void ForumExportDialogTest::theFlavourLastsBetweenShowings()
{
    ForumExportDialog dialog;
    auto* flavours = dialog.findChild<QComboBox*>(QStringLiteral("flavourCombo"));
    // Registered before execute, since the callback has to act while the dialog is shown modally.
    AppTestSupport::whenModalShown([flavours](QWidget* shown) {
        flavours->setCurrentIndex(5);
        shown->findChild<QPushButton*>(QStringLiteral("closeButton"))->click();
    });
    dialog.execute(roster, environment);

    AppTestSupport::whenModalShown(
        [](QWidget* shown) { shown->findChild<QPushButton*>(QStringLiteral("closeButton"))->click(); });
    dialog.execute(roster, environment);
    // The index chosen in the first showing is still there in the second, without the test setting
    // it again.
    QCOMPARE(flavours->currentIndex(), 5);
    // The test expects flavour 5 to show format code 0, so the second showing re-rendered the text
    // with the kept flavour.
    QCOMPARE(dialog.findChild<QPlainTextEdit*>(QStringLiteral("textEdit"))->toPlainText(),
             forumText(roster, 0));
}

void ForumExportDialogTest::copyButtonCopiesTheEditedText()
{
    // Cleared so that only the copy button can put the expected text on the clipboard.
    QApplication::clipboard()->clear();
    ForumExportDialog dialog;
    dialog.findChild<QComboBox*>(QStringLiteral("flavourCombo"))->setCurrentIndex(0);
    AppTestSupport::whenModalShown([](QWidget* shown) {
        auto* editor = shown->findChild<QPlainTextEdit*>(QStringLiteral("textEdit"));
        editor->moveCursor(QTextCursor::End);
        QTest::keyClicks(editor, QStringLiteral(" -- see you at the table"));
        shown->findChild<QPushButton*>(QStringLiteral("copyButton"))->click();
    });
    dialog.execute(roster, environment);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Flavour 0 is expected to render as format code 1; the typed words are appended, so the copy
    // takes the edited text, not a fresh render.
    QCOMPARE(QApplication::clipboard()->text(),
             forumText(roster, 1) + QStringLiteral(" -- see you at the table"));
}

void ForumExportDialogTest::closeCopiesNothing()
{
    QApplication::clipboard()->setText(QStringLiteral("before"));
    ForumExportDialog dialog;
    AppTestSupport::whenModalShown(
        [](QWidget* shown) { shown->findChild<QPushButton*>(QStringLiteral("closeButton"))->click(); });
    dialog.execute(roster, environment);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
}

void ForumExportDialogTest::withoutARosterTheLastTextStays()
{
    ForumExportDialog dialog;
    auto* editor = dialog.findChild<QPlainTextEdit*>(QStringLiteral("textEdit"));
    // A fresh dialog given no roster shows an empty editor.
    dialog.prepare(nullptr, environment);
    QCOMPARE(editor->toPlainText(), QString());

    auto* flavours = dialog.findChild<QComboBox*>(QStringLiteral("flavourCombo"));
    flavours->setCurrentIndex(0);
    dialog.prepare(&roster, environment);
    dialog.release();
    dialog.prepare(nullptr, environment);
    flavours->setCurrentIndex(5);
    QCOMPARE(editor->toPlainText(), forumText(roster, 1));
}

void ForumExportDialogTest::linkFlavoursOfARosterNoLinkHoldsShowWhyAndCopyNothing()
{
    Roster unlinkable = roster;
    // A TV limit too big for a link makes LinkFault non-empty; the reason text is read from the
    // handler so the dialog is compared with the same words.
    unlinkable.SetTVLimit(2000000);
    const QString reason = QString::fromStdString(VHFileHandler(std::string()).LinkFault(&unlinkable));
    QVERIFY(reason.startsWith(QStringLiteral("The TV limit 2000000 cannot be written into a roster link")));
    QApplication::clipboard()->setText(QStringLiteral("kept"));

    ForumExportDialog dialog;
    auto* flavours = dialog.findChild<QComboBox*>(QStringLiteral("flavourCombo"));
    auto* editor = dialog.findChild<QPlainTextEdit*>(QStringLiteral("textEdit"));
    auto* copyButton = dialog.findChild<QPushButton*>(QStringLiteral("copyButton"));
    flavours->setCurrentIndex(0);
    dialog.prepare(&unlinkable, environment);
    dialog.show();

    // Indices 2 and 4 are the two link flavours, as the data rows of eachFlavourShowsItsForumText
    // set out.
    for (const int linkFlavour : {2, 4}) {
        flavours->setCurrentIndex(linkFlavour);
        QCOMPARE(editor->toPlainText(), reason);
        QVERIFY(editor->isReadOnly());
        QVERIFY(!copyButton->isEnabled());
        // Called directly because the disabled button cannot be clicked; the dialog must neither
        // close nor copy.
        dialog.copyToClipboard();
        QVERIFY(dialog.isVisible());
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));
    }

    // The other flavours carry no link and copy as ever.
    flavours->setCurrentIndex(5);
    QCOMPARE(editor->toPlainText(), forumText(unlinkable, 0));
    QVERIFY(!editor->isReadOnly());
    QVERIFY(copyButton->isEnabled());
    copyButton->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(QApplication::clipboard()->text(), forumText(unlinkable, 0));
    // Lets go of the local roster before the dialog outlives this scope's use of it.
    dialog.release();
}

void ForumExportDialogTest::looksLikeADialog()
{
    ForumExportDialog dialog;
    dialog.prepare(&roster, environment);
    // A non-empty result from grabToPng is taken as proof that the dialog rendered.
    QVERIFY(!AppTestSupport::grabToPng(&dialog, QStringLiteral("ForumExportDialog")).isEmpty());
}

QTEST_MAIN(ForumExportDialogTest)
#include "ForumExportDialogTest.moc"
