// A paste with nothing on the clipboard does nothing in any text field of the program, by key and by the
// Paste entry of a context menu; a paste with text still pastes. An empty QMimeData is what the X11
// clipboard hands out once the program that copied has closed.

#include "MainWindowHarness.h"
#include "data/VHXMLTranslator.h"
#include "model/Roster.h"
#include "shell/Application.h"
#include "shell/LongTextDialog.h"
#include "shell/QtPrompts.h"
#include "shell/RosterPropertiesDialog.h"
#include "shell/SettingsDialog.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QtTest>
#include <functional>

namespace {

// Gives the clipboard a new QMimeData holding no format; the clipboard takes ownership of it, so
// nothing here deletes it.
void emptyTheClipboard()
{
    QGuiApplication::clipboard()->setMimeData(new QMimeData);
}

// Replaces whatever the clipboard held with plain text, so the next paste inserts exactly this
// text.
void copy(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

// The field must be a QLineEdit, a QPlainTextEdit or a QTextEdit, as textFields gives; the last
// cast assumes the third.
QString textOf(QWidget* field)
{
    if (auto* lineEdit = qobject_cast<QLineEdit*>(field))
        return lineEdit->text();
    if (auto* plainEdit = qobject_cast<QPlainTextEdit*>(field))
        return plainEdit->toPlainText();
    return qobject_cast<QTextEdit*>(field)->toPlainText();
}

// Selecting everything makes a paste replace it, so an empty paste that went through would leave a
// changed text for the caller to see.
void selectAllOf(QWidget* field)
{
    if (auto* lineEdit = qobject_cast<QLineEdit*>(field))
        lineEdit->selectAll();
    else if (auto* plainEdit = qobject_cast<QPlainTextEdit*>(field))
        plainEdit->selectAll();
    else
        qobject_cast<QTextEdit*>(field)->selectAll();
}

// The widget that takes the keys of a text field: a spin box or an editable combo box for its line edit.
QWidget* keyTarget(QWidget* field)
{
    // A line edit inside a spin box or combo box has that box as its parent, and the keys go to
    // the box so its own handling runs.
    QWidget* parent = field->parentWidget();
    if (qobject_cast<QAbstractSpinBox*>(parent) || qobject_cast<QComboBox*>(parent))
        return parent;
    return field;
}

// Searches every descendant however deeply nested, including the line edits inside spin boxes and
// combo boxes; only widgets existing at the time of the call are found.
QList<QWidget*> textFields(QWidget* window)
{
    QList<QWidget*> fields;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget) ||
            qobject_cast<QTextEdit*>(widget))
            fields << widget;
    }
    return fields;
}

struct PasteResult {
    // Counts the fields tried, so a window without any text field cannot pass by changing nothing.
    int fieldCount = 0;
    // The fields an empty paste changed.
    QStringList changed;
    // What the field of the given name held after a paste of text.
    QString pasted;
};

// Presses the paste keys in every text field of the window with an empty clipboard, each field's text
// selected, then pastes the text into the field of that name (the first field when the name is empty).
PasteResult pasteIntoEveryField(QWidget* window, const QString& pasteField, const QString& text)
{
    PasteResult result;
    const QList<QWidget*> fields = textFields(window);
    for (QWidget* field : fields) {
        const QString before = textOf(field);
        selectAllOf(field);
        // The clipboard is emptied for each field just before its keys, so every field meets the
        // same empty clipboard.
        emptyTheClipboard();
        QTest::keyClick(keyTarget(field), Qt::Key_V, Qt::ControlModifier);
        // Shift+Insert is tried as well as Ctrl+V, both with the clipboard still empty and the
        // text still selected.
        QTest::keyClick(keyTarget(field), Qt::Key_Insert, Qt::ShiftModifier);
        ++result.fieldCount;
        // A changed field is named by its object name, or by its class name when it has none, for
        // the failure message.
        if (textOf(field) != before)
            result.changed << (field->objectName().isEmpty()
                                   ? QString::fromLatin1(field->metaObject()->className())
                                   : field->objectName());
    }
    // findChild searches by object name through all descendants. fields.value(0) gives null for an
    // empty list, and a null field leaves pasted empty.
    QWidget* field = pasteField.isEmpty() ? fields.value(0) : window->findChild<QWidget*>(pasteField);
    if (field != nullptr) {
        selectAllOf(field);
        copy(text);
        // Only Ctrl+V pastes the text, replacing the selection, so the field should then hold
        // exactly the copied text.
        QTest::keyClick(keyTarget(field), Qt::Key_V, Qt::ControlModifier);
        result.pasted = textOf(field);
    }
    return result;
}

} // namespace

