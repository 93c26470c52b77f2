/*
 * Shows the program's questions and dialogs with Qt, each over the active modal dialog or else the
 * active window, and each with a BusyCursorPause held for as long as the dialog runs.
 * Confirmations share one helper that offers a yes and a no button; the input calls return no
 * value when cancelled, and the file calls an empty name.
 */
#include "shell/QtPrompts.h"

#include "shell/BoundedMessageBox.h"
#include "shell/BusyCursorPause.h"
#include "shell/LongTextDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

namespace {

QWidget* dialogParent()
{
    // A dialog already open is preferred, so a prompt raised from inside it stacks over it rather
    // than behind it; with neither, the prompt has no parent.
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

// The information boxes carry the program's title, the confirmation boxes the caption the player knows
// from the program's questions. Both are the whole caption: the application sets no display name, which
// Qt would append to it.
const QString informationCaption = QStringLiteral("Vornhald");
const QString confirmCaption = QStringLiteral("Confirm");

} // namespace

void QtPrompts::installForApplication()
{
    // One object for the whole program, made on the first call and handed to
    // setApplicationPrompts.
    static QtPrompts applicationPrompts;
    setApplicationPrompts(&applicationPrompts);
}

void QtPrompts::information(const QString& text)
{
    const BusyCursorPause pause;
    BoundedMessageBox box(QMessageBox::Information, informationCaption, text, QMessageBox::Ok,
                          dialogParent());
    box.exec();
}

bool QtPrompts::confirmYesNo(const QString& text)
{
    return confirm(text, QMessageBox::Yes, QMessageBox::No);
}

bool QtPrompts::confirmOkCancel(const QString& text)
{
    return confirm(text, QMessageBox::Ok, QMessageBox::Cancel);
}

bool QtPrompts::confirm(const QString& text, QMessageBox::StandardButton yes, QMessageBox::StandardButton no)
{
    const BusyCursorPause pause;
    BoundedMessageBox box(QMessageBox::Question, confirmCaption, text, yes | no, dialogParent());
    // The yes button is the default, so Enter answers yes.
    box.setDefaultButton(yes);
    box.exec();
    // Only a click on the yes button gives true; the no button or closing the box gives false.
    return box.clickedButton() == box.button(yes);
}

std::optional<QString> QtPrompts::inputText(const QString& caption, const QString& prompt,
                                            const QString& value)
{
    const BusyCursorPause pause;
    bool accepted = false;
    const QString text =
        QInputDialog::getText(dialogParent(), caption, prompt, QLineEdit::Normal, value, &accepted);
    if (!accepted)
        return std::nullopt;
    return text;
}

std::optional<QString> QtPrompts::inputNumber(const QString& caption, const QString& prompt,
                                              const QString& value, int maxLength)
{
    const BusyCursorPause pause;
    QInputDialog dialog(dialogParent());
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setInputMode(QInputDialog::TextInput);
    // Only the length is bounded, not the content: the text comes back as typed.
    dialog.setTextValue(value);
    // The dialog makes its line edit for the text input mode; it offers no other way to bound it.
    if (auto* edit = dialog.findChild<QLineEdit*>())
        edit->setMaxLength(maxLength);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

std::optional<QString> QtPrompts::inputLongText(const QString& caption, const QString& prompt,
                                                const QString& value)
{
    const BusyCursorPause pause;
    return LongTextDialog::ask(dialogParent(), caption, prompt, value);
}

QString QtPrompts::openFileName(const QString& caption, const QString& folder, const QString& filter)
{
    const BusyCursorPause pause;
    return QFileDialog::getOpenFileName(dialogParent(), caption, folder, filter);
}

QString QtPrompts::saveFileName(const QString& caption, const QString& proposedPath, const QString& filter)
{
    const BusyCursorPause pause;
    // The dialog does not ask about replacing an existing file; the chosen name comes back as it
    // is.
    return QFileDialog::getSaveFileName(dialogParent(), caption, proposedPath, filter, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}
