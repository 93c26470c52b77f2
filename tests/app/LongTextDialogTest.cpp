/*
 * Drives LongTextDialog in two ways: directly, through prepare, show, editor and text, and through
 * the blocking ask call, whose modal dialog is answered by a handler registered with
 * AppTestSupport::whenModalShown before the call. The handler finds the editor and the buttons by
 * object name, so textEdit, okButton, cancelButton and promptLabel are names the dialog must keep.
 * Data-driven cases check CR LF line breaks and Cancel. Other cases check the prompt label, a huge
 * paste, QtPrompts opening this dialog, ScriptedPrompts answering the same call without a dialog,
 * and a screenshot.
 */
#include "shell/LongTextDialog.h"

#include "AppTestSupport.h"
#include "ScriptedPrompts.h"
#include "shell/QtPrompts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

// The long-text input: OK gives the whole text with CR LF line breaks, Cancel and the window's close box
// give nothing.
class LongTextDialogTest : public QObject {
    Q_OBJECT
private slots:
    void answers_data();
    void answers();
    void closingTheWindowCancels();
    void aHugePasteArrivesWholeAndTakesAKey();
    void promptIsShownOnlyWhenGiven();
    void applicationPromptsUseIt();
    void scriptedPromptsAnswerLongInput();
    void looksLikeADialog();
};

namespace {

// Chooses which button the answers handler presses. It is kept in the data table as an int and
// compared as one.
enum class Close { Ok, Cancel };

} // namespace

void LongTextDialogTest::answers_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("close");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("result");

    QTest::newRow("OK on an empty editor gives the empty text") << ""
                                                                << "" << int(Close::Ok) << true << "";
    QTest::newRow("OK on an unchanged editor gives the text as it was")
        << "vornhald://roster$abc"
        << "" << int(Close::Ok) << true << "vornhald://roster$abc";
    // Each LF typed comes back as CR LF, for example "first\nsecond" becomes "first\r\nsecond",
    // one CR LF per break.
    QTest::newRow("typed lines come back joined by CR LF")
        << ""
        << "first\nsecond\nthird" << int(Close::Ok) << true << "first\r\nsecond\r\nthird";
    // A start text that already has CR LF comes back unchanged, not doubled into CR CR LF.
    QTest::newRow("CR LF in the start text stays CR LF") << "a\r\nb"
                                                         << "" << int(Close::Ok) << true << "a\r\nb";
    QTest::newRow("Cancel gives nothing") << "keep"
                                          << "changed" << int(Close::Cancel) << false << "";
}

void LongTextDialogTest::answers()
{
    QFETCH(QString, start);
    QFETCH(QString, typed);
    QFETCH(int, close);
    QFETCH(bool, accepted);
    QFETCH(QString, result);

    AppTestSupport::whenModalShown([typed, close](QWidget* shown) {
        auto* editor = shown->findChild<QPlainTextEdit*>(QStringLiteral("textEdit"));
        // An empty typed value leaves the start text in the editor, which the unchanged-editor
        // rows rely on.
        if (!typed.isEmpty())
            editor->setPlainText(typed);
        // The handler picks the button by object name, so the Cancel row also checks that
        // cancelButton exists.
        const char* button = close == int(Close::Ok) ? "okButton" : "cancelButton";
        shown->findChild<QPushButton*>(QLatin1String(button))->click();
    });
    const std::optional<QString> answer =
        LongTextDialog::ask(nullptr, QStringLiteral("Enter URL"), QString(), start);
    QCOMPARE(answer.has_value(), accepted);
    // Rows answered with Cancel expect no value at all, so result is compared only when the dialog
    // was accepted.
    if (accepted)
        QCOMPARE(*answer, result);
}

void LongTextDialogTest::closingTheWindowCancels()
{
    AppTestSupport::whenModalShown([](QWidget* shown) { shown->close(); });
    QVERIFY(!LongTextDialog::ask(nullptr, QStringLiteral("Enter URL"), QString(), QStringLiteral("x")));
}