class PasteGuardTest : public QObject {
    Q_OBJECT
private slots:
    void emptyPasteChangesNoFieldAndTextStillPastes_data();
    void emptyPasteChangesNoFieldAndTextStillPastes();
    void menuPasteLooksAtTheClipboardWhenChosen_data();
    void menuPasteLooksAtTheClipboardWhenChosen();
};

void PasteGuardTest::emptyPasteChangesNoFieldAndTextStillPastes_data()
{
    // The window to open, the object name of the field the text goes into (empty for the first
    // field found), and the text to paste.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("pasteField");
    QTest::addColumn<QString>("text");
    QTest::newRow("the main window's roster description") << "main"
                                                          << "descriptionEdit"
                                                          << "pasted";
    QTest::newRow("the roster-name box") << "name" << QString() << "pasted";
    QTest::newRow("the From URL dialog") << "url"
                                         << "textEdit"
                                         << "pasted";
    QTest::newRow("the properties dialog") << "properties"
                                           << "nameEdit"
                                           << "pasted";
    // Digits, "64", are pasted here rather than a word.
    QTest::newRow("the settings dialog's photo size") << "settings" << QString() << "64";
}

void PasteGuardTest::emptyPasteChangesNoFieldAndTextStillPastes()
{
    QFETCH(QString, window);
    QFETCH(QString, pasteField);
    QFETCH(QString, text);

    PasteResult result;
    // check writes into result by reference, so the branches whose work runs inside a modal
    // callback still leave their result for the checks at the end.
    const auto check = [&](QWidget* shown) { result = pasteIntoEveryField(shown, pasteField, text); };
    if (window == QLatin1String("main")) {
        MainWindowHarness harness;
        // The harness must start before the fixture opens; it lives to the end of this branch,
        // past the call to check.
        QVERIFY(harness.start());
        harness.openFixture(QStringLiteral("e2e/legal-ac-cl/roster.vhr"));
        check(harness.window.get());
    } else if (window == QLatin1String("name") || window == QLatin1String("url")) {
        // Registered before the prompt call, because inputText and inputLongText block until the
        // dialog closes; rejecting the dialog lets the call return.
        AppTestSupport::whenModalShown([&](QWidget* shown) {
            check(shown);
            static_cast<QDialog*>(shown)->reject();
        });
        QtPrompts applicationPrompts;
        if (window == QLatin1String("name"))
            applicationPrompts.inputText(QStringLiteral("Roster name"),
                                         QStringLiteral("Enter name of the roster"),
                                         QStringLiteral("Salt & Steel"));
        else
            applicationPrompts.inputLongText(QStringLiteral("Enter URL"), QString(), QStringLiteral("typed"));
    } else if (window == QLatin1String("properties")) {
        Roster roster;
        QVERIFY(AppTestSupport::loadFixtureRoster(QStringLiteral("e2e/legal-ac-cl/roster.vhr"), roster));
        RosterPropertiesDialog dialog(AppTestSupport::bundledGameData());
        // The dialog is filled from the roster's set-up, in editing mode, before it is shown.
        dialog.prepare(RosterSetup::Of(roster), RosterPropertiesDialog::Mode::EditRoster, roster.fieldGuide);
        dialog.show();
        check(&dialog);
    } else {
        Preferences preferences;
        SettingsDialog dialog(preferences);
        dialog.showPreferences();
        dialog.show();
        check(&dialog);
    }
    QVERIFY(result.fieldCount > 0);
    // On failure, the message lists the fields an empty paste changed, separated by spaces.
    QVERIFY2(result.changed.isEmpty(), qPrintable(result.changed.join(QLatin1Char(' '))));
    // Holds even with every field tried: the field given by name, or the first field, must hold
    // exactly the pasted text.
    QCOMPARE(result.pasted, text);
}

