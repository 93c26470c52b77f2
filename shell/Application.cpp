/*
 * Sets up the Qt application object with its name, desktop entry name, icon, paste event filter
 * and prompts, and stops any exception that escapes event delivery or start-up so that it is shown
 * in a message. runVornhald creates the application; runApplication then installs the Qt platform,
 * reads the command line, finds the data root, loads the preferences and runs the main window's
 * event loop, resetting the platform to null once the window has been destroyed.
 */
#include "shell/Application.h"

#include "document/Prompts.h"
#include "platform/VHPlatform.h"
#include "shell/DataRoot.h"
#include "shell/MainWindow.h"
#include "shell/PasteGuard.h"
#include "shell/Preferences.h"
#include "shell/QtPlatform.h"
#include "shell/QtPrompts.h"
#include "shell/StamperLauncher.h"
#include "views/MnemonicText.h"

#include <QTabBar>
#include <QTextStream>
#include <QUrl>
#include <exception>

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Vornhald"));
    // No display name: Qt would append it to every window's caption, and each caption is complete as it is.
    setDesktopFileName(QStringLiteral("vornhald"));
    setWindowIcon(programIcon());
    installEventFilter(new PasteGuard(this));
    QtPrompts::installForApplication();
}

QIcon Application::programIcon()
{
    // The application is a static library: its resources are registered by hand.
    Q_INIT_RESOURCE(vornhald);
    return QIcon(QStringLiteral(":/icons/vornhald.svg"));
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        // After an exception the event counts as unhandled and the loop goes on.
        return QApplication::notify(receiver, event);
    } catch (const std::exception& exception) {
        showException(exception.what());
    } catch (...) {
        // An exception that is not a std::exception has no text, so an empty message is shown.
        showException("");
    }
    return false;
}

void Application::showException(const char* what)
{
    try {
        prompts().information(QString::fromUtf8(what));
    } catch (...) {
        // A display that fails itself has nothing left to show with.
    }
}

namespace {

struct CommandLine {
    QString dataDir;
    QString roster;
};

CommandLine parseCommandLine(const QStringList& arguments)
{
    CommandLine line;
    // Index 0 is the program itself. The first argument that is not a data-dir option becomes the
    // roster and later ones are ignored; a trailing "--data-dir" with no value is taken as the
    // roster.
    for (int index = 1; index < arguments.size(); ++index) {
        const QString& argument = arguments[index];
        if (argument == QLatin1String("--data-dir") && index + 1 < arguments.size())
            line.dataDir = arguments[++index];
        else if (argument.startsWith(QLatin1String("--data-dir=")))
            line.dataDir = argument.mid(int(qstrlen("--data-dir=")));
        else if (line.roster.isEmpty())
            line.roster = argument;
    }
    // A file manager may hand a roster file over as a file URL.
    if (line.roster.startsWith(QLatin1String("file:"))) {
        // Only local file URLs are converted; any other URL, such as a roster link, is passed on
        // unchanged.
        const QUrl url(line.roster);
        if (url.isLocalFile())
            line.roster = url.toLocalFile();
    }
    return line;
}

int runApplication(Application& application)
{
    QtPlatform platform;
    SetPlatform(&platform);

    const CommandLine commandLine = parseCommandLine(QApplication::arguments());
    const DataRoot dataRoot = DataRoot::find(DataRoot::processSources(commandLine.dataDir));

    Preferences preferences;
    preferences.load();
    preferences.setDataRoot(dataRoot.path());
    preferences.setStamperProgram(StamperLauncher::findStamper());

    int exitCode = 0;
    {
        MainWindow window(preferences);
        window.setStartMessage(dataRoot.startMessage());
        window.setStartArgument(commandLine.roster);
        if (qEnvironmentVariableIsSet("VORNHALD_EXIT_AFTER_START")) {
            // Queued, so the tabs are listed from the event loop after the start-up signal has
            // returned.
            QObject::connect(
                &window, &MainWindow::startupFinished, &window,
                [&window] {
                    QTextStream out(stdout);
                    for (int index = 0; index < window.rosterTabs()->count(); ++index)
                        out << "tab: " << shownMnemonicText(window.rosterTabs()->tabText(index)) << '\n';
                    out.flush();
                    QApplication::exit(0);
                },
                Qt::QueuedConnection);
        }
        window.show();
        exitCode = QApplication::exec();
    }
    SetPlatform(nullptr);
    Q_UNUSED(application);
    return exitCode;
}

} // namespace

int runVornhald(int argc, char* argv[])
{
    Application application(argc, argv);
    try {
        return runApplication(application);
    } catch (const std::exception& exception) {
        Application::showException(exception.what());
    } catch (...) {
        Application::showException("");
    }
    // After an exception has been shown the program still returns 0.
    return 0;
}
