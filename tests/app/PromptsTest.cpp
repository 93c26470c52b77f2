#include "AppTestSupport.h"
#include "ScriptedPrompts.h"
#include "shell/QtPrompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QScopeGuard>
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
        buttonCount = int(box->buttons().size());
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
        QCOMPARE(dialog->textValue(), QStringLiteral("New Roster"));
        dialog->setTextValue(QStringLiteral("Iron Vanguard"));
        accept ? dialog->accept() : dialog->reject();
    });
    const std::optional<QString> name = applicationPrompts.inputText(
        QStringLiteral("Roster name"), QStringLiteral("Enter name of the roster"),
        QStringLiteral("New Roster"));
    QCOMPARE(name.has_value(), accept);
    if (accept)
        QCOMPARE(*name, QStringLiteral("Iron Vanguard"));
}

void PromptsTest::saveDialogLeavesTheOverwriteQuestionToTheCommand()
{
    QtPrompts applicationPrompts;
    bool confirmsOverwrite = true;
    whenModalShown([&confirmsOverwrite](QWidget* shown) {
        auto* dialog = qobject_cast<QFileDialog*>(shown);
        QVERIFY(dialog);
        confirmsOverwrite = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
        dialog->reject();
    });
    QCOMPARE(applicationPrompts.saveFileName(QStringLiteral("Save roster"), QString(),
                                             QStringLiteral("Roster files (*.vhr)")),
             QString());
    QVERIFY(!confirmsOverwrite);
}

void PromptsTest::busyCursorIsSetAsideWhileABoxWaits()
{
    QtPrompts applicationPrompts;
    QApplication::setOverrideCursor(Qt::BusyCursor);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool cursorWhileWaiting = true;
    whenModalShown([&cursorWhileWaiting](QWidget* shown) {
        cursorWhileWaiting = QApplication::overrideCursor() != nullptr;
        qobject_cast<QMessageBox*>(shown)->button(QMessageBox::Yes)->click();
    });
    QVERIFY(applicationPrompts.confirmYesNo(QStringLiteral("Close?")));
    QVERIFY(!cursorWhileWaiting);
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QApplication::restoreOverrideCursor();
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::BusyCursor);
    QApplication::restoreOverrideCursor();
    QVERIFY(!QApplication::overrideCursor());
}

void PromptsTest::scriptedPromptsRecordAndAnswerInOrder()
{
    ScriptedPrompts scripted;
    scripted.answers << true << false;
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

    QCOMPARE(scripted.log, QStringList({"Open failed", "Close?", "Overwrite?", "Enter name of the roster",
                                        "Enter name", "Open roster"}));
    QCOMPARE(scripted.filters, QStringList{"Roster files (*.vhr)"});
    QVERIFY(scripted.answers.isEmpty() && scripted.inputs.isEmpty() && scripted.fileNames.isEmpty());
    QVERIFY(scripted.unanswered.isEmpty());
}

void PromptsTest::scriptedPromptsInstallAndRestore()
{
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
    QEXPECT_FAIL("", "no answer was scripted", Continue);
    QVERIFY(!prompts().confirmYesNo(QStringLiteral("You have unsaved changes.")));
    QCOMPARE(scripted.unanswered.size(), 1);
    QCOMPARE(scripted.log, QStringList{QStringLiteral("You have unsaved changes.")});
}

void PromptsTest::withoutTheApplicationsPromptsNothingIsConfirmedOrChosen()
{
    // A widget test program starts as the program does, with Qt's boxes as the application's prompts.
    Prompts* application = &prompts();
    QVERIFY(dynamic_cast<QtPrompts*>(application));
    setApplicationPrompts(nullptr);
    const auto restore = qScopeGuard([application] { setApplicationPrompts(application); });

    QTest::ignoreMessage(QtWarningMsg, "Save failed");
    prompts().information(QStringLiteral("Save failed"));
    QVERIFY(!prompts().confirmYesNo(QStringLiteral("Close?")));
    QVERIFY(!prompts().confirmOkCancel(QStringLiteral("Overwrite?")));
    QVERIFY(!prompts().inputText(QStringLiteral("Roster name"), QStringLiteral("Enter name"), QString()));
    QVERIFY(!prompts().inputLongText(QStringLiteral("Enter URL"), QString(), QString()));
    QVERIFY(prompts().openFileName(QString(), QString(), QString()).isEmpty());
    QVERIFY(prompts().saveFileName(QString(), QStringLiteral("/tmp/a.vhr"), QString()).isEmpty());
}

QTEST_MAIN(PromptsTest)
#include "PromptsTest.moc"
