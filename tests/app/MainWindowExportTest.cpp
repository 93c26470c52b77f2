// The export commands of the Roster menu: HTML in its three styles with the browser faked by the
// recording platform, PDF with a fake stamper (started, failing, overwrite question) and once with the
// real one.

#include "MainWindowHarness.h"
#include "RecordingPlatform.h"
#include "model/Roster.h"
#include "shell/DataFilesDialog.h"
#include "shell/ExportCommands.h"
#include "shell/StamperLauncher.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString legalRoster = QStringLiteral("e2e/legal-ac-cl/roster.vhr");

// Opens for writing, which truncates an existing file, and aborts the whole test run through
// qFatal if it cannot be opened, instead of failing just one test.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    file.write(bytes);
}

// A stamper that writes its arguments, one a line, beside itself and ends with the given status after
// writing the message to standard error.
QString fakeStamper(const QTemporaryDir& folder, int status, const QByteArray& message)
{
    // The fake stamper is a shell script placed in the given temporary folder, so each test's
    // arguments.txt lands in its own folder.
    const QString path = folder.filePath(QStringLiteral("fake-stamper"));
    // The script writes each argument on its own line to arguments.txt beside itself, prints the
    // message to standard error and exits with the status, so a status of 1 makes the run count as
    // failed.
    writeFile(path, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/arguments.txt\"\nprintf '" +
                        message + "' >&2\nexit " + QByteArray::number(status) + "\n");
    // Only the owner gets execute permission, which is enough for the test process to start the
    // script.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as an empty byte array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file the views show a unit picture from with the default preference, line-art before photos; empty
// when they show none.
QString shownPicture(const QString& name)
{
    // The folders are tried in order and the first that holds the name wins, so a name present in
    // both units_la and units resolves to the units_la copy.
    for (const QString& folder : {QStringLiteral("/images/units_la/"), QStringLiteral("/images/units/")}) {
        const QString path = AppTestSupport::gameDataDir() + folder + name;
        if (QFile::exists(path))
            return path;
    }
    return QString();
}

// The picture names of the document's photo attributes.
QStringList photoNames(const QByteArray& document)
{
    // Static so the pattern is compiled once; the capture keeps the part after "images/", so
    // photo="images/abc.png" yields "abc.png".
    static const QRegularExpression photo(QStringLiteral(" photo=\"images/([^\"]+)\""));
    QStringList names;
    for (const QRegularExpressionMatch& match : photo.globalMatch(QString::fromUtf8(document)))
        names << match.captured(1);
    return names;
}

} // namespace

class MainWindowExportTest : public QObject {
    Q_OBJECT
private slots:
    void htmlExportWritesBesideTheDocumentAndOpensThePage_data();
    void htmlExportWritesBesideTheDocumentAndOpensThePage();
    void htmlExportCancelledDoesNothing();
    void htmlExportAsksBeforeReplacing_data();
    void htmlExportAsksBeforeReplacing();
    void changedStyleSheetIsReplacedOnlyWhenAllowed();
    void pdfExportStartsTheStamperWithTheDocument();
    void stamperFailureShowsTheStampersMessage();
    void pdfOverwriteCancelledKeepsTheOldFile();
    void realStamperWritesThePdf();
    void allDatacardsPdfShowsEveryPictureTheViewsShow();
    void stamperAtWorkFinishesWhenTheProgramEnds();
};

// Each row pairs a style key with the stylesheet the document must reference and whether photo
// attributes and copied pictures are expected.
void MainWindowExportTest::htmlExportWritesBesideTheDocumentAndOpensThePage_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("styleSheet");
    QTest::addColumn<bool>("pictures");
    QTest::newRow("datacard style") << QStringLiteral("full") << QStringLiteral("roster.xsl") << true;
    QTest::newRow("ab style") << QStringLiteral("short") << QStringLiteral("shortroster.xsl") << true;
    QTest::newRow("ab style, no pictures")
        << QStringLiteral("short no pics") << QStringLiteral("shortroster.xsl") << false;
}

