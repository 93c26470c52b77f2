// The application object: an exception that leaves an event handler is shown with the standard exception
// display, and the event loop goes on; the program's windows carry its own icon and their own captions.

#include "shell/Application.h"

#include "ScriptedPrompts.h"

#include <QTimer>
#include <QtTest>
#include <stdexcept>

namespace {

class ThrowingObject : public QObject {
public:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::User)
            throw std::runtime_error("the handler failed");
        return QObject::event(event);
    }
};

} // namespace

class ApplicationTest : public QObject {
    Q_OBJECT
private slots:
    void exceptionOfAHandlerIsShownAndTheLoopGoesOn();
    void windowsCarryTheProgramsIcon();
    void nothingIsAppendedToTheCaptions();
};

void ApplicationTest::exceptionOfAHandlerIsShownAndTheLoopGoesOn()
{
    ScriptedPrompts prompts;
    ThrowingObject throwing;
    QCoreApplication::postEvent(&throwing, new QEvent(QEvent::User));
    bool laterEventRan = false;
    QTimer::singleShot(0, [&laterEventRan] { laterEventRan = true; });
    QTRY_VERIFY(laterEventRan);
    QCOMPARE(prompts.log, QStringList{QStringLiteral("the handler failed")});
}

void ApplicationTest::windowsCarryTheProgramsIcon()
{
    const QImage drawn = QApplication::windowIcon().pixmap(QSize(48, 48)).toImage();
    QVERIFY2(!drawn.isNull(), "the icon could not be drawn (is Qt's SVG support installed?)");
    // Our picture is opaque in the middle.
    QCOMPARE(drawn.pixelColor(drawn.width() / 2, drawn.height() / 2).alpha(), 255);
    QWidget window;
    QCOMPARE(window.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
}

void ApplicationTest::nothingIsAppendedToTheCaptions()
{
    // Qt appends a display name of the application's own to every window caption; without one the
    // display name is just the application name.
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Vornhald"));
    QCoreApplication::setApplicationName(QStringLiteral("probe"));
    const QString displayName = QGuiApplication::applicationDisplayName();
    QCoreApplication::setApplicationName(QStringLiteral("Vornhald"));
    QCOMPARE(displayName, QStringLiteral("probe"));
}

int main(int argc, char** argv)
{
    Application application(argc, argv);
    ApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ApplicationTest.moc"
