#include "shell/QtPrompts.h"

#include "shell/BusyCursorPause.h"
#include "shell/LongTextDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace {

QWidget* dialogParent()
{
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
    static QtPrompts applicationPrompts;
    setApplicationPrompts(&applicationPrompts);
}

void QtPrompts::information(const QString& text)
{
    const BusyCursorPause pause;
    QMessageBox::information(dialogParent(), informationCaption, text, QMessageBox::Ok);
}

bool QtPrompts::confirmYesNo(const QString& text)
{
    const BusyCursorPause pause;
    return QMessageBox::question(dialogParent(), confirmCaption, text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Yes) == QMessageBox::Yes;
}

bool QtPrompts::confirmOkCancel(const QString& text)
{
    const BusyCursorPause pause;
    return QMessageBox::question(dialogParent(), confirmCaption, text, QMessageBox::Ok | QMessageBox::Cancel,
                                 QMessageBox::Ok) == QMessageBox::Ok;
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
    return QFileDialog::getSaveFileName(dialogParent(), caption, proposedPath, filter, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}