void MainWindowExportTest::htmlExportWritesBesideTheDocumentAndOpensThePage()
{
    QFETCH(QString, style);
    QFETCH(QString, styleSheet);
    QFETCH(bool, pictures);
    QTemporaryDir documents;
    QTemporaryDir target;
    MainWindowHarness harness;
    QVERIFY(harness.start());
    harness.openFixture(legalRoster);
    RecordingPlatform platform;
    platform.documentsFolder = documents.path().toStdString();

    MainWindow& window = *harness.window;
    // Any style other than "full" or "short" selects the no-pictures action.
    QAction* action = style == QLatin1String("full")    ? window.exportHtmlFullAction()
                      : style == QLatin1String("short") ? window.exportHtmlShortAction()
                                                        : window.exportHtmlNoPicturesAction();
    // The queued name has no extension; the export adds .xml for the document and .html for the
    // page, as read at 124 and checked at 145.
    harness.prompts.fileNames.enqueue(target.filePath(QStringLiteral("My Army")));
    action->trigger();

    // The preset combines the documents folder with the roster's name and the .xml extension.
    QCOMPARE(harness.prompts.presets.last(), documents.filePath(QStringLiteral("Cinder Legion.xml")));
    const QByteArray document = [&] {
        QFile file(target.filePath(QStringLiteral("My Army.xml")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    QVERIFY(document.contains("href=\"" + styleSheet.toUtf8() + "\""));
    // All four stylesheet files are copied whichever style was chosen.
    for (const char* copied : {"roster.xsl", "roster.css", "shortroster.xsl", "shortroster.css"})
        QVERIFY2(QFile::exists(target.filePath(QString::fromUtf8(copied))), copied);
    QCOMPARE(document.contains(" photo=\""), pictures);
    // With no pictures the images folder must not be created at all.
    if (!pictures)
        QVERIFY(!QDir(target.filePath(QStringLiteral("images"))).exists());
    // Every picture the views show is copied under the name the document uses, from where they show it.
    int copied = 0;
    for (const QString& name : photoNames(document)) {
        const QString source = shownPicture(name);
        // Names whose picture the views would not show are skipped, so only pictures with a real
        // source are counted and compared byte for byte.
        if (source.isEmpty())
            continue;
        ++copied;
        QVERIFY2(readFile(target.filePath(QStringLiteral("images/") + name)) == readFile(source),
                 qPrintable(name));
    }
    // At least one picture must be copied when pictures are on, and none when they are off.
    QCOMPARE(copied > 0, pictures);
    // Exactly one page is opened, the .html beside the document, not the .xml.
    QCOMPARE(platform.opened.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(platform.opened.front()),
             target.filePath(QStringLiteral("My Army.html")));
    // A single empty entry, the one that goes with the file-name prompt in these tests, shows that
    // no question or message was raised.
    QCOMPARE(harness.prompts.log, QStringList{QString()});
    // A depth of zero means every busy state entered during the export was left again.
    QCOMPARE(platform.busyDepth, 0);
}

void MainWindowExportTest::htmlExportCancelledDoesNothing()
{
    MainWindowHarness harness;
    QVERIFY(harness.start());
    harness.openFixture(legalRoster);
    RecordingPlatform platform;
    // An empty queued file name acts as a cancelled save prompt, so nothing is written or opened.
    harness.prompts.fileNames.enqueue(QString());
    harness.window->exportHtmlFullAction()->trigger();
    QVERIFY(platform.opened.empty());
    QCOMPARE(harness.prompts.log, QStringList{QString()});

    // Without a roster the export items do nothing at all.
    harness.prompts.answers.enqueue(true);
    harness.window->closeRosterAction()->trigger();
    harness.prompts.log.clear();
    harness.window->exportHtmlShortAction()->trigger();
    harness.window->exportPdfAction()->trigger();
    // An empty log shows that not even the file prompt appeared once no roster is open.
    QVERIFY(harness.prompts.log.isEmpty());
}

void MainWindowExportTest::htmlExportAsksBeforeReplacing_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<bool>("overwrite");
    // An existing .xml or .html alone is enough to raise the question; the last two rows cover
    // declining and accepting when both exist.
    QTest::newRow("document kept") << QStringList{QStringLiteral("army.xml")} << false;
    QTest::newRow("page kept") << QStringList{QStringLiteral("army.html")} << false;
    QTest::newRow("both kept") << QStringList{QStringLiteral("army.xml"), QStringLiteral("army.html")}
                               << false;
    QTest::newRow("both replaced") << QStringList{QStringLiteral("army.xml"), QStringLiteral("army.html")}
                                   << true;
}

// One question for whatever the player's file name would replace; Cancel ends the export untouched.
void MainWindowExportTest::htmlExportAsksBeforeReplacing()
{
    QFETCH(QStringList, existing);
    QFETCH(bool, overwrite);
    QTemporaryDir target;
    MainWindowHarness harness;
    QVERIFY(harness.start());
    harness.openFixture(legalRoster);
    RecordingPlatform platform;
    for (const QString& name : existing)
        writeFile(target.filePath(name), "old " + name.toUtf8());

    // The player picks army.xml and army.html is derived from it, so an existing page triggers the
    // question as well.
    harness.prompts.fileNames.enqueue(target.filePath(QStringLiteral("army.xml")));
    harness.prompts.answers.enqueue(overwrite);
    harness.window->exportHtmlFullAction()->trigger();
    // Only one question is asked even when both files already exist.
    QCOMPARE(harness.prompts.log, (QStringList{QString(), QStringLiteral("File exists, overwrite?")}));
    for (const QString& name : existing) {
        QFile file(target.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The old contents survive exactly when the player declined.
        QCOMPARE(file.readAll() == "old " + name.toUtf8(), !overwrite);
    }
    QCOMPARE(platform.opened.size(), std::size_t(overwrite ? 1 : 0));
    // With no roster.xsl in the folder, declining evidently ends the export before the stylesheets
    // are copied.
    QCOMPARE(QFile::exists(target.filePath(QStringLiteral("roster.xsl"))), overwrite);
}

void MainWindowExportTest::changedStyleSheetIsReplacedOnlyWhenAllowed()
{
    QTemporaryDir target;
    MainWindowHarness harness;
    QVERIFY(harness.start());
    harness.openFixture(legalRoster);
    RecordingPlatform platform;
    // A roster.css whose size differs from the bundled one triggers the upgrade question; no
    // overwrite question comes because army.xml does not exist yet.
    writeFile(target.filePath(QStringLiteral("roster.css")), "/* mine */");

    harness.prompts.fileNames.enqueue(target.filePath(QStringLiteral("army.xml")));
    // Declining the upgrade keeps the player's stylesheet, but the export still finishes and opens
    // the page (228).
    harness.prompts.answers.enqueue(false);
    harness.window->exportHtmlFullAction()->trigger();
    const QString question = QStringLiteral(
        "Existing stylesheets with different filesize detected in the target directory! \r\nUpgrade existing "
        "stylesheets? \r\n(Recommended if you have not manually modified the stylesheets)");
    QCOMPARE(harness.prompts.log, (QStringList{QString(), question}));
    QFile kept(target.filePath(QStringLiteral("roster.css")));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("/* mine */"));
    QCOMPARE(platform.opened.size(), std::size_t(1));
}

void MainWindowExportTest::pdfExportStartsTheStamperWithTheDocument()
{
    QTemporaryDir tools;
    QTemporaryDir target;
    MainWindowHarness harness;
    QVERIFY(harness.start());
    harness.openFixture(legalRoster);
    // applySettings follows the preference change so the window takes up the new program; every
    // stamper test keeps this order.
    harness.preferences.setStamperProgram(fakeStamper(tools, 0, QByteArray()));
    harness.window->applySettings();
    StamperLauncher* launcher = harness.window->exportCommands()->stamper();
    // The spy is attached before the trigger so that a quick finish of the process is not missed.
    QSignalSpy finished(launcher, &StamperLauncher::finished);

    const QString pdf = target.filePath(QStringLiteral("Army.pdf"));
    // Without an extension the target becomes Army.pdf, the path the arguments are checked
    // against.
    harness.prompts.fileNames.enqueue(target.filePath(QStringLiteral("Army")));
    harness.window->exportPdfAction()->trigger();
    QVERIFY(harness.prompts.presets.last().endsWith(QStringLiteral("/Cinder Legion.pdf")));
    // The intermediate pdfroster.xml is written into the PDF's folder and stays there after the
    // stamper is started.
    QVERIFY(QFile::exists(target.filePath(QStringLiteral("pdfroster.xml"))));
    // The stamper runs asynchronously, so QTRY_COMPARE spins the event loop until finished
    // arrives; its first argument is the success flag.
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(finished.first().first().toBool(), true);

    QFile arguments(tools.filePath(QStringLiteral("arguments.txt")));
    QVERIFY(arguments.open(QIODevice::ReadOnly));
    const QStringList lines =
        QString::fromUtf8(arguments.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QString data = AppTestSupport::gameDataDir();
    // The picture folders in the order the views look in them, line-art before photos by default.
    QCOMPARE(lines, (QStringList{"-i", target.filePath(QStringLiteral("pdfroster.xml")), "-o", pdf, "-t",
                                 data + QStringLiteral("/templates"), "-d",
                                 data + QStringLiteral("/images/units_la"), "-d",
                                 data + QStringLiteral("/images/units")}));
    // A successful run adds nothing to the log beyond the file-prompt entry.
    QCOMPARE(harness.prompts.log, QStringList{QString()});
}

void MainWindowExportTest::stamperFailureShowsTheStampersMessage()
{
    QTemporaryDir tools;
    QTemporaryDir target;
    MainWindowHarness harness;
    QVERIFY(harness.start());
    harness.openFixture(legalRoster);
    // Exit status 1 with a message on standard error; the test expects that text to reach the log
    // unchanged as the second entry.
    harness.preferences.setStamperProgram(fakeStamper(tools, 1, "vornhald-stamper: no templates here"));
    harness.window->applySettings();
    QSignalSpy finished(harness.window->exportCommands()->stamper(), &StamperLauncher::finished);

    harness.prompts.fileNames.enqueue(target.filePath(QStringLiteral("Army.pdf")));
    harness.window->exportPdfAction()->trigger();
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(finished.first().first().toBool(), false);
    QCOMPARE(harness.prompts.log,
             (QStringList{QString(), QStringLiteral("vornhald-stamper: no templates here")}));

    // A stamper that cannot be started at all says so at once.
    harness.preferences.setStamperProgram(tools.filePath(QStringLiteral("no-such-stamper")));
    harness.window->applySettings();
    harness.prompts.log.clear();
    harness.prompts.fileNames.enqueue(target.filePath(QStringLiteral("Other.pdf")));
    harness.prompts.answers.enqueue(true);
    harness.window->exportPdfAction()->trigger();
    // Two entries, the file-prompt entry and the start failure, are already there right after
    // trigger, without waiting for finished.
    QCOMPARE(harness.prompts.log.size(), 2);
    QVERIFY(harness.prompts.log.last().startsWith(QStringLiteral("Failed to start the PDF stamper")));
}

void MainWindowExportTest::pdfOverwriteCancelledKeepsTheOldFile()
{
    QTemporaryDir tools;
    QTemporaryDir target;
    MainWindowHarness harness;
    QVERIFY(harness.start());
    harness.openFixture(legalRoster);
    harness.preferences.setStamperProgram(fakeStamper(tools, 0, QByteArray()));
    harness.window->applySettings();
    const QString pdf = target.filePath(QStringLiteral("Army.pdf"));
    // A PDF that already exists at the target makes the export ask before doing anything else.
    writeFile(pdf, "%PDF old");

    harness.prompts.fileNames.enqueue(pdf);
    harness.prompts.answers.enqueue(false);
    harness.window->exportPdfAction()->trigger();
    QCOMPARE(harness.prompts.log, (QStringList{QString(), QStringLiteral("File exists, overwrite?")}));
    // Declining stops before the intermediate XML is written and before the stamper runs, so no
    // arguments file appears and nothing is running.
    QVERIFY(!QFile::exists(target.filePath(QStringLiteral("pdfroster.xml"))));
    QVERIFY(!QFile::exists(tools.filePath(QStringLiteral("arguments.txt"))));
    QCOMPARE(harness.window->exportCommands()->stamper()->running(), 0);

    // OK replaces it: the old PDF is gone before the stamper starts.
    QSignalSpy finished(harness.window->exportCommands()->stamper(), &StamperLauncher::finished);
    harness.prompts.fileNames.enqueue(pdf);
    harness.prompts.answers.enqueue(true);
    harness.window->exportPdfAction()->trigger();
    // Checked straight after trigger, while the stamper may still be running, so the old PDF must
    // be deleted before the launch.
    QVERIFY(!QFile::exists(pdf));
    QTRY_COMPARE(finished.size(), 1);
    QVERIFY(QFile::exists(tools.filePath(QStringLiteral("arguments.txt"))));
}

void MainWindowExportTest::realStamperWritesThePdf()
{
    // An empty result means no stamper could be located, and the test is skipped instead of
    // failing.
    const QString stamper = StamperLauncher::findStamper();
    if (stamper.isEmpty())
        QSKIP("vornhald-stamper is not built");
    QTemporaryDir target;
    MainWindowHarness harness;
    QVERIFY(harness.start());
    harness.openFixture(legalRoster);
    harness.preferences.setStamperProgram(stamper);
    harness.window->applySettings();
    QSignalSpy finished(harness.window->exportCommands()->stamper(), &StamperLauncher::finished);

    const QString pdf = target.filePath(QStringLiteral("Cinder Legion.pdf"));
    harness.prompts.fileNames.enqueue(pdf);
    harness.window->exportPdfAction()->trigger();
    // The real stamper is given up to 60 seconds to finish.
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 60000);
    // The second argument of finished carries the stamper's message and is printed if the run
    // failed.
    QVERIFY2(finished.first().first().toBool(), qPrintable(finished.first().at(1).toString()));
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Every PDF file begins with the "%PDF-" header.
    QVERIFY(file.read(5) == "%PDF-");
    QCOMPARE(harness.prompts.log, QStringList{QString()});
}

// The data-file browser's "Export all datacards to PDF": a card page has a picture exactly when the views
// show one for the card.
void MainWindowExportTest::allDatacardsPdfShowsEveryPictureTheViewsShow()
{
    const QString stamper = StamperLauncher::findStamper();
    if (stamper.isEmpty())
        QSKIP("vornhald-stamper is not built");
    QTemporaryDir target;
    MainWindowHarness harness;
    QVERIFY(harness.start());
    harness.preferences.setStamperProgram(stamper);
    harness.window->applySettings();
    QSignalSpy finished(harness.window->exportCommands()->stamper(), &StamperLauncher::finished);

    // The scratch roster puts all datacards in its first combat group, so that group's units are
    // the cards of the PDF.
    const Roster scratch = DataFilesDialog::allDatacardsRoster(harness.window->gameData().reader());
    int shown = 0;
    // Counts the cards for which the views would show a picture, using the same lookup order as
    // shownPicture.
    for (const Unit& unit : scratch.combatGroups.front().units) {
        if (!shownPicture(QString::fromStdString(unit.datacard.GetImageFile())).isEmpty())
            ++shown;
    }
    // At least one shown picture is required, otherwise the final comparison would prove nothing.
    QVERIFY(shown > 0);
    const QString pdf = target.filePath(QStringLiteral("datacards.pdf"));
    harness.prompts.fileNames.enqueue(pdf);
    // exportPdf is called directly with the scratch roster instead of through the menu action,
    // because this roster is not the open document.
    harness.window->exportCommands()->exportPdf(scratch);
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 60000);
    QVERIFY2(finished.first().first().toBool(), qPrintable(finished.first().at(1).toString()));
    // Each shown picture is expected to add exactly one image object to the PDF, and no other
    // images may appear.
    QCOMPARE(readFile(pdf).count("/Subtype /Image"), shown);
}

void MainWindowExportTest::stamperAtWorkFinishesWhenTheProgramEnds()
{
    QTemporaryDir tools;
    const QString slow = tools.filePath(QStringLiteral("slow-stamper"));
    // The slow script sleeps briefly and only then writes finished.txt, so that file proves the
    // process ran to its end.
    writeFile(slow, "#!/bin/sh\nsleep 0.3\necho done > \"$(dirname \"$0\")/finished.txt\"\n");
    QFile::setPermissions(slow, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ScriptedPrompts prompts;
    {
        // The launcher is destroyed at the closing brace while the script is still sleeping; the
        // check at 387 requires that destruction to wait for the process to end.
        StamperLauncher launcher;
        QVERIFY(launcher.start(slow, {}, QStringLiteral("cannot start")));
    }
    QVERIFY(QFile::exists(tools.filePath(QStringLiteral("finished.txt"))));
    // Ending the launcher with a process still running must not show any prompt or message.
    QVERIFY(prompts.log.isEmpty());
}

// QTEST_MAIN supplies main() with an application object; the .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(MainWindowExportTest)
#include "MainWindowExportTest.moc"
