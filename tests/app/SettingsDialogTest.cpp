/*
 * Tests how Preferences reads and writes its INI settings store, how folder paths follow a data
 * root, and how SettingsDialog moves values between the store, the Preferences object and its
 * controls. Tests that touch the store set up a TempSettingsStore before any Preferences is
 * loaded, then check results through the store's fileName(), value() and setValue(). Dialog tests
 * call showPreferences() to fill the controls from the store, then storePreferences() or execute()
 * to write them back. Modal interaction is scripted with AppTestSupport::whenModalShown,
 * registered before execute(), and ScriptedPrompts answers file prompts and records each message
 * in its log.
 */
#include "shell/SettingsDialog.h"

#include "AppTestSupport.h"
#include "ScriptedPrompts.h"
#include "shell/Preferences.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using AppTestSupport::TempSettingsStore;

// The preferences, their store and the settings dialog.
class SettingsDialogTest : public QObject {
    Q_OBJECT
private slots:
    // QTest runs every private slot as a test, and each slot ending in _data supplies the rows for
    // the test of the same name without that suffix.
    void emptyStoreGivesDefaults();
    void valueForms_data();
    void valueForms();
    void saveWritesAllTwelveValuesAndReadsThemBack();
    void foldersFollowTheDataRoot();
    void imageFoldersFollowTheImageSetting_data();
    void imageFoldersFollowTheImageSetting();
    void exportEnvironmentCarriesPreferencesAndFolders();
    void dialogShowsTheStoredPreferences();
    void okWritesTheControlsAndKeepsValuesWithoutControls();
    void cancelLeavesTheStoreUntouched();
    void photoSizeSpinHasASaneRange();
    void imageSettingOutsideTheListShowsNoSelectionAndIsKept();
    void hiddenOpenShortcutSetsTheJavaLocation();
    void aStoreThatCannotBeWrittenIsReported();
    void looksLikeADialog();

private:
    // Wraps the raw pointer from Preferences::openSettings in a unique_ptr, so the QSettings
    // object is deleted when the caller's pointer goes out of scope.
    static std::unique_ptr<QSettings> store()
    {
        return std::unique_ptr<QSettings>(Preferences::openSettings());
    }
};

void SettingsDialogTest::emptyStoreGivesDefaults()
{
    // The store is set up before load() runs, so loading reads an empty store and every getter
    // returns its default.
    TempSettingsStore settingsStore;
    Preferences preferences;
    preferences.load();
    QVERIFY(preferences.showAbout());
    QVERIFY(preferences.showSettings());
    // 48 is the default photo size; the photo size spin box test expects the same value.
    QCOMPARE(preferences.photoSize(), 48);
    QCOMPARE(preferences.imageSettings(), 0);
    QVERIFY(!preferences.useCustomXmlDir());
    QVERIFY(!preferences.moveOptionsLeft());
    QVERIFY(!preferences.showUnavailableOptions());
    QVERIFY(!preferences.showOptionCode());
    QVERIFY(!preferences.showApe());
    QVERIFY(!preferences.useKB5());
    QCOMPARE(preferences.javaExeLocation(), QString());
    // The default custom folder is the application folder with a trailing slash appended.
    QCOMPARE(preferences.customXmlDir(), QCoreApplication::applicationDirPath() + QLatin1Char('/'));
    // Loading writes nothing.
    QVERIFY(!QFile::exists(settingsStore.fileName()));
}

