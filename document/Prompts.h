#pragma once

#include <QString>
#include <optional>

// Every message box, question, input box and file dialog of the application goes through one Prompts,
// so that tests script the answers. The program gives its message boxes and dialogs as the application's
// prompts at start; a test installs a scripted fake over them.
class Prompts {
public:
    virtual ~Prompts() = default;

    // An information box with OK.
    virtual void information(const QString& text) = 0;
    // A confirmation box with Yes and No; true for Yes.
    virtual bool confirmYesNo(const QString& text) = 0;
    // A confirmation box with OK and Cancel; true for OK.
    virtual bool confirmOkCancel(const QString& text) = 0;
    // A single-line input box; nothing when cancelled (the caller keeps its old value).
    virtual std::optional<QString> inputText(const QString& caption, const QString& prompt,
                                             const QString& value) = 0;
    // A single-line input box for a number that has at most maxLength characters, so that a paste of any
    // size cannot get in; nothing when cancelled. The answer is the text, for the caller to check.
    virtual std::optional<QString> inputNumber(const QString& caption, const QString& prompt,
                                               const QString& value, int maxLength) = 0;
    // A multi-line input box (the long-text dialog); nothing when cancelled. Lines come back joined
    // by CR LF.
    virtual std::optional<QString> inputLongText(const QString& caption, const QString& prompt,
                                                 const QString& value) = 0;
    // File dialogs; an empty text when cancelled. filter is in Qt's form ("Roster files (*.vhr)").
    // The save dialog never asks about overwriting: the commands ask that themselves.
    virtual QString openFileName(const QString& caption, const QString& folder, const QString& filter) = 0;
    virtual QString saveFileName(const QString& caption, const QString& proposedPath,
                                 const QString& filter) = 0;
};

// The prompts in use: the application's until a test installs its own. Never null: before the program
// has given its own, every question is declined, every dialog cancelled and every message logged.
Prompts& prompts();
// Installs prompts (not owned) over the application's; nullptr restores the application's.
void setPrompts(Prompts* prompts);
// Gives the application's prompts (not owned, living as long as the program).
void setApplicationPrompts(Prompts* prompts);
