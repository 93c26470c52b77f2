/*
 * Tests QtPlatform, the platform layer, on top of Qt's own services. The desktop is never really
 * asked to open anything: UrlCatcher is registered as the handler for https and file URLs and
 * records what would have been opened. Each test then checks one behaviour: programs started with
 * an argument list and no shell, the documents folder against QStandardPaths, nested busy calls on
 * the override cursor, messages going through the prompts, and debug output following the
 * "vornhald.debug" logging category.
 */
#include "shell/QtPlatform.h"

#include "ScriptedPrompts.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

// Receives the URLs the desktop would open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // QDesktopServices calls this slot by its name "open", so the name and its QUrl argument must
    // match what setUrlHandler is given.
    void open(const QUrl& url) { urls.append(url); }
};

// The platform layer on Qt: opening, starting programs, the documents folder, busy cursor, messages and
// debug output.
class QtPlatformTest : public QObject {
    Q_OBJECT
private slots:
    void opensUrlsAndFilesThroughTheDesktop();
    void startsProgramsWithAnArgumentListWithoutAShell();
    void documentsFolderHasNoTrailingSeparator();
    void busyCursorNestsAndIsRestored();
    void messagesGoThroughThePrompts();
    void debugOutputFollowsTheLoggingCategory();
};

void QtPlatformTest::opensUrlsAndFilesThroughTheDesktop()
{
    UrlCatcher catcher;
    // Handlers for both https and file catch every call below; they are removed before the checks,
    // so no later test is affected.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    QtPlatform platform;
    QVERIFY(platform.OpenDefault("https://example.org/roster?a=1"));
    // A plain local path, space included, reaches the desktop as a file URL, as the fromLocalFile
    // comparison shows.
    QVERIFY(platform.OpenDefault("/tmp/export dir/roster.html"));
    // An empty target gives false and opens nothing, which is why only two URLs are caught.
    QVERIFY(!platform.OpenDefault(""));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

    QCOMPARE(catcher.urls.size(), 2);
    QCOMPARE(catcher.urls[0], QUrl(QStringLiteral("https://example.org/roster?a=1")));
    QCOMPARE(catcher.urls[1], QUrl::fromLocalFile(QStringLiteral("/tmp/export dir/roster.html")));
}

void QtPlatformTest::startsProgramsWithAnArgumentListWithoutAShell()
{
    QTemporaryDir folder;
    // A shell would split this name and run the second command.
    const QString fileName = folder.path() + QStringLiteral("/a b; touch injected");
    QtPlatform platform;
    QVERIFY(platform.StartProgram("touch", {fileName.toStdString()}));
    // The program runs as its own process, so the file is polled for until it appears.
    QTRY_VERIFY(QFileInfo::exists(fileName));
    QVERIFY(!QFileInfo::exists(folder.path() + QStringLiteral("/injected")));
    // Not in the temporary folder, nor in the current folder, where a shell would have run the
    // second command.
    QVERIFY(!QFileInfo::exists(QStringLiteral("injected")));

    QVERIFY(!platform.StartProgram("", {}));
    // An empty program name and a program that does not exist both give false.
    QVERIFY(!platform.StartProgram(folder.path().toStdString() + "/no-such-program", {}));
}

void QtPlatformTest::documentsFolderHasNoTrailingSeparator()
{
    QtPlatform platform;
    const QString folder = QString::fromStdString(platform.DocumentsFolder());
    QVERIFY(!folder.isEmpty());
    // A trailing separator is allowed only when the folder is the root "/" itself.
    QVERIFY(folder == QStringLiteral("/") || !folder.endsWith(QLatin1Char('/')));
    QString expected = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The expected path loses its trailing separators the same way, keeping a lone "/".
    while (expected.size() > 1 && expected.endsWith(QLatin1Char('/')))
        expected.chop(1);
    QCOMPARE(folder, expected);
}

void QtPlatformTest::busyCursorNestsAndIsRestored()
{
    QtPlatform platform;
    // The test starts with no override cursor, so each level it sees is its own.
    QVERIFY(!QApplication::overrideCursor());
    platform.BeginBusy();
    platform.BeginBusy();
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    platform.EndBusy();
    // Busy calls nest: the wait cursor stays until the EndBusy that matches the first BeginBusy.
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    platform.EndBusy();
    QVERIFY(!QApplication::overrideCursor());
}

void QtPlatformTest::messagesGoThroughThePrompts()
{
    ScriptedPrompts scripted;
    QtPlatform platform;
    platform.ShowMessage("Cannot open units.xml");
    QCOMPARE(scripted.log, QStringList{QStringLiteral("Cannot open units.xml")});
}

void QtPlatformTest::debugOutputFollowsTheLoggingCategory()
{
    QtPlatform platform;
    // DebugEnabled follows the debug level of the "vornhald.debug" category, set here through
    // filter rules.
    QLoggingCategory::setFilterRules(QStringLiteral("vornhald.debug.debug=false"));
    QVERIFY(!platform.DebugEnabled());
    QLoggingCategory::setFilterRules(QStringLiteral("vornhald.debug.debug=true"));
    QVERIFY(platform.DebugEnabled());
    QTest::ignoreMessage(QtDebugMsg, "reading units.xml");
    platform.DebugOutput("reading units.xml");
    // An empty rule string clears the rules for whatever runs afterwards.
    QLoggingCategory::setFilterRules(QString());
}

QTEST_MAIN(QtPlatformTest)
#include "QtPlatformTest.moc"