// Each row gives a key, the raw text written into the file for it, and the string that loadedValue
// returns after load(); booleans come back as "1" or "0".
void SettingsDialogTest::valueForms_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("loaded");

    // Any nonzero integer reads as true: 2, 5 and -1 all give "1".
    QTest::newRow("a bool stored as 2 is true") << "UseKB5"
                                                << "2"
                                                << "1";
    QTest::newRow("a bool stored as 5 is true") << "MoveOptionsLeft"
                                                << "5"
                                                << "1";
    QTest::newRow("a bool stored as 0 is false") << "ShowAbout"
                                                 << "0"
                                                 << "0";
    // Text that is not a number falls back to the key's default; ShowSettings defaults to true, so
    // "yes" gives "1".
    QTest::newRow("a bool that is no number gives the default") << "ShowSettings"
                                                                << "yes"
                                                                << "1";
    QTest::newRow("a negative bool is true") << "ShowAPE"
                                             << "-1"
                                             << "1";
    QTest::newRow("ShowOptionCode stored as 1 is true") << "ShowOptionCode"
                                                        << "1"
                                                        << "1";
    // Both rows store 1 for a key whose loaded value stays "0", so load() does not take these two
    // keys from the file.
    QTest::newRow("ShowUnavailableOptions is never read") << "ShowUnavailableOptions"
                                                          << "1"
                                                          << "0";
    QTest::newRow("UseCustomXmlDir is never read") << "UseCustomXmlDir"
                                                   << "1"
                                                   << "0";
    QTest::newRow("a photo size is read") << "PhotoSize"
                                          << "100"
                                          << "100";
    QTest::newRow("a photo size that is no number gives 48") << "PhotoSize"
                                                             << "big"
                                                             << "48";
    // The photo size is clamped on load: -5 becomes the smallest size, 16, and 100000 becomes the
    // largest, 512.
    QTest::newRow("a negative photo size is raised to the smallest") << "PhotoSize"
                                                                     << "-5"
                                                                     << "16";
    QTest::newRow("a huge photo size is cut to the largest") << "PhotoSize"
                                                             << "100000"
                                                             << "512";
    QTest::newRow("an image setting is read") << "ImageSettings"
                                              << "3"
                                              << "3";
    // Unlike the photo size, an image setting past the last choice is not clamped: 9 loads as 9.
    QTest::newRow("an image setting outside the list stays as stored") << "ImageSettings"
                                                                       << "9"
                                                                       << "9";
    // QSettings turns an unquoted INI value containing commas into a string list, so this row
    // checks that the path comes back as one whole string.
    QTest::newRow("a text with commas stays whole") << "JavaExeLocation"
                                                    << "/opt/a,b/java"
                                                    << "/opt/a,b/java";
    QTest::newRow("a custom folder is read") << "CustomXmlDir"
                                             << "/srv/data/"
                                             << "/srv/data/";
}

namespace {

// Maps a settings key to the matching Preferences getter, formatting booleans as "1"/"0" and
// integers in decimal. An unknown key yields text that matches no row, so a misspelt key fails the
// comparison.
QString loadedValue(const Preferences& preferences, const QString& key)
{
    const auto flag = [](bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); };
    if (key == QLatin1String("UseKB5"))
        return flag(preferences.useKB5());
    if (key == QLatin1String("MoveOptionsLeft"))
        return flag(preferences.moveOptionsLeft());
    if (key == QLatin1String("ShowAbout"))
        return flag(preferences.showAbout());
    if (key == QLatin1String("ShowSettings"))
        return flag(preferences.showSettings());
    if (key == QLatin1String("ShowAPE"))
        return flag(preferences.showApe());
    if (key == QLatin1String("ShowOptionCode"))
        return flag(preferences.showOptionCode());
    if (key == QLatin1String("ShowUnavailableOptions"))
        return flag(preferences.showUnavailableOptions());
    if (key == QLatin1String("UseCustomXmlDir"))
        return flag(preferences.useCustomXmlDir());
    if (key == QLatin1String("PhotoSize"))
        return QString::number(preferences.photoSize());
    if (key == QLatin1String("ImageSettings"))
        return QString::number(preferences.imageSettings());
    if (key == QLatin1String("JavaExeLocation"))
        return preferences.javaExeLocation();
    if (key == QLatin1String("CustomXmlDir"))
        return preferences.customXmlDir();
    return QStringLiteral("unknown key");
}

} // namespace

