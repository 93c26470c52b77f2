// Makes the README's picture of the main window: the bundled data set, one roster of it open, a unit row
// selected so that the options panel shows its options. Always written to the build folder's screenshots;
// with VORNHALD_SCREENSHOT=<file.png> also to that file (docs/screenshot.png for the README).

#include "MainWindowHarness.h"
#include "views/RosterGrid.h"
#include "views/RosterInfoPanel.h"

#include <QTabBar>
#include <QTableView>
#include <QtTest>

class MainWindowScreenshotTest : public QObject {
    Q_OBJECT
private slots:
    void writesTheWindowWithAnOpenRoster();
    void writesTheEmptyWindowAndARosterWithMessages();
};

void MainWindowScreenshotTest::writesTheWindowWithAnOpenRoster()
{
    MainWindowHarness harness;
    QVERIFY(harness.start(AppTestSupport::fixturePath(QStringLiteral("e2e/legal-ac-cl/roster.vhr"))));
    MainWindow& window = *harness.window;
    window.resize(1360, 860);
    QCOMPARE(window.rosterTabs()->count(), 1);
    window.rosterGrid()->view()->selectRow(1);

    const QString path = AppTestSupport::grabToPng(&window, QStringLiteral("main-window"));
    QVERIFY(!path.isEmpty());
    const QString target = qEnvironmentVariable("VORNHALD_SCREENSHOT");
    if (!target.isEmpty()) {
        QFile::remove(target);
        QVERIFY(QFile::copy(path, target));
    }
    QVERIFY(harness.prompts.log.isEmpty());
}

// Pictures to look at while working on the window: without a roster, and a roster that breaks rules.
void MainWindowScreenshotTest::writesTheEmptyWindowAndARosterWithMessages()
{
    MainWindowHarness harness;
    QVERIFY(harness.start());
    MainWindow& window = *harness.window;
    window.resize(1360, 860);
    QVERIFY(!AppTestSupport::grabToPng(&window, QStringLiteral("main-window-empty")).isEmpty());

    harness.openFixture(QStringLiteral("e2e/army-command-two-groups/roster.vhr"));
    QCOMPARE(window.rosterCount(), 1);
    QVERIFY(!AppTestSupport::grabToPng(&window, QStringLiteral("main-window-messages")).isEmpty());
    window.resize(1024, 680);
    QVERIFY(!AppTestSupport::grabToPng(&window, QStringLiteral("main-window-small")).isEmpty());
}

QTEST_MAIN(MainWindowScreenshotTest)
#include "MainWindowScreenshotTest.moc"
