/*
 * Sets up what the widget tests share: game data applied over a data root through Preferences,
 * rosters read from the fixture folder, PNG grabs of widgets and a timer that waits for a modal
 * dialog. bundledGameData builds its GameData on the first call and keeps it for the whole test
 * program, and bundledReader and loadFixtureRoster both go through it, so every test reads with
 * one reader. gameDataAt instead builds new game data on each call, owned by the caller.
 * whenModalShown only arms a timer and returns, so its action runs later from whatever event loop
 * the test enters next.
 */
#include "AppTestSupport.h"

#include "data/VHXMLTranslator.h"
#include "files/VHFileHandler.h"
#include "model/Roster.h"
#include "shell/GameData.h"
#include "shell/Preferences.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QPixmap>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace AppTestSupport {

GameData& bundledGameData()
{
    // A function-local static, built once on first use and kept until the program exits, so
    // anything it gathers carries over from one test to the next in the same program.
    static std::unique_ptr<GameData> data = gameDataAt(gameDataDir());
    return *data;
}

VHXMLTranslator& bundledReader()
{
    return bundledGameData().reader();
}

std::unique_ptr<GameData> gameDataAt(const QString& dataRoot)
{
    Preferences preferences;
    preferences.setDataRoot(dataRoot);
    // The Preferences object is local: it only reaches the game data through apply and is dropped
    // on return.
    auto data = std::make_unique<GameData>(QStringLiteral("Vornhald V0.54"));
    data->apply(preferences);
    return data;
}

bool loadFixtureRoster(const QString& relativePath, Roster& roster)
{
    // The handler gets the bundled data set's xml folder with a trailing slash, while the roster
    // path is resolved against the fixtures folder instead.
    VHFileHandler handler((gameDataDir() + QStringLiteral("/xml/")).toStdString());
    const VHRosterLoadResult result =
        handler.LoadRoster(&roster, fixturePath(relativePath).toStdString(), &bundledReader());
    if (!result.ok) {
        const QByteArray message =
            ("Cannot read " + relativePath + ": " + QString::fromStdString(result.error)).toUtf8();
        // The failure message carries the path as given and the handler's error text; the result
        // is still returned so the caller can stop.
        QTest::qFail(message.constData(), __FILE__, __LINE__);
    }
    return result.ok;
}

QString grabToPng(QWidget* widget, const QString& name)
{
    const QString folder = QStringLiteral(VH_BUILD_BIN_DIR "/screenshots");
    // mkpath also succeeds when the folder already exists; an empty string tells the caller
    // nothing was written.
    if (!QDir().mkpath(folder))
        return QString();
    if (!widget->isVisible())
        widget->show();
    // Showing the widget and then handling pending events lets layout and paint happen before
    // grab() takes the picture.
    QApplication::processEvents();
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    return widget->grab().save(path) ? path : QString();
}

void whenModalShown(const std::function<void(QWidget* dialog)>& action, int timeoutMs)
{
    // Polls every 10 ms; the timer has no parent and deletes itself through deleteLater once it
    // stops, either way.
    auto* timer = new QTimer;
    // The deadline starts counting now, when the call is made, not when the timer first fires.
    const QDeadlineTimer deadline(timeoutMs);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, action, deadline] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog && dialog->isVisible()) {
            // The timer is stopped before the action runs, so if the action starts a nested event
            // loop (for example by closing the dialog), no further timeout fires and the action is
            // not run twice.
            timer->stop();
            timer->deleteLater();
            action(dialog);
        } else if (deadline.hasExpired()) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

} // namespace AppTestSupport