void SettingsDialogTest::valueForms()
{
    QFETCH(QString, key);
    QFETCH(QString, stored);
    QFETCH(QString, loaded);

    // The store file is written by hand instead of through QSettings, so the value is stored bare,
    // with no quoting or escaping.
    TempSettingsStore settingsStore;
    // Written as a user editing the file would: a bare value, commas unquoted.
    QFile file(settingsStore.fileName());
    // The folder for the store file may not exist yet, so it is created before the file is opened.
    QVERIFY(QDir().mkpath(QFileInfo(file).path()));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The key is written under the [Preferences] group, as one line such as "PhotoSize=-5".
    file.write(QStringLiteral("[Preferences]\n%1=%2\n").arg(key, stored).toUtf8());
    file.close();

    Preferences preferences;
    preferences.load();
    QCOMPARE(loadedValue(preferences, key), loaded);
}

// Only nine values are set here; the other three keep the values they were loaded with, yet save()
// still writes all twelve keys.
void SettingsDialogTest::saveWritesAllTwelveValuesAndReadsThemBack()
{
    TempSettingsStore settingsStore;
    Preferences preferences;
    preferences.load();
    preferences.setUseKB5(true);
    preferences.setMoveOptionsLeft(true);
    preferences.setShowOptionCode(true);
    preferences.setShowApe(true);
    preferences.setShowAbout(false);
    preferences.setShowSettings(false);
    preferences.setPhotoSize(96);
    preferences.setImageSettings(Preferences::PhotosOnly);
    preferences.setJavaExeLocation(QStringLiteral("/usr/bin/java"));
    QVERIFY(preferences.save());

    // Preferences::PhotosOnly is stored as 3. UseCustomXmlDir and ShowUnavailableOptions are
    // written as "0" even though they are never set, and these eleven keys plus CustomXmlDir make
    // twelve.
    const QList<QPair<QString, QString>> expected{
        {"UseCustomXmlDir", "0"}, {"MoveOptionsLeft", "1"}, {"ShowUnavailableOptions", "0"},
        {"ShowOptionCode", "1"},  {"ShowAPE", "1"},         {"ShowAbout", "0"},
        {"ShowSettings", "0"},    {"UseKB5", "1"},          {"JavaExeLocation", "/usr/bin/java"},
        {"PhotoSize", "96"},      {"ImageSettings", "3"},
    };
    for (const auto& [key, value] : expected)
        QCOMPARE(settingsStore.value(key).toString(), value);
    QCOMPARE(settingsStore.value(QStringLiteral("CustomXmlDir")).toString(), preferences.customXmlDir());
    // Opening the file directly in IniFormat lets the test count the keys in the group; exactly 12
    // means save() writes nothing extra.
    QSettings file(settingsStore.fileName(), QSettings::IniFormat);
    file.beginGroup(QStringLiteral("Preferences"));
    QCOMPARE(file.childKeys().size(), 12);

    // A fresh object loading the same file shows that every saved value reads back unchanged.
    Preferences reread;
    reread.load();
    QVERIFY(reread.useKB5() && reread.moveOptionsLeft() && reread.showOptionCode() && reread.showApe());
    QVERIFY(!reread.showAbout() && !reread.showSettings());
    QCOMPARE(reread.photoSize(), 96);
    QCOMPARE(reread.imageSettings(), 3);
    QCOMPARE(reread.javaExeLocation(), QStringLiteral("/usr/bin/java"));
}

