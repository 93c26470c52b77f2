// `cmake --install` into a temporary prefix gives a program that starts from there on the data set it
// installed beside itself, with the desktop entry, MIME type and icon in place. The installed program is
// run on the offscreen platform with VORNHALD_EXIT_AFTER_START, which makes it print its roster tabs once
// the start-up has finished and quit.

#include "AppTestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

namespace {

// Reads the whole file as bytes. A file that cannot be opened gives an empty array, so the
// contains checks below fail and name the missing text instead of the test stopping here.
QByteArray fileText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class InstallTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void installsProgramDataAndDesktopFiles();
    void installedProgramOpensARoster_data();
    void installedProgramOpensARoster();

private:
    // Install prefix shared by both test functions. initTestCase fills it once, so the checks of
    // the installed files and the runs of the installed program rely on it having run first.
    QTemporaryDir prefix;
    // Holds everything the installed program sees of a user: the copied roster, the settings file
    // and the XDG config and data folders set in its environment.
    QTemporaryDir home;
};

void InstallTest::initTestCase()
{
    QVERIFY(prefix.isValid() && home.isValid());
    QProcess install;
    // Merged channels let readAll below return cmake's normal output and its errors together as
    // the failure message.
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral("cmake"), {QStringLiteral("--install"), QStringLiteral(VH_BUILD_BIN_DIR),
                                            QStringLiteral("--prefix"), prefix.path()});
    // Allows up to two minutes for the install; a timeout fails the whole case before any test
    // function runs.
    QVERIFY(install.waitForFinished(120000));
    QVERIFY2(install.exitCode() == 0, install.readAll().constData());
}

void InstallTest::installsProgramDataAndDesktopFiles()
{
    const QDir root(prefix.path());
    // Each path relative to the prefix is checked on its own, so a failure names the one file that
    // is missing.
    for (const char* file :
         {"bin/vornhald", "bin/vornhald-stamper", "share/vornhald/xml/rulesets.xml",
          "share/vornhald/xml_kb5/rulesets.xml", "share/vornhald/exported_rosters/roster.xsl",
          "share/vornhald/templates/summary.html", "share/icons/hicolor/scalable/apps/vornhald.svg"})
        QVERIFY2(QFile::exists(root.filePath(QString::fromUtf8(file))), file);

    const QByteArray desktop = fileText(root.filePath(QStringLiteral("share/applications/vornhald.desktop")));
    // The newlines on both sides anchor the whole Exec line, so a longer line such as one with
    // extra arguments after %u would not match.
    QVERIFY(desktop.contains("\nExec=vornhald %u\n"));
    QVERIFY(desktop.contains("x-scheme-handler/vornhald;"));
    QVERIFY(desktop.contains("application/x-vornhald-roster;"));
    const QByteArray mime = fileText(root.filePath(QStringLiteral("share/mime/packages/vornhald.xml")));
    QVERIFY(mime.contains("type=\"application/x-vornhald-roster\""));
    QVERIFY(mime.contains("<glob pattern=\"*.vhr\"/>"));
}

void InstallTest::installedProgramOpensARoster_data()
{
    QTest::addColumn<bool>("asFileUrl");
    QTest::newRow("a roster file path") << false;
    QTest::newRow("a roster file URL, as a file manager hands it over") << true;
}

void InstallTest::installedProgramOpensARoster()
{
    QFETCH(bool, asFileUrl);
    // The roster lies away from the source tree, as a user's would.
    const QString roster = home.filePath(QStringLiteral("My Army.vhr"));
    // Removing first lets the second data row copy again, since QFile::copy does not overwrite an
    // existing file.
    QFile::remove(roster);
    QVERIFY(QFile::copy(AppTestSupport::fixturePath(QStringLiteral("e2e/legal-ac-cl/roster.vhr")), roster));
    QVERIFY(QDir().mkpath(home.filePath(QStringLiteral("config/Vornhald"))));
    QFile settings(home.filePath(QStringLiteral("config/Vornhald/1.0.ini")));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write("[Preferences]\nShowAbout=0\nShowSettings=0\n");
    settings.close();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without VORNHALD_DATA_DIR the program has to find the data set installed beside it under the
    // prefix.
    environment.remove(QStringLiteral("VORNHALD_DATA_DIR"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("VORNHALD_EXIT_AFTER_START"), QStringLiteral("1"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    // This folder is never created, so no system-wide data folder can be found through
    // XDG_DATA_DIRS.
    environment.insert(QStringLiteral("XDG_DATA_DIRS"), home.filePath(QStringLiteral("no-data")));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(home.path());
    // The second row hands over a file: URL built from the same path. The space in the roster's
    // name checks that the program turns the URL back into the local file.
    const QString argument = asFileUrl ? QUrl::fromLocalFile(roster).toString() : roster;
    program.start(QDir(prefix.path()).filePath(QStringLiteral("bin/vornhald")), {argument});
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    // The only output expected is the one tab line: the roster's name, then its field guide code
    // in parentheses.
    QCOMPARE(QString::fromUtf8(program.readAllStandardOutput()),
             QStringLiteral("tab: Cinder Legion(AC-CL)\n"));
}

QTEST_MAIN(InstallTest)
#include "InstallTest.moc"
