/*
 * Runs stampers as child processes of the launcher. start creates and starts each QProcess, counts
 * it, and routes its end to onFinished, which reports failures and emits finished. Several can run
 * at once, and runningCount tracks them.
 */
#include "shell/StamperLauncher.h"

#include "document/Prompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace {

const QString stamperName = QStringLiteral("vornhald-stamper");

} // namespace

StamperLauncher::StamperLauncher(QObject* parent) : QObject(parent) {}

StamperLauncher::~StamperLauncher()
{
    // Disconnecting first keeps onFinished from running while the launcher is destroyed. Each live
    // process then gets up to a minute to finish.
    for (QProcess* process : findChildren<QProcess*>()) {
        disconnect(process, nullptr, this, nullptr);
        if (process->state() != QProcess::NotRunning)
            process->waitForFinished(60000);
    }
}

QString StamperLauncher::findStamper()
{
    // The program's own folder is tried before the build tree.
    QStringList candidates{QDir(QCoreApplication::applicationDirPath()).filePath(stamperName)};
#ifdef VH_BUILD_BIN_DIR
    candidates << QStringLiteral(VH_BUILD_BIN_DIR "/tools/stamper/") + stamperName;
#endif
    for (const QString& candidate : candidates) {
        const QFileInfo info(candidate);
        if (info.isFile() && info.isExecutable())
            return info.absoluteFilePath();
    }
    return QString();
}

bool StamperLauncher::start(const QString& program, const QStringList& arguments,
                            const QString& startFailedMessage)
{
    if (program.isEmpty()) {
        prompts().information(startFailedMessage);
        return false;
    }
    auto* process = new QProcess(this);
    process->setProgram(program);
    process->setArguments(arguments);
    process->setProcessChannelMode(QProcess::SeparateChannels);
    // Input and output go to the null device; only standard error is kept, for onFinished's
    // message.
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    connect(process, &QProcess::finished, this, [this, process](int exitCode, QProcess::ExitStatus status) {
        onFinished(process, exitCode, status == QProcess::CrashExit);
    });
    process->start();
    // Blocks for up to 5 seconds. A process not started by then is discarded and never counted.
    if (!process->waitForStarted(5000)) {
        process->deleteLater();
        prompts().information(startFailedMessage);
        return false;
    }
    ++runningCount;
    return true;
}

void StamperLauncher::onFinished(QProcess* process, int exitCode, bool crashed)
{
    --runningCount;
    // deleteLater rather than delete, because this runs inside the process's own signal, and
    // standard error is still read below.
    process->deleteLater();
    if (!crashed && exitCode == 0) {
        emit finished(true, QString());
        return;
    }
    QString message = QString::fromLocal8Bit(process->readAllStandardError()).trimmed();
    if (message.isEmpty())
        message = QStringLiteral("The PDF stamper failed (exit code %1)").arg(exitCode);
    prompts().information(message);
    emit finished(false, message);
}
