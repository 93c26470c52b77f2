// The search for the data root: the places in their order, and a place counts only with xml/rulesets.xml.

#include "shell/DataRoot.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Drives DataRoot::find with hand-built Sources and checks which place it picks, how many places
// it searched, and the messages it writes.
class DataRootTest : public QObject {
    Q_OBJECT
private slots:
    void firstPlaceHoldingTheDataSetWins_data();
    void firstPlaceHoldingTheDataSetWins();
    void noPlaceGivesOneMessageNamingThemAll();
    void givenFolderWithoutDataIsReportedAndTheSearchGoesOn_data();
    void givenFolderWithoutDataIsReportedAndTheSearchGoesOn();

private:
    // A folder with xml/rulesets.xml under it (withData) or only an empty xml/ folder.
    static QString makePlace(const QTemporaryDir& scratch, const QString& name, bool withData);
};

// Creates scratch/name/xml, and with withData also an xml/rulesets.xml. qFatal ends the whole test
// program when the file cannot be written.
QString DataRootTest::makePlace(const QTemporaryDir& scratch, const QString& name, bool withData)
{
    const QString place = scratch.filePath(name);
    QDir().mkpath(place + QStringLiteral("/xml"));
    if (withData) {
        QFile rulesets(place + QStringLiteral("/xml/rulesets.xml"));
        if (!rulesets.open(QIODevice::WriteOnly))
            qFatal("cannot write a scratch data set");
        rulesets.write("<rulesets/>");
    }
    return place;
}

void DataRootTest::firstPlaceHoldingTheDataSetWins_data()
{
    QTest::addColumn<QString>("emptyPlaces");
    QTest::addColumn<QString>("expected");
    // Each letter names a place: a argument, e environment, p beside the program, s source tree, x XDG.
    QTest::newRow("the argument comes first") << QString() << QStringLiteral("a");
    QTest::newRow("then the environment") << QStringLiteral("a") << QStringLiteral("e");
    QTest::newRow("then beside the program") << QStringLiteral("ae") << QStringLiteral("p");
    QTest::newRow("then the source tree") << QStringLiteral("aep") << QStringLiteral("s");
    QTest::newRow("then the XDG data folders") << QStringLiteral("aeps") << QStringLiteral("x");
}

void DataRootTest::firstPlaceHoldingTheDataSetWins()
{
    QFETCH(QString, emptyPlaces);
    QFETCH(QString, expected);
    QTemporaryDir scratch;
    const auto place = [&](const QString& letter) {
        return makePlace(scratch, letter, !emptyPlaces.contains(letter));
    };
    DataRoot::Sources sources;
    sources.argumentDir = place(QStringLiteral("a"));
    sources.environmentDir = place(QStringLiteral("e"));
    // The program lies in bin/; its data in ../share/vornhald.
    const QString share = place(QStringLiteral("p"));
    QDir().mkpath(scratch.filePath(QStringLiteral("prefix/bin")));
    QDir().mkpath(scratch.filePath(QStringLiteral("prefix/share")));
    // The symbolic link makes prefix/share/vornhald lead to place p, which is the only way the
    // data beside prefix/bin can be reached.
    QVERIFY(QFile::link(share, scratch.filePath(QStringLiteral("prefix/share/vornhald"))));
    sources.programDir = scratch.filePath(QStringLiteral("prefix/bin"));
    sources.sourceTreeDir = place(QStringLiteral("s"));
    sources.xdgDataDirs = {place(QStringLiteral("x"))};

    const DataRoot root = DataRoot::find(sources);
    QVERIFY(root.found());
    // For p the expected path is the link under prefix, not its target, so the found path must not
    // be resolved through the link.
    const QString expectedPath = expected == QLatin1String("p")
                                     ? scratch.filePath(QStringLiteral("prefix/share/vornhald"))
                                     : scratch.filePath(expected);
    QCOMPARE(root.path(), QDir::cleanPath(expectedPath));
    // The search stops at the first hit, so it has searched each empty place plus the winner. For
    // example, "aep" gives four places.
    QCOMPARE(root.searchedPlaces().size(), emptyPlaces.size() + 1);
}

void DataRootTest::noPlaceGivesOneMessageNamingThemAll()
{
    QTemporaryDir scratch;
    DataRoot::Sources sources;
    // Only the environment, program and two XDG folders are given. The four searched places are
    // these, including the program's share folder under a missing nowhere/bin.
    sources.environmentDir = makePlace(scratch, QStringLiteral("empty-env"), false);
    sources.programDir = scratch.filePath(QStringLiteral("nowhere/bin"));
    sources.xdgDataDirs = {scratch.filePath(QStringLiteral("xdg-one")),
                           scratch.filePath(QStringLiteral("xdg-two"))};
    const DataRoot root = DataRoot::find(sources);
    QVERIFY(!root.found());
    QCOMPARE(root.path(), QString());
    QCOMPARE(root.searchedPlaces().size(), 4);
    const QString message = root.notFoundMessage();
    for (const QString& place : root.searchedPlaces())
        QVERIFY2(message.contains(place), qPrintable(place));
    // Besides every searched place, the message must name the file that marks a data root.
    QVERIFY(message.contains(QStringLiteral("xml/rulesets.xml")));
}

