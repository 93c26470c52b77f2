/*
 * Implements ViewRefresh::run with a scoped flag. The flag marks a refresh as running and is
 * cleared on every exit, including returns from the catch blocks.
 */
#include "shell/ViewRefresh.h"

#include <exception>

namespace {

// Copying is deleted, because a copy's destructor would clear the flag while the original was
// still in scope.
class RunningFlag {
public:
    explicit RunningFlag(bool& flag) : flag(flag) { flag = true; }
    ~RunningFlag() { flag = false; }
    RunningFlag(const RunningFlag&) = delete;
    RunningFlag& operator=(const RunningFlag&) = delete;

private:
    bool& flag;
};

QString report(const QString& step, const QString& message)
{
    return QStringLiteral("Exception when updating ") + step + QStringLiteral(" view: ") + message;
}

} // namespace

QString ViewRefresh::run(const std::vector<Step>& steps)
{
    if (isRunning)
        return QString();
    const RunningFlag flag(isRunning);
    for (const Step& step : steps) {
        try {
            step.second();
        } catch (const std::exception& exception) {
            return report(step.first, QString::fromUtf8(exception.what()));
        } catch (...) {
            // An exception without a message is reported as one with an empty message.
            return report(step.first, QString());
        }
    }
    return QString();
}
