#pragma once

#include "document/Prompts.h"

#include <QMessageBox>

// The application's prompts: Qt's message boxes, input dialogs and file dialogs over the active window.
class QtPrompts : public Prompts {
public:
    // Makes one QtPrompts the application's prompts (setApplicationPrompts) for the rest of the program.
    static void installForApplication();

    void information(const QString& text) override;
    bool confirmYesNo(const QString& text) override;
    bool confirmOkCancel(const QString& text) override;
    std::optional<QString> inputText(const QString& caption, const QString& prompt,
                                     const QString& value) override;
    std::optional<QString> inputNumber(const QString& caption, const QString& prompt, const QString& value,
                                       int maxLength) override;
    std::optional<QString> inputLongText(const QString& caption, const QString& prompt,
                                         const QString& value) override;
    QString openFileName(const QString& caption, const QString& folder, const QString& filter) override;
    QString saveFileName(const QString& caption, const QString& proposedPath, const QString& filter) override;

private:
    // A question; true when the player answered with the yes button.
    static bool confirm(const QString& text, QMessageBox::StandardButton yes, QMessageBox::StandardButton no);
};
