#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QProcess;

// Starts the PDF stamper with the program and arguments the PDF export gives and watches it without
// blocking the window: when it cannot start or ends with a failure, the player sees its message.
class StamperLauncher : public QObject {
    Q_OBJECT
public:
    explicit StamperLauncher(QObject* parent = nullptr);
    // A stamper still at work when the program ends is let finish its PDF.
    ~StamperLauncher() override;

    // vornhald-stamper beside the program, else in the build tree; empty when neither exists.
    static QString findStamper();

    // Starts the program; false (after showing startFailedMessage) when it cannot be started.
    bool start(const QString& program, const QStringList& arguments, const QString& startFailedMessage);
    // Stampers still running.
    int running() const { return runningCount; }

signals:
    // A started stamper ended: ok when it wrote the PDF, else the message shown.
    void finished(bool ok, const QString& message);

private:
    void onFinished(QProcess* process, int exitCode, bool crashed);

    int runningCount = 0;
};