// No store is set up here: until a data root is given, every derived folder is empty.
void SettingsDialogTest::foldersFollowTheDataRoot()
{
    Preferences preferences;
    QCOMPARE(preferences.xmlDir(), QString());
    QCOMPARE(preferences.exportDir(), QString());
    QCOMPARE(preferences.imageRoot(), QString());
    QCOMPARE(preferences.imageFolders().GetImageDir(VHImageFolders::kGeneral, ""), std::string());

    // The root has no trailing slash, yet each folder comes back as root + "/xml/" and so on; the
    // second root below ends in a slash and still gives a single one.
    preferences.setDataRoot(QStringLiteral("/opt/vornhald/share/vornhald"));
    QCOMPARE(preferences.xmlDir(), QStringLiteral("/opt/vornhald/share/vornhald/xml/"));
    QCOMPARE(preferences.exportDir(), QStringLiteral("/opt/vornhald/share/vornhald/exported_rosters/"));
    QCOMPARE(preferences.imageRoot(), QStringLiteral("/opt/vornhald/share/vornhald/images/"));
    QCOMPARE(preferences.templatesDir(), QStringLiteral("/opt/vornhald/share/vornhald/templates/"));
    QCOMPARE(preferences.imageFolders().GetImageDir(VHImageFolders::kGeneral, ""),
             std::string("/opt/vornhald/share/vornhald/images/"));

    // With KB5 on, the XML folder becomes xml_kb5/. The test switches KB5 on before setting the
    // root again, and only then reads xmlDir().
    preferences.setUseKB5(true);
    preferences.setDataRoot(QStringLiteral("/opt/vornhald/share/vornhald/"));
    QCOMPARE(preferences.xmlDir(), QStringLiteral("/opt/vornhald/share/vornhald/xml_kb5/"));
}

void SettingsDialogTest::imageFoldersFollowTheImageSetting_data()
{
    QTest::addColumn<int>("setting");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("folder");

    QTest::newRow("line-art first finds line-art") << 0 << "both.png"
                                                   << "units_la/";
    QTest::newRow("line-art first falls back to photos") << 0 << "photo.png"
                                                         << "units/";
    QTest::newRow("photos first finds photos") << 1 << "both.png"
                                               << "units/";
    // Here the photo folder is searched first, and none.png is found in neither folder, so the
    // result falls to the line-art folder.
    QTest::newRow("photos first falls back to line-art") << 1 << "none.png"
                                                         << "units_la/";
    QTest::newRow("line-art only") << 2 << "photo.png"
                                   << "units_la/";
    QTest::newRow("photos only") << 3 << "lineart.png"
                                 << "units/";
    QTest::newRow("no images") << 4 << "both.png"
                               << "";
    QTest::newRow("a value outside the list means no images") << 9 << "both.png"
                                                              << "";
    // With no file name, even setting 4 gives the photo folder.
    QTest::newRow("no file name means the photo folder") << 4 << ""
                                                         << "units/";
}

void SettingsDialogTest::imageFoldersFollowTheImageSetting()
{
    QFETCH(int, setting);
    QFETCH(QString, fileName);
    QFETCH(QString, folder);

    // QTemporaryDir removes the folder and everything created under it when the test returns.
    QTemporaryDir root;
    const QString images = root.path() + QStringLiteral("/images/");
    // The files are created empty; only which folder holds each name differs.
    for (const QString& path : {QStringLiteral("units/both.png"), QStringLiteral("units_la/both.png"),
                                QStringLiteral("units/photo.png"), QStringLiteral("units_la/lineart.png")}) {
        QVERIFY(QDir().mkpath(QFileInfo(images + path).path()));
        QFile picture(images + path);
        QVERIFY(picture.open(QIODevice::WriteOnly));
    }

    Preferences preferences;
    preferences.setDataRoot(root.path());
    preferences.setImageSettings(setting);
    const std::string found =
        preferences.imageFolders().GetImageDir(VHImageFolders::kUnits, fileName.toStdString());
    // The expected result is the full path images + folder, or an empty string when the row's
    // folder column is empty.
    QCOMPARE(QString::fromStdString(found), folder.isEmpty() ? QString() : images + folder);
}

