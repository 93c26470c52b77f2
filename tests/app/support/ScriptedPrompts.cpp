/*
 * Implements Prompts for tests: every prompt records its question, then answers from a queue that
 * the test filled. The constructor keeps the prompts that were active before and installs itself
 * both in the file-static pointer and through setPrompts; the destructor puts the previous ones
 * back. Instances must therefore end in reverse order of creation, as nested scopes do. When a
 * queue is empty, failUnanswered records the call and fails the running QTest test, and the method
 * returns false, nullopt or an empty string.
 */
#include "ScriptedPrompts.h"

#include <QTest>

namespace {

// The prompts installed before this one, so nested fakes restore each other.
Prompts* installed = nullptr;

} // namespace

// previous is read from installed before the constructor body replaces it.
ScriptedPrompts::ScriptedPrompts() : previous(installed)
{
    installed = this;
    setPrompts(this);
}

ScriptedPrompts::~ScriptedPrompts()
{
    installed = previous;
    setPrompts(previous);
}

void ScriptedPrompts::failUnanswered(const QString& call)
{
    // The call is recorded before qFail, so a test can still inspect unanswered afterwards.
    unanswered.append(call);
    const QByteArray message = ("Unscripted prompt: " + call).toUtf8();
    QTest::qFail(message.constData(), __FILE__, __LINE__);
}

void ScriptedPrompts::information(const QString& text)
{
    log.append(text);
    // The hook runs synchronously inside the call, after the message text is already in log.
    if (whileInforming)
        whileInforming();
}

bool ScriptedPrompts::confirmYesNo(const QString& text)
{
    log.append(text);
    if (answers.isEmpty()) {
        failUnanswered(QStringLiteral("confirmYesNo: ") + text);
        return false;
    }
    // Both confirm methods take from this one queue, so the queued bools must follow the order of
    // calls across both kinds.
    return answers.dequeue();
}

bool ScriptedPrompts::confirmOkCancel(const QString& text)
{
    log.append(text);
    if (answers.isEmpty()) {
        failUnanswered(QStringLiteral("confirmOkCancel: ") + text);
        return false;
    }
    return answers.dequeue();
}

std::optional<QString> ScriptedPrompts::inputText(const QString& caption, const QString& prompt,
                                                  const QString& value)
{
    log.append(prompt);
    // The preset is recorded before the queue is checked, so an unanswered call still leaves its
    // value in presets.
    presets.append(value);
    if (inputs.isEmpty()) {
        failUnanswered(QStringLiteral("inputText: ") + caption);
        return std::nullopt;
    }
    return inputs.dequeue();
}

std::optional<QString> ScriptedPrompts::inputNumber(const QString& caption, const QString& prompt,
                                                    const QString& value, int maxLength)
{
    // After recording the bound, this goes through inputText, so a number box logs and dequeues
    // like a text box and an empty queue is reported as "inputText".
    maxLengths.append(maxLength);
    return inputText(caption, prompt, value);
}

std::optional<QString> ScriptedPrompts::inputLongText(const QString& caption, const QString& prompt,
                                                      const QString& value)
{
    // Uses the caption in the log when the prompt is empty.
    log.append(prompt.isEmpty() ? caption : prompt);
    presets.append(value);
    if (inputs.isEmpty()) {
        failUnanswered(QStringLiteral("inputLongText: ") + caption);
        return std::nullopt;
    }
    return inputs.dequeue();
}

QString ScriptedPrompts::openFileName(const QString& caption, const QString& folder, const QString& filter)
{
    log.append(caption);
    // For opening this records the folder as the preset; saveFileName records the proposed path
    // instead. Both take from the same fileNames queue.
    presets.append(folder);
    filters.append(filter);
    if (fileNames.isEmpty()) {
        failUnanswered(QStringLiteral("openFileName: ") + caption);
        return QString();
    }
    return fileNames.dequeue();
}

QString ScriptedPrompts::saveFileName(const QString& caption, const QString& proposedPath,
                                      const QString& filter)
{
    log.append(caption);
    presets.append(proposedPath);
    filters.append(filter);
    if (fileNames.isEmpty()) {
        failUnanswered(QStringLiteral("saveFileName: ") + caption);
        return QString();
    }
    return fileNames.dequeue();
}
