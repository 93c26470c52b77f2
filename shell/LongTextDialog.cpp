/*
 * A modal multi-line text prompt: ask builds a dialog on the stack, runs prepare, and returns
 * text() only when exec ends with Accepted. Line ends are LF inside the editor and CR LF outside
 * it, converted by prepare on the way in and by text on the way out.
 */
#include "shell/LongTextDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

LongTextDialog::LongTextDialog(QWidget* parent)
    : QDialog(parent), promptLabel(new QLabel(this)), textEdit(new QPlainTextEdit(this))
{
    promptLabel->setObjectName(QStringLiteral("promptLabel"));
    promptLabel->setWordWrap(true);
    promptLabel->setBuddy(textEdit);
    textEdit->setObjectName(QStringLiteral("textEdit"));
    // Tab moves the focus instead of inserting a tab character, so the buttons can be reached by
    // keyboard.
    textEdit->setTabChangesFocus(true);
    // A link is one long word. Wrapped at word boundaries where it can be, a line without any takes time by
    // the square of its length at every key: a pasted 300,000 characters took seconds a key.
    textEdit->setWordWrapMode(QTextOption::WrapAnywhere);

    auto* buttons = new QDialogButtonBox(this);
    buttons->setObjectName(QStringLiteral("buttons"));
    QPushButton* okButton = buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    okButton->setObjectName(QStringLiteral("okButton"));
    // Neither button is default or auto-default, so Enter inserts a line break in the editor
    // rather than closing the dialog.
    okButton->setDefault(false);
    okButton->setAutoDefault(false);
    QPushButton* cancelButton = buttons->addButton(QStringLiteral("&Cancel"), QDialogButtonBox::RejectRole);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(promptLabel);
    layout->addWidget(textEdit, 1);
    layout->addWidget(buttons);

    setSizeGripEnabled(true);
    resize(480, 300);
}

std::optional<QString> LongTextDialog::ask(QWidget* parent, const QString& caption, const QString& prompt,
                                           const QString& text)
{
    LongTextDialog dialog(parent);
    dialog.prepare(caption, prompt, text);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.text();
}

void LongTextDialog::prepare(const QString& caption, const QString& prompt, const QString& text)
{
    setWindowTitle(caption);
    promptLabel->setText(prompt);
    // Hidden when empty, so no blank row stays above the editor.
    promptLabel->setVisible(!prompt.isEmpty());
    QString lines = text;
    // "a\r\nb" becomes "a\nb" in the editor, and text() gives back "a\r\nb".
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    textEdit->setPlainText(lines);
    textEdit->setFocus();
}

QString LongTextDialog::text() const
{
    return textEdit->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}