// The caption is passed through unchanged, and every folder in the environment is derived from the
// /data root in the same way as in foldersFollowTheDataRoot.
void SettingsDialogTest::exportEnvironmentCarriesPreferencesAndFolders()
{
    Preferences preferences;
    preferences.setDataRoot(QStringLiteral("/data"));
    preferences.setPhotoSize(64);
    preferences.setUseKB5(true);
    preferences.setImageSettings(Preferences::PhotosFirst);
    preferences.setStamperProgram(QStringLiteral("/opt/bin/vornhald-stamper"));
    const VHExportEnvironment environment = preferences.exportEnvironment(QStringLiteral("Vornhald V0.54"));
    QCOMPARE(environment.caption, std::string("Vornhald V0.54"));
    QCOMPARE(environment.photoSize, 64);
    QVERIFY(environment.useKB5);
    QCOMPARE(environment.styleSheetFolder, std::string("/data/exported_rosters/"));
    QCOMPARE(environment.imageFolders.Root(), std::string("/data/images/"));
    QCOMPARE(environment.imageFolders.ImageSettings(), int(Preferences::PhotosFirst));
    QCOMPARE(environment.templatesFolder, std::string("/data/templates/"));
    QCOMPARE(environment.stamperProgram, std::string("/opt/bin/vornhald-stamper"));
}

// Values go into the store before the dialog opens, so showPreferences() must load the store to
// show them.
void SettingsDialogTest::dialogShowsTheStoredPreferences()
{
    TempSettingsStore settingsStore;
    settingsStore.setValue(QStringLiteral("UseKB5"), QStringLiteral("1"));
    settingsStore.setValue(QStringLiteral("MoveOptionsLeft"), QStringLiteral("1"));
    settingsStore.setValue(QStringLiteral("ShowSettings"), QStringLiteral("0"));
    settingsStore.setValue(QStringLiteral("PhotoSize"), QStringLiteral("72"));
    settingsStore.setValue(QStringLiteral("ImageSettings"), QStringLiteral("2"));

    Preferences preferences;
    SettingsDialog dialog(preferences);
    dialog.showPreferences();
    // UseKB5=1 checks the kitbag radio button and clears the official one. ShowSettings=0 leaves
    // showAtStartCheck unchecked, so that box mirrors ShowSettings.
    QVERIFY(dialog.findChild<QRadioButton*>(QStringLiteral("kitbagValuesButton"))->isChecked());
    QVERIFY(!dialog.findChild<QRadioButton*>(QStringLiteral("officialValuesButton"))->isChecked());
    QVERIFY(dialog.findChild<QCheckBox*>(QStringLiteral("optionsLeftCheck"))->isChecked());
    QVERIFY(!dialog.findChild<QCheckBox*>(QStringLiteral("showAtStartCheck"))->isChecked());
    QCOMPARE(dialog.findChild<QSpinBox*>(QStringLiteral("photoSizeSpin"))->value(), 72);
    auto* images = dialog.findChild<QComboBox*>(QStringLiteral("imagesCombo"));
    // Combo index 2 matches setting 2, whose entry reads "Line-art only".
    QCOMPARE(images->currentIndex(), 2);
    QCOMPARE(images->currentText(), QStringLiteral("Line-art only"));
    // Every opening reloads the store: the preferences follow it too.
    QVERIFY(preferences.useKB5());
}