// A pasted 300,000 characters without a blank, as a link is, arrive whole and take a key after them (the
// time it takes is measured by a benchmark of the main window's).
void LongTextDialogTest::aHugePasteArrivesWholeAndTakesAKey()
{
    // The prefix has 18 characters and is followed by 300000 x's, giving 300018 characters with no
    // space where the editor could wrap.
    const QString paste = QStringLiteral("vornhald://roster$") + QString(300000, QLatin1Char('x'));
    LongTextDialog dialog;
    dialog.prepare(QStringLiteral("Enter URL"), QString(), QString());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The text goes through the system clipboard and paste, as a user's would, rather than through
    // setPlainText.
    QGuiApplication::clipboard()->setText(paste);
    dialog.editor()->paste();
    // Ctrl+Home moves the cursor to the very start, so the typed a must land before the whole
    // pasted text.
    QTest::keyClick(dialog.editor(), Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(dialog.editor(), Qt::Key_A);
    QCOMPARE(dialog.text(), QLatin1Char('a') + paste);
}

void LongTextDialogTest::promptIsShownOnlyWhenGiven()
{
    LongTextDialog dialog;
    // An empty prompt keeps the label hidden. The third argument fills the editor with its
    // starting text.
    dialog.prepare(QStringLiteral("Enter URL"), QString(), QStringLiteral("text"));
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Enter URL"));
    auto* prompt = dialog.findChild<QLabel*>(QStringLiteral("promptLabel"));
    QVERIFY(!prompt->isVisible());
    // A second prepare on the same dialog shows the label with the new prompt and replaces the
    // earlier text with the empty one given here.
    dialog.prepare(QStringLiteral("Notes"), QStringLiteral("Paste the text"), QString());
    QVERIFY(prompt->isVisible());
    QCOMPARE(prompt->text(), QStringLiteral("Paste the text"));
    QCOMPARE(dialog.text(), QString());
}

void LongTextDialogTest::applicationPromptsUseIt()
{
    QtPrompts applicationPrompts;
    AppTestSupport::whenModalShown([](QWidget* shown) {
        // QtPrompts must open a LongTextDialog for inputLongText; the LF typed into it then comes
        // back as CR LF through the application's prompts.
        QVERIFY(qobject_cast<LongTextDialog*>(shown));
        QCOMPARE(shown->windowTitle(), QStringLiteral("Enter URL"));
        shown->findChild<QPlainTextEdit*>(QStringLiteral("textEdit"))->setPlainText(QStringLiteral("a\nb"));
        shown->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    });
    QCOMPARE(applicationPrompts.inputLongText(QStringLiteral("Enter URL"), QString(), QString()),
             std::optional<QString>(QStringLiteral("a\r\nb")));
}

void LongTextDialogTest::scriptedPromptsAnswerLongInput()
{
    ScriptedPrompts scripted;
    // The queue answers in order: first the text, then nullopt, which the second call must return
    // as no answer.
    scripted.inputs.enqueue(QStringLiteral("link"));
    scripted.inputs.enqueue(std::nullopt);
    // prompts() is expected to reach the scripted object made above while it lives, so no dialog
    // opens here.
    QCOMPARE(prompts().inputLongText(QStringLiteral("Enter URL"), QString(), QString()),
             std::optional<QString>(QStringLiteral("link")));
    QVERIFY(!prompts().inputLongText(QStringLiteral("Enter URL"), QString(), QString()));
    // Each long-text question is logged by its title, once per call.
    QCOMPARE(scripted.log, QStringList({QStringLiteral("Enter URL"), QStringLiteral("Enter URL")}));
}

void LongTextDialogTest::looksLikeADialog()
{
    LongTextDialog dialog;
    dialog.prepare(QStringLiteral("Enter URL"), QString(),
                   QStringLiteral("[vh]vornhald://roster$1$Iron%20Vanguard$AC$...[/vh]"));
    // Only checks that a PNG could be made of the prepared dialog; its look is not compared.
    QVERIFY(!AppTestSupport::grabToPng(&dialog, QStringLiteral("LongTextDialog")).isEmpty());
}

QTEST_MAIN(LongTextDialogTest)
#include "LongTextDialogTest.moc"
