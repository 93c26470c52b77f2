#pragma once

#include "document/Prompts.h"

#include <QQueue>
#include <QStringList>
#include <functional>
#include <optional>

// Prompts for tests: each call's text goes into log, answers come from the queues. A call whose queue is
// empty fails the running test and gets a safe answer (No, Cancel, nothing). Installs itself while it
// lives.
class ScriptedPrompts : public Prompts {
public:
    ScriptedPrompts();
    ~ScriptedPrompts() override;
    ScriptedPrompts(const ScriptedPrompts&) = delete;
    ScriptedPrompts& operator=(const ScriptedPrompts&) = delete;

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

    // What was asked, in order: the message or question text, the input box's prompt, the file
    // dialog's caption.
    QStringList log;
    // Answers of confirmYesNo and confirmOkCancel.
    QQueue<bool> answers;
    // Answers of inputText, inputNumber and inputLongText; nothing means Cancel.
    QQueue<std::optional<QString>> inputs;
    // Answers of openFileName and saveFileName; an empty text means Cancel.
    QQueue<QString> fileNames;
    // The calls that found their queue empty.
    QStringList unanswered;
    // Runs while a message is up, as the player would look at the window behind it.
    std::function<void()> whileInforming;

    // The filters and preset values the file and input dialogs were given, in order.
    QStringList filters;
    QStringList presets;
    // The lengths the number input boxes were bounded to, in order.
    QList<int> maxLengths;

private:
    void failUnanswered(const QString& call);

    Prompts* previous;
};
