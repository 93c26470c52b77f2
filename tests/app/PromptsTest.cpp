/*
 * Tests the application's prompts, whether Qt's real boxes or the scripted fake that stands in for
 * them. For the Qt prompts, each test first registers a callback with whenModalShown and then
 * makes the blocking prompt call. The callback inspects the box that opens and clicks, accepts or
 * rejects it, so the call returns with its answer for the test to check. ScriptedPrompts becomes
 * what prompts() returns while it exists and puts back the previous prompts when it goes. It hands
 * out its queued answers, inputs and file names in order and logs each prompt. With no application
 * prompts set, every question is answered no, nothing or empty.
 */
#include "AppTestSupport.h"
#include "ScriptedPrompts.h"
#include "shell/QtPrompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>

using AppTestSupport::whenModalShown;

// The prompts the application shows (Qt's boxes and dialogs, driven here) and the scripted fake the
// widget tests use.
class PromptsTest : public QObject {
    Q_OBJECT
private slots:
    void informationShowsTheText();
    void confirmations_data();
    void confirmations();
    void inputTextGivesTheTextOrNothing_data();
    void inputTextGivesTheTextOrNothing();
    void aBoxStaysOnTheScreenWhateverItsText_data();
    void aBoxStaysOnTheScreenWhateverItsText();
    void aNumberBoxTakesNoMoreThanItsDigits();
    void saveDialogLeavesTheOverwriteQuestionToTheCommand();
    void busyCursorIsSetAsideWhileABoxWaits();
    void scriptedPromptsRecordAndAnswerInOrder();
    void scriptedPromptsInstallAndRestore();
    void anUnscriptedQuestionFailsTheTest();
    void withoutTheApplicationsPromptsNothingIsConfirmedOrChosen();
};

void PromptsTest::informationShowsTheText()
{
    QtPrompts applicationPrompts;
    QString shownText;
    QString caption;
    // The callback only copies what it saw; the comparisons run after information returns, once
    // the box has been closed by the click.
    whenModalShown([&shownText, &caption](QWidget* shown) {
        auto* box = qobject_cast<QMessageBox*>(shown);
        QVERIFY(box);
        shownText = box->text();
        caption = box->windowTitle();
        box->button(QMessageBox::Ok)->click();
    });
    applicationPrompts.information(QStringLiteral("Save failed"));
    QCOMPARE(shownText, QStringLiteral("Save failed"));
    // The program's title, whatever the application object is called.
    QCOMPARE(caption, QStringLiteral("Vornhald"));
}

void PromptsTest::confirmations_data()
{
    // yesNo picks confirmYesNo over confirmOkCancel; button is the standard button to click,
    // stored as an int; answer is what the call must return.
    QTest::addColumn<bool>("yesNo");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("answer");

    QTest::newRow("Yes") << true << int(QMessageBox::Yes) << true;
    QTest::newRow("No") << true << int(QMessageBox::No) << false;
    QTest::newRow("OK") << false << int(QMessageBox::Ok) << true;
    QTest::newRow("Cancel") << false << int(QMessageBox::Cancel) << false;
}

void PromptsTest::confirmations()
{
    QFETCH(bool, yesNo);
    QFETCH(int, button);
    QFETCH(bool, answer);

    QtPrompts applicationPrompts;
    int buttonCount = 0;
    whenModalShown([button, &buttonCount](QWidget* shown) {
        auto* box = qobject_cast<QMessageBox*>(shown);
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QStringLiteral("Confirm"));
        QCOMPARE(box->text(), QStringLiteral("Overwrite?"));
        // The number of buttons is recorded so the test can check the box offers exactly its two
        // answers and nothing more.
        buttonCount = int(box->buttons().size());
        // The int column is turned back into a StandardButton to look up the button to click.
        box->button(QMessageBox::StandardButton(button))->click();
    });
    const QString question = QStringLiteral("Overwrite?");
    QCOMPARE(yesNo ? applicationPrompts.confirmYesNo(question) : applicationPrompts.confirmOkCancel(question),
             answer);
    QCOMPARE(buttonCount, 2);
}

void PromptsTest::inputTextGivesTheTextOrNothing_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("OK gives the text") << true;
    QTest::newRow("Cancel gives nothing") << false;
}