// Keys that have no control in the dialog are seeded here, so the test can check they survive an
// OK.
void SettingsDialogTest::okWritesTheControlsAndKeepsValuesWithoutControls()
{
    TempSettingsStore settingsStore;
    settingsStore.setValue(QStringLiteral("ShowAPE"), QStringLiteral("1"));
    settingsStore.setValue(QStringLiteral("ShowAbout"), QStringLiteral("0"));
    settingsStore.setValue(QStringLiteral("ShowOptionCode"), QStringLiteral("1"));
    settingsStore.setValue(QStringLiteral("CustomXmlDir"), QStringLiteral("/srv/xml/"));
    settingsStore.setValue(QStringLiteral("JavaExeLocation"), QStringLiteral("/usr/bin/java"));

    Preferences preferences;
    SettingsDialog dialog(preferences);
    // The callback must be registered before execute(), which blocks until the dialog closes. From
    // the defaults, clicking optionsLeftCheck turns false into true, and clicking showAtStartCheck
    // turns the default true into false, giving ShowSettings "0".
    AppTestSupport::whenModalShown([](QWidget* shown) {
        shown->findChild<QRadioButton*>(QStringLiteral("kitbagValuesButton"))->click();
        shown->findChild<QCheckBox*>(QStringLiteral("optionsLeftCheck"))->click();
        shown->findChild<QCheckBox*>(QStringLiteral("showAtStartCheck"))->click();
        shown->findChild<QComboBox*>(QStringLiteral("imagesCombo"))->setCurrentIndex(4);
        auto* photoSize = shown->findChild<QSpinBox*>(QStringLiteral("photoSizeSpin"));
        // selectAll() makes the typed "120" replace the current text instead of adding to it.
        photoSize->selectAll();
        QTest::keyClicks(photoSize, QStringLiteral("120"));
        shown->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    });
    // execute() returns true when the dialog is closed with OK.
    QVERIFY(dialog.execute());

    QCOMPARE(settingsStore.value(QStringLiteral("UseKB5")).toString(), QStringLiteral("1"));
    QCOMPARE(settingsStore.value(QStringLiteral("MoveOptionsLeft")).toString(), QStringLiteral("1"));
    QCOMPARE(settingsStore.value(QStringLiteral("ShowSettings")).toString(), QStringLiteral("0"));
    QCOMPARE(settingsStore.value(QStringLiteral("ImageSettings")).toString(), QStringLiteral("4"));
    QCOMPARE(settingsStore.value(QStringLiteral("PhotoSize")).toString(), QStringLiteral("120"));
    // No control of the dialog shows these: they are written back as they were stored.
    QCOMPARE(settingsStore.value(QStringLiteral("ShowAPE")).toString(), QStringLiteral("1"));
    QCOMPARE(settingsStore.value(QStringLiteral("ShowAbout")).toString(), QStringLiteral("0"));
    QCOMPARE(settingsStore.value(QStringLiteral("ShowOptionCode")).toString(), QStringLiteral("1"));
    QCOMPARE(settingsStore.value(QStringLiteral("CustomXmlDir")).toString(), QStringLiteral("/srv/xml/"));
    QCOMPARE(settingsStore.value(QStringLiteral("JavaExeLocation")).toString(),
             QStringLiteral("/usr/bin/java"));
    // The dialog updates the Preferences object as well as the store.
    QVERIFY(preferences.useKB5());
    QCOMPARE(preferences.photoSize(), 120);
}