void DataRootTest::givenFolderWithoutDataIsReportedAndTheSearchGoesOn_data()
{
    // What the --data-dir folder and the VORNHALD_DATA_DIR folder are: "data", "empty" (no
    // xml/rulesets.xml), "missing", "file" or "none" (not given). The XDG folder holds the data set unless
    // xdgData is false; "long" is a missing folder of a 300,000-character name. In the expected lines %a, %e
    // and %x stand for the three folders, %A for the start of the --data-dir folder that a message quotes.
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("environment");
    QTest::addColumn<bool>("xdgData");
    QTest::addColumn<QStringList>("expected");
    const QString noData = QStringLiteral("holds no game data (no xml/rulesets.xml).");
    QTest::newRow("a given folder with the data set says nothing") << "data"
                                                                   << "empty" << true << QStringList();
    QTest::newRow("no folder given says nothing") << "none"
                                                  << "none" << true << QStringList();
    QTest::newRow("an empty --data-dir")
        << "empty"
        << "none" << true
        << QStringList{"The folder given with --data-dir, %a, " + noData, "Using the game data in %x."};
    QTest::newRow("a missing VORNHALD_DATA_DIR")
        << "none"
        << "missing" << true
        << QStringList{"The folder given in VORNHALD_DATA_DIR, %e, does not exist.",
                       "Using the game data in %x."};
    QTest::newRow("both given, a file and an empty folder")
        << "file"
        << "empty" << true
        << QStringList{"The folder given with --data-dir, %a, is not a folder.",
                       "The folder given in VORNHALD_DATA_DIR, %e, " + noData, "Using the game data in %x."};
    QTest::newRow("a --data-dir of 300,000 characters is quoted by its start")
        << "long"
        << "none" << true
        << QStringList{"The folder given with --data-dir, %A, does not exist.", "Using the game data in %x."};
    // With no data anywhere, the listed folders are %a and %x only; the environment, not given, is
    // not listed.
    QTest::newRow("no data set anywhere")
        << "empty"
        << "none" << false
        << QStringList{"The folder given with --data-dir, %a, " + noData,
                       "No game data found: none of these folders holds xml/rulesets.xml:", "%a", "%x"};
}

void DataRootTest::givenFolderWithoutDataIsReportedAndTheSearchGoesOn()
{
    QFETCH(QString, argument);
    QFETCH(QString, environment);
    QFETCH(bool, xdgData);
    QFETCH(QStringList, expected);
    QTemporaryDir scratch;
    // Maps each kind to a path. "none" gives an empty string and "missing" a path never created;
    // "long" gives an uncreated name of 300,000 'd' characters. "file" gives a plain file, and
    // anything else a place holding the data set only for "data".
    const auto given = [&](const QString& kind, const QString& name) {
        if (kind == QLatin1String("none"))
            return QString();
        if (kind == QLatin1String("missing"))
            return scratch.filePath(name);
        if (kind == QLatin1String("long"))
            return scratch.filePath(QString(300000, QLatin1Char('d')));
        if (kind == QLatin1String("file")) {
            QFile file(scratch.filePath(name));
            if (!file.open(QIODevice::WriteOnly))
                qFatal("cannot write a scratch file");
            return file.fileName();
        }
        return makePlace(scratch, name, kind == QLatin1String("data"));
    };
    DataRoot::Sources sources;
    sources.argumentDir = given(argument, QStringLiteral("argument"));
    sources.environmentDir = given(environment, QStringLiteral("environment"));
    sources.xdgDataDirs = {makePlace(scratch, QStringLiteral("xdg"), xdgData)};

    const DataRoot root = DataRoot::find(sources);
    // A root is found when the XDG folder or the --data-dir folder holds the data. For example,
    // "no data set anywhere" has neither.
    QCOMPARE(root.found(), xdgData || argument == QLatin1String("data"));
    QStringList lines;
    for (QString line : expected) {
        // %A expects the first 200 characters of the cleaned --data-dir path followed by an
        // ellipsis, U+2026.
        line.replace(QStringLiteral("%A"), QDir::cleanPath(sources.argumentDir).left(200) + QChar(0x2026));
        line.replace(QStringLiteral("%a"), QDir::cleanPath(sources.argumentDir));
        line.replace(QStringLiteral("%e"), QDir::cleanPath(sources.environmentDir));
        line.replace(QStringLiteral("%x"), QDir::cleanPath(sources.xdgDataDirs.first()));
        lines << line;
    }
    // The expected lines are joined with newlines, so an empty list expects an empty start
    // message.
    QCOMPARE(root.startMessage(), lines.join(QLatin1Char('\n')));
}

QTEST_MAIN(DataRootTest)
#include "DataRootTest.moc"