void PromptsTest::inputTextGivesTheTextOrNothing()
{
    QFETCH(bool, accept);

    QtPrompts applicationPrompts;
    whenModalShown([accept](QWidget* shown) {
        auto* dialog = qobject_cast<QInputDialog*>(shown);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Roster name"));
        QCOMPARE(dialog->labelText(), QStringLiteral("Enter name of the roster"));
        // The default passed to inputText must already be in the field; setTextValue then stands
        // in for the user typing another name.
        QCOMPARE(dialog->textValue(), QStringLiteral("New Roster"));
        dialog->setTextValue(QStringLiteral("Iron Vanguard"));
        accept ? dialog->accept() : dialog->reject();
    });
    const std::optional<QString> name = applicationPrompts.inputText(
        QStringLiteral("Roster name"), QStringLiteral("Enter name of the roster"),
        QStringLiteral("New Roster"));
    // Cancel gives no value at all, even though the field's text was changed before the dialog was
    // rejected.
    QCOMPARE(name.has_value(), accept);
    if (accept)
        QCOMPARE(*name, QStringLiteral("Iron Vanguard"));
}

void PromptsTest::aBoxStaysOnTheScreenWhateverItsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("question");
    QTest::addColumn<bool>("whole");

    QString dropped;
    // Builds 400 numbered lines, one per dropped option; the chop removes the last newline so the
    // text does not end in an empty line.
    for (int line = 1; line <= 400; ++line)
        dropped += QStringLiteral("Option \"Extra Armor %1\" is not allowed any more; dropped.\n").arg(line);
    dropped.chop(1);
    const QString paste(300000, QLatin1Char('x'));

    QTest::newRow("a short message shows whole") << QStringLiteral("Save failed") << false << true;
    QTest::newRow("a few lines show whole")
        << QStringLiteral("The army could not be built.\nThe field guide is missing.\nSo is its rule set.")
        << false << true;
    // Already shortened to 200 characters and an ellipsis, this text is short enough to be shown
    // whole, with no details.
    QTest::newRow("the start of a paste shows whole, wrapped")
        << QStringLiteral("Unable to open file ") + paste.left(200) + QChar(0x2026) +
               QStringLiteral(
                   "\nThe text is 300000 bytes long, longer than any file path (at most 4095 bytes), "
                   "and holds no roster link.")
        << false << true;
    // The rows from here on have whole = false: the box must shorten the text and put the full
    // text behind Show Details.
    QTest::newRow("300,000 characters in one line")
        << QStringLiteral("Unable to open file ") + paste << false << false;
    QTest::newRow("300,000 characters of words")
        << QStringLiteral("Ember ").repeated(50000).trimmed() << false << false;
    QTest::newRow("400 dropped options") << dropped << false << false;
    // The only question row: it goes through confirmYesNo, and the callback clicks No.
    QTest::newRow("a question quoting a megabyte")
        << QStringLiteral("Really remove '") + QString(1024 * 1024, QLatin1Char('n')) +
               QStringLiteral("' (FH) ?")
        << true << false;
}

// Whatever a message says, its box is no taller or wider than the screen, its buttons within reach: a long
// text shows its start and "…", with the whole text behind "Show Details...", which stays on the screen too.
void PromptsTest::aBoxStaysOnTheScreenWhateverItsText()
{
    QFETCH(QString, text);
    QFETCH(bool, question);
    QFETCH(bool, whole);

    QtPrompts applicationPrompts;
    // Set only when the callback reaches its end. A failed QVERIFY inside the callback leaves only
    // the callback, so this flag is what makes the test fail.
    bool checked = false;
    whenModalShown([&](QWidget* shown) {
        auto* box = qobject_cast<QMessageBox*>(shown);
        QVERIFY(box);
        // The scope guard clicks the answer however the callback is left, including by an early
        // return from a failed check. The box therefore always closes and the prompt call returns.
        const auto clickAnswer = qScopeGuard(
            [box, question] { box->button(question ? QMessageBox::No : QMessageBox::Ok)->click(); });
        // availableGeometry is the screen minus the areas the desktop keeps for itself, so the box
        // must fit in what a window can use.
        const QRect available = box->screen()->availableGeometry();
        const auto fitsTheScreen = [box, available] {
            QVERIFY2(box->frameGeometry().height() <= available.height(),
                     qPrintable(QStringLiteral("height %1").arg(box->frameGeometry().height())));
            QVERIFY2(box->frameGeometry().width() <= available.width(),
                     qPrintable(QStringLiteral("width %1").arg(box->frameGeometry().width())));
        };
        // Checked once as the box first shows, and again after Show Details has opened its larger
        // text area.
        fitsTheScreen();
        // Plain text, so characters in a message are never read as markup.
        QCOMPARE(box->textFormat(), Qt::PlainText);
        // No word is cut off at the box's edge: a long one wraps at invisible break opportunities.
        const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(label);
        const QFontMetrics metrics(label->font());
        // Words are split at whitespace and at U+200B, the zero-width space the box may insert.
        // Each piece must fit the label's width, so any cut made inside a long word leaves pieces
        // that fit.
        const QStringList words =
            box->text().split(QRegularExpression(QStringLiteral("[\\s\\x{200B}]")), Qt::SkipEmptyParts);
        for (const QString& word : words)
            QVERIFY2(metrics.horizontalAdvance(word) <= label->contentsRect().width(),
                     qPrintable(word.left(40)));
        // The zero-width spaces are taken out before comparing, so added break points do not count
        // as changes to the text.
        const QString shownText = box->text().remove(QChar(0x200B));
        if (whole) {
            QCOMPARE(shownText, text);
            QVERIFY(box->detailedText().isEmpty());
            checked = true;
            return;
        }
        // A shortened text ends in the ellipsis U+2026, holds more than the ellipsis alone, and
        // everything before it is the start of the original.
        QVERIFY(shownText.endsWith(QChar(0x2026)));
        QVERIFY(shownText.size() > 1);
        QVERIFY(text.startsWith(shownText.chopped(1)));
        // Only the first 1000 characters of the detailed text are compared with the start of the
        // original.
        QVERIFY(text.startsWith(box->detailedText().left(1000)));
        QAbstractButton* details = nullptr;
        // The Show Details button is the one in the box's button box with the action role; if
        // several have that role, the last is taken.
        const auto* buttons = box->findChild<QDialogButtonBox*>();
        for (QAbstractButton* button : buttons->buttons())
            if (buttons->buttonRole(button) == QDialogButtonBox::ActionRole)
                details = button;
        QVERIFY(details);
        details->click();
        fitsTheScreen();
        checked = true;
    });
    if (question)
        QVERIFY(!applicationPrompts.confirmYesNo(text));
    else
        applicationPrompts.information(text);
    QVERIFY(checked);
}

