// Makes the README's picture of the main window: the bundled data set, one roster of it open, a unit row
// selected so that the options panel shows its options. Always written to the build folder's screenshots;
// with VORNHALD_SCREENSHOT=<file.png> also to that file (docs/screenshot.png for the README).

#include "AppTestSupport.h"
#include "ScriptedPrompts.h"
#include "shell/MainWindow.h"
#include "shell/Preferences.h"
#include "shell/RosterInfoPanel.h"
#include "views/RosterGrid.h"

#include <QTabBar>
#include <QtTest>

class MainWindowScreenshotTest : public QObject {
    Q_OBJECT
private slots:
    void writesTheWindowWithAnOpenRoster();
    void writesTheEmptyWindowAndARosterWithMessages();
};

void MainWindowScreenshotTest::writesTheWindowWithAnOpenRoster()
{
    AppTestSupport::TempSettingsStore store;
    store.setValue(QStringLiteral("ShowAbout"), 0);
    store.setValue(QStringLiteral("ShowSettings"), 0);
    ScriptedPrompts prompts;
    Preferences preferences;
    preferences.load();
    preferences.setDataRoot(AppTestSupport::gameDataDir());

    MainWindow window(preferences);
    window.setStartArgument(AppTestSupport::fixturePath(QStringLiteral("e2e/legal-ac-cl/roster.vhr")));
    window.resize(1360, 860);
    window.show();
    QTRY_VERIFY(window.started());
    QCOMPARE(window.rosterTabs()->count(), 1);
    window.rosterGrid()->selectRow(1);

    const QString path = AppTestSupport::grabToPng(&window, QStringLiteral("main-window"));
    QVERIFY(!path.isEmpty());
    const QString target = qEnvironmentVariable("VORNHALD_SCREENSHOT");
    if (!target.isEmpty()) {
        QFile::remove(target);
        QVERIFY(QFile::copy(path, target));
    }
    QVERIFY(prompts.log.isEmpty());
}

// Pictures to look at while working on the window: without a roster, and a roster that breaks rules.
void MainWindowScreenshotTest::writesTheEmptyWindowAndARosterWithMessages()
{
    AppTestSupport::TempSettingsStore store;
    store.setValue(QStringLiteral("ShowAbout"), 0);
    store.setValue(QStringLiteral("ShowSettings"), 0);
    ScriptedPrompts prompts;
    Preferences preferences;
    preferences.load();
    preferences.setDataRoot(AppTestSupport::gameDataDir());
    MainWindow window(preferences);
    window.resize(1360, 860);
    window.show();
    QTRY_VERIFY(window.started());
    QVERIFY(!AppTestSupport::grabToPng(&window, QStringLiteral("main-window-empty")).isEmpty());

    prompts.fileNames.enqueue(
        AppTestSupport::fixturePath(QStringLiteral("e2e/army-command-two-groups/roster.vhr")));
    window.openAction()->trigger();
    QCOMPARE(window.rosterCount(), 1);
    QVERIFY(!AppTestSupport::grabToPng(&window, QStringLiteral("main-window-messages")).isEmpty());
    window.resize(1024, 680);
    QVERIFY(!AppTestSupport::grabToPng(&window, QStringLiteral("main-window-small")).isEmpty());
}

QTEST_MAIN(MainWindowScreenshotTest)
#include "MainWindowScreenshotTest.moc"
