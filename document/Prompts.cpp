#include "document/Prompts.h"

#include <QDebug>

namespace {

// The answers of a program that has no way to ask: nothing is confirmed or chosen, so no question
// leads to a change the player did not see, and what it would have been told goes to the warning log.
class UnansweredPrompts : public Prompts {
public:
    void information(const QString& text) override { qWarning().noquote() << text; }
    bool confirmYesNo(const QString&) override { return false; }
    bool confirmOkCancel(const QString&) override { return false; }
    std::optional<QString> inputText(const QString&, const QString&, const QString&) override
    {
        return std::nullopt;
    }
    std::optional<QString> inputNumber(const QString&, const QString&, const QString&, int) override
    {
        return std::nullopt;
    }
    std::optional<QString> inputLongText(const QString&, const QString&, const QString&) override
    {
        return std::nullopt;
    }
    QString openFileName(const QString&, const QString&, const QString&) override { return QString(); }
    QString saveFileName(const QString&, const QString&, const QString&) override { return QString(); }
};

Prompts* applicationPrompts = nullptr;
Prompts* installedPrompts = nullptr;

} // namespace

Prompts& prompts()
{
    static UnansweredPrompts unanswered;
    if (installedPrompts)
        return *installedPrompts;
    return applicationPrompts ? *applicationPrompts : unanswered;
}

void setPrompts(Prompts* prompts)
{
    installedPrompts = prompts;
}

void setApplicationPrompts(Prompts* prompts)
{
    applicationPrompts = prompts;
}