// A number box takes no more characters than its number can have, so a pasted megabyte cannot get in.
void PromptsTest::aNumberBoxTakesNoMoreThanItsDigits()
{
    QtPrompts applicationPrompts;
    // The clipboard holds a megabyte of nines for the paste inside the dialog.
    QGuiApplication::clipboard()->setText(QString(1024 * 1024, QLatin1Char('9')));
    whenModalShown([](QWidget* shown) {
        auto* dialog = qobject_cast<QInputDialog*>(shown);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Enter TV"));
        QCOMPARE(dialog->textValue(), QStringLiteral("750"));
        auto* field = dialog->findChild<QLineEdit*>();
        QVERIFY(field);
        field->selectAll();
        // The whole default "750" is selected, so the paste replaces it with as many nines as the
        // field lets in.
        field->paste();
        dialog->accept();
    });
    // With 7 as the digit count, the paste of a million nines is cut to seven: "9999999".
    QCOMPARE(applicationPrompts.inputNumber(QStringLiteral("Enter TV"), QStringLiteral("Please enter TV"),
                                            QStringLiteral("750"), 7),
             std::optional<QString>(QStringLiteral("9999999")));
}

void PromptsTest::saveDialogLeavesTheOverwriteQuestionToTheCommand()
{
    QtPrompts applicationPrompts;
    // Starts true, so the check fails if the callback never saw a file dialog.
    bool confirmsOverwrite = true;
    whenModalShown([&confirmsOverwrite](QWidget* shown) {
        auto* dialog = qobject_cast<QFileDialog*>(shown);
        QVERIFY(dialog);
        // The dialog must carry DontConfirmOverwrite, leaving the question of overwriting to the
        // command that saves.
        confirmsOverwrite = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
        dialog->reject();
    });
    // A rejected save dialog gives an empty file name.
    QCOMPARE(applicationPrompts.saveFileName(QStringLiteral("Save roster"), QString(),
                                             QStringLiteral("Roster files (*.vhr)")),
             QString());
    QVERIFY(!confirmsOverwrite);
}

void PromptsTest::busyCursorIsSetAsideWhileABoxWaits()
{
    QtPrompts applicationPrompts;
    // Two override cursors are stacked, with the wait cursor on top, to check that both come back
    // in order.
    QApplication::setOverrideCursor(Qt::BusyCursor);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool cursorWhileWaiting = true;
    whenModalShown([&cursorWhileWaiting](QWidget* shown) {
        // Records whether any override cursor was in force while the box waited for its answer.
        cursorWhileWaiting = QApplication::overrideCursor() != nullptr;
        qobject_cast<QMessageBox*>(shown)->button(QMessageBox::Yes)->click();
    });
    QVERIFY(applicationPrompts.confirmYesNo(QStringLiteral("Close?")));
    QVERIFY(!cursorWhileWaiting);
    // After the box, the stack is as it was: WaitCursor on top, BusyCursor under it, and nothing
    // once both are restored.
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QApplication::restoreOverrideCursor();
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::BusyCursor);
    QApplication::restoreOverrideCursor();
    QVERIFY(!QApplication::overrideCursor());
}

