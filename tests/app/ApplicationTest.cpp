// The application object: an exception that leaves an event handler is shown with the standard exception
// display, and the event loop goes on.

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

int main(int argc, char** argv)
{
    Application application(argc, argv);
    ApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ApplicationTest.moc"
