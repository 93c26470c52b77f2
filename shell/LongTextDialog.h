#pragma once

#include <QDialog>
#include <optional>

class QLabel;
class QPlainTextEdit;

// Asks for a text of any length in a multi-line editor (a pasted roster link, for instance).
class LongTextDialog : public QDialog {
    Q_OBJECT
public:
    explicit LongTextDialog(QWidget* parent = nullptr);

    // Runs the dialog modally with the caption, the prompt above the editor (none when empty) and the
    // text to start from. On OK the editor's whole text, lines joined by CR LF; nothing on Cancel.
    static std::optional<QString> ask(QWidget* parent, const QString& caption, const QString& prompt,
                                      const QString& text);

    // The steps of ask, for tests that drive an instance.
    void prepare(const QString& caption, const QString& prompt, const QString& text);
    // The editor's text with lines joined by CR LF.
    QString text() const;

    QPlainTextEdit* editor() const { return textEdit; }

private:
    QLabel* promptLabel;
    QPlainTextEdit* textEdit;
};