void PromptsTest::scriptedPromptsRecordAndAnswerInOrder()
{
    ScriptedPrompts scripted;
    // Answers are used in order: true for the confirmYesNo, false for the confirmOkCancel. The
    // information call uses none.
    scripted.answers << true << false;
    // Inputs are also used in order: "Alpha" for the first inputText, no value for the second.
    scripted.inputs << std::optional<QString>(QStringLiteral("Alpha")) << std::nullopt;
    scripted.fileNames << QStringLiteral("/tmp/a.vhr");

    prompts().information(QStringLiteral("Open failed"));
    QVERIFY(prompts().confirmYesNo(QStringLiteral("Close?")));
    QVERIFY(!prompts().confirmOkCancel(QStringLiteral("Overwrite?")));
    QCOMPARE(prompts().inputText(QStringLiteral("Roster name"), QStringLiteral("Enter name of the roster"),
                                 QStringLiteral("New Roster")),
             std::optional<QString>(QStringLiteral("Alpha")));
    QVERIFY(!prompts().inputText(QStringLiteral("Roster name"), QStringLiteral("Enter name"), QString()));
    QCOMPARE(prompts().openFileName(QStringLiteral("Open roster"), QStringLiteral("/tmp"),
                                    QStringLiteral("Roster files (*.vhr)")),
             QStringLiteral("/tmp/a.vhr"));

    // The log holds the message for information and confirmations, the label for inputText and the
    // title for openFileName, one entry per prompt in call order.
    QCOMPARE(scripted.log, QStringList({"Open failed", "Close?", "Overwrite?", "Enter name of the roster",
                                        "Enter name", "Open roster"}));
    // Only the file prompt records a filter.
    QCOMPARE(scripted.filters, QStringList{"Roster files (*.vhr)"});
    // Every queued answer was used, and no prompt went without one.
    QVERIFY(scripted.answers.isEmpty() && scripted.inputs.isEmpty() && scripted.fileNames.isEmpty());
    QVERIFY(scripted.unanswered.isEmpty());
}

void PromptsTest::scriptedPromptsInstallAndRestore()
{
    // Nested ScriptedPrompts behave like a stack: each installs itself, and on leaving its scope
    // it puts back what was there before it.
    Prompts* application = &prompts();
    {
        ScriptedPrompts outer;
        QCOMPARE(&prompts(), static_cast<Prompts*>(&outer));
        {
            ScriptedPrompts inner;
            QCOMPARE(&prompts(), static_cast<Prompts*>(&inner));
        }
        QCOMPARE(&prompts(), static_cast<Prompts*>(&outer));
    }
    QCOMPARE(&prompts(), application);
}

void PromptsTest::anUnscriptedQuestionFailsTheTest()
{
    ScriptedPrompts scripted;
    // The failure raised by the unscripted question is marked as expected, and Continue lets the
    // checks after it run.
    QEXPECT_FAIL("", "no answer was scripted", Continue);
    QVERIFY(!prompts().confirmYesNo(QStringLiteral("You have unsaved changes.")));
    // The unanswered question is recorded once, and it is logged like any other.
    QCOMPARE(scripted.unanswered.size(), 1);
    QCOMPARE(scripted.log, QStringList{QStringLiteral("You have unsaved changes.")});
}

void PromptsTest::withoutTheApplicationsPromptsNothingIsConfirmedOrChosen()
{
    // A widget test program starts as the program does, with Qt's boxes as the application's prompts.
    Prompts* application = &prompts();
    // A test program that has set nothing still has QtPrompts as its prompts.
    QVERIFY(dynamic_cast<QtPrompts*>(application));
    setApplicationPrompts(nullptr);
    // The guard puts the Qt prompts back however the test ends, so later tests get them again.
    const auto restore = qScopeGuard([application] { setApplicationPrompts(application); });

    // Without application prompts, information writes its text as a warning, which the test
    // expects.
    QTest::ignoreMessage(QtWarningMsg, "Save failed");
    prompts().information(QStringLiteral("Save failed"));
    // Every question here is answered no, no value or an empty file name, even when a default file
    // name is given.
    QVERIFY(!prompts().confirmYesNo(QStringLiteral("Close?")));
    QVERIFY(!prompts().confirmOkCancel(QStringLiteral("Overwrite?")));
    QVERIFY(!prompts().inputText(QStringLiteral("Roster name"), QStringLiteral("Enter name"), QString()));
    QVERIFY(
        !prompts().inputNumber(QStringLiteral("Enter TV"), QStringLiteral("Please enter TV"), QString(), 7));
    QVERIFY(!prompts().inputLongText(QStringLiteral("Enter URL"), QString(), QString()));
    QVERIFY(prompts().openFileName(QString(), QString(), QString()).isEmpty());
    QVERIFY(prompts().saveFileName(QString(), QStringLiteral("/tmp/a.vhr"), QString()).isEmpty());
}

QTEST_MAIN(PromptsTest)
#include "PromptsTest.moc"