void PasteGuardTest::menuPasteLooksAtTheClipboardWhenChosen_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a line edit") << "line";
    QTest::newRow("a plain-text editor") << "plain";
    QTest::newRow("a rich-text editor") << "rich";
    QTest::newRow("an editable combo box") << "combo";
}

void PasteGuardTest::menuPasteLooksAtTheClipboardWhenChosen()
{
    QFETCH(QString, kind);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    QWidget* field = nullptr;
    QWidget* menuTarget = nullptr;
    if (kind == QLatin1String("line")) {
        // The menu is asked of the line edit itself, of each editor's viewport, which takes its
        // mouse events, and of the combo box's line edit.
        field = menuTarget = new QLineEdit;
        layout->addWidget(field);
    } else if (kind == QLatin1String("plain")) {
        auto* editor = new QPlainTextEdit;
        layout->addWidget(editor);
        field = editor;
        menuTarget = editor->viewport();
    } else if (kind == QLatin1String("rich")) {
        auto* editor = new QTextEdit;
        layout->addWidget(editor);
        field = editor;
        menuTarget = editor->viewport();
    } else {
        auto* combo = new QComboBox;
        combo->setEditable(true);
        layout->addWidget(combo);
        field = menuTarget = combo->lineEdit();
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Chooses Paste from the field's menu, opened while the clipboard held text.
    const auto pasteFromMenu = [&](const std::function<void()>& beforeChoosing) {
        // Text is on the clipboard as the menu is built, so its Paste entry is enabled.
        copy(QStringLiteral("copied"));
        QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(4, 4),
                                  menuTarget->mapToGlobal(QPoint(4, 4)));
        // A mouse context-menu request at (4,4), with the matching global position, opens the
        // field's standard menu.
        QApplication::sendEvent(menuTarget, &request);
        // Polls until a QMenu is the active popup, failing once QTRY_VERIFY's timeout runs out.
        QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
        auto* menu = static_cast<QMenu*>(QApplication::activePopupWidget());
        QAction* paste = nullptr;
        // The entry is found by the start of its text, "&Paste", mnemonic included; if several
        // match, the last is kept.
        for (QAction* entry : menu->actions()) {
            if (entry->text().startsWith(QLatin1String("&Paste")))
                paste = entry;
        }
        QVERIFY(paste && paste->isEnabled());
        // Runs after the menu is open and before Paste is chosen, so it can change the clipboard
        // the paste then meets.
        beforeChoosing();
        paste->trigger();
        menu->close();
    };

    QTest::keyClicks(field, QStringLiteral("typed"));
    selectAllOf(field);
    // The program that copied closes while the menu is open.
    pasteFromMenu(emptyTheClipboard);
    // The menu was built while text was on the clipboard, yet the paste found the clipboard empty
    // and left "typed" alone.
    QCOMPARE(textOf(field), QStringLiteral("typed"));

    selectAllOf(field);
    // With the copied text left in place, the same steps replace the selected "typed" with
    // "copied".
    pasteFromMenu([] {});
    QCOMPARE(textOf(field), QStringLiteral("copied"));
}

int main(int argc, char** argv)
{
    // The program's own Application object is made here instead of QTEST_MAIN's, so the tests run
    // under it.
    Application application(argc, argv);
    PasteGuardTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "PasteGuardTest.moc"