void SettingsDialogTest::cancelLeavesTheStoreUntouched()
{
    TempSettingsStore settingsStore;
    settingsStore.setValue(QStringLiteral("PhotoSize"), QStringLiteral("64"));
    QFile file(settingsStore.fileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The raw bytes are kept so that the later check proves the file was not rewritten at all, not
    // only that its values are equal.
    const QByteArray before = file.readAll();
    file.close();

    Preferences preferences;
    SettingsDialog dialog(preferences);
    AppTestSupport::whenModalShown([](QWidget* shown) {
        shown->findChild<QRadioButton*>(QStringLiteral("kitbagValuesButton"))->click();
        shown->findChild<QSpinBox*>(QStringLiteral("photoSizeSpin"))->setValue(200);
        shown->findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
    });
    // execute() returns false on Cancel; the in-memory preferences keep the stored 64 and KB5
    // stays off.
    QVERIFY(!dialog.execute());

    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    QVERIFY(!preferences.useKB5());
    QCOMPARE(preferences.photoSize(), 64);
    // The next opening shows the stored values again.
    dialog.showPreferences();
    QCOMPARE(dialog.findChild<QSpinBox*>(QStringLiteral("photoSizeSpin"))->value(), 64);
    QVERIFY(dialog.findChild<QRadioButton*>(QStringLiteral("officialValuesButton"))->isChecked());
}

void SettingsDialogTest::photoSizeSpinHasASaneRange()
{
    TempSettingsStore settingsStore;
    Preferences preferences;
    SettingsDialog dialog(preferences);
    dialog.showPreferences();
    auto* photoSize = dialog.findChild<QSpinBox*>(QStringLiteral("photoSizeSpin"));
    QCOMPARE(photoSize->value(), 48);
    QCOMPARE(photoSize->minimum(), Preferences::minimumPhotoSize);
    QCOMPARE(photoSize->maximum(), Preferences::maximumPhotoSize);
    QVERIFY(photoSize->minimum() > 0);

    // Whatever the spin box makes of the typed "-5", neither the saved preference nor the stored
    // value may fall below the minimum.
    photoSize->selectAll();
    QTest::keyClicks(photoSize, QStringLiteral("-5"));
    QVERIFY(dialog.storePreferences());
    QVERIFY(preferences.photoSize() >= Preferences::minimumPhotoSize);
    QVERIFY(settingsStore.value(QStringLiteral("PhotoSize")).toInt() >= Preferences::minimumPhotoSize);
}

void SettingsDialogTest::imageSettingOutsideTheListShowsNoSelectionAndIsKept()
{
    TempSettingsStore settingsStore;
    settingsStore.setValue(QStringLiteral("ImageSettings"), QStringLiteral("9"));
    Preferences preferences;
    SettingsDialog dialog(preferences);
    dialog.showPreferences();
    // 9 matches no combo entry, so the combo shows no selection (-1); storing with no selection
    // writes the stored 9 back unchanged.
    QCOMPARE(dialog.findChild<QComboBox*>(QStringLiteral("imagesCombo"))->currentIndex(), -1);
    QVERIFY(dialog.storePreferences());
    QCOMPARE(settingsStore.value(QStringLiteral("ImageSettings")).toString(), QStringLiteral("9"));
}

void SettingsDialogTest::hiddenOpenShortcutSetsTheJavaLocation()
{
    TempSettingsStore settingsStore;
    ScriptedPrompts scripted;
    // The queued name is the answer that ScriptedPrompts gives to the next file prompt.
    scripted.fileNames.enqueue(QStringLiteral("/opt/jre/bin/java"));

    Preferences preferences;
    SettingsDialog dialog(preferences);
    dialog.showPreferences();
    dialog.show();
    // The dialog is shown and must be the active window before Ctrl+O is sent, so the key reaches
    // its shortcut.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QTest::keyClick(&dialog, Qt::Key_O, Qt::ControlModifier);
    // One log entry shows that the shortcut asked for a file exactly once.
    QCOMPARE(scripted.log.size(), 1);
    dialog.findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    QCOMPARE(settingsStore.value(QStringLiteral("JavaExeLocation")).toString(),
             QStringLiteral("/opt/jre/bin/java"));
}

void SettingsDialogTest::aStoreThatCannotBeWrittenIsReported()
{
    TempSettingsStore settingsStore;
    // A folder where the file should be: nothing can be written there.
    QVERIFY(QDir().mkpath(settingsStore.fileName()));
    ScriptedPrompts scripted;
    Preferences preferences;
    SettingsDialog dialog(preferences);
    dialog.showPreferences();
    dialog.findChild<QCheckBox*>(QStringLiteral("optionsLeftCheck"))->setChecked(true);
    // storePreferences() returns false and reports one message beginning "Failed to create key ".
    QVERIFY(!dialog.storePreferences());
    QCOMPARE(scripted.log.size(), 1);
    QVERIFY(scripted.log[0].startsWith(QStringLiteral("Failed to create key ")));
    // The preferences of this run keep what the user chose.
    QVERIFY(preferences.moveOptionsLeft());
}

void SettingsDialogTest::looksLikeADialog()
{
    TempSettingsStore settingsStore;
    Preferences preferences;
    SettingsDialog dialog(preferences);
    dialog.showPreferences();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Settings"));
    // grabToPng returns an empty path when the image cannot be written, so a non-empty path means
    // the capture was saved.
    const QString path = AppTestSupport::grabToPng(&dialog, QStringLiteral("SettingsDialog"));
    QVERIFY(!path.isEmpty());
}

// QTEST_MAIN creates the application object and runs the slots. The .moc include is needed because
// a class with Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(SettingsDialogTest)
#include "SettingsDialogTest.moc"
