/*
 * Reads and writes the user's preferences through a QSettings INI store and derives the data
 * root's folders from them. load and save take a store from the caller or open the application's
 * own with openSettings; all values live in one group, bools are written as "1" or "0" and every
 * read falls back to a default. The folder getters all build on the root kept by setDataRoot, and
 * exportEnvironment bundles those folders with the preferences in the model's path and text form.
 */
#include "shell/Preferences.h"

#include "document/QtText.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QStringList>
#include <algorithm>
#include <memory>

namespace {

const QString group = QStringLiteral("Preferences");

const QString useCustomXmlDirKey = QStringLiteral("UseCustomXmlDir");
const QString customXmlDirKey = QStringLiteral("CustomXmlDir");
const QString javaExeLocationKey = QStringLiteral("JavaExeLocation");
const QString photoSizeKey = QStringLiteral("PhotoSize");
const QString imageSettingsKey = QStringLiteral("ImageSettings");
const QString moveOptionsLeftKey = QStringLiteral("MoveOptionsLeft");
const QString showUnavailableOptionsKey = QStringLiteral("ShowUnavailableOptions");
const QString showOptionCodeKey = QStringLiteral("ShowOptionCode");
const QString showApeKey = QStringLiteral("ShowAPE");
const QString showAboutKey = QStringLiteral("ShowAbout");
const QString useKB5Key = QStringLiteral("UseKB5");
const QString showSettingsKey = QStringLiteral("ShowSettings");

// A text value; one written by hand with unquoted commas reads as a list and is joined back.
QString readText(const QSettings& settings, const QString& key, const QString& defaultValue)
{
    const QVariant value = settings.value(key);
    if (!value.isValid())
        return defaultValue;
    // A hand-written line such as CustomXmlDir=a,b reads as the list [a, b] and is joined back
    // here to "a,b".
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

// Integers and bools are both stored as decimal numbers.
int readInteger(const QSettings& settings, const QString& key, int defaultValue)
{
    const QVariant value = settings.value(key);
    // A list never counts as a number, so it gives the default.
    if (!value.isValid() || value.typeId() == QMetaType::QStringList)
        return defaultValue;
    bool parsed = false;
    // Only a whole decimal text parses: "1" gives 1 and "0" gives 0, while "true", "1.5" or an
    // empty value gives the default.
    const int number = value.toString().toInt(&parsed, 10);
    return parsed ? number : defaultValue;
}

bool readBool(const QSettings& settings, const QString& key, bool defaultValue)
{
    // Any non-zero integer is true, so "2" reads as true and "abc" falls back to the default.
    return readInteger(settings, key, defaultValue ? 1 : 0) != 0;
}

QString boolText(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

QString programFolder()
{
    // The default custom XML folder: the executable's folder with forward slashes and a trailing
    // slash.
    return QDir::fromNativeSeparators(QCoreApplication::applicationDirPath()) + QLatin1Char('/');
}

} // namespace

Preferences::Preferences() = default;

QSettings* Preferences::openSettings()
{
    return new QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Vornhald"),
                         QStringLiteral("1.0"));
}

void Preferences::load(QSettings& settings)
{
    // These two are never read from the store, so each load resets them to false.
    customXmlDirUsed = false;
    unavailableOptionsShown = false;
    settings.beginGroup(group);
    optionsLeft = readBool(settings, moveOptionsLeftKey, false);
    customXmlDirText = readText(settings, customXmlDirKey, programFolder());
    javaExeLocationText = readText(settings, javaExeLocationKey, QString());
    optionCodeShown = readBool(settings, showOptionCodeKey, false);
    apeShown = readBool(settings, showApeKey, false);
    aboutShown = readBool(settings, showAboutKey, true);
    settingsShown = readBool(settings, showSettingsKey, true);
    // Goes through setPhotoSize so that a stored value out of range is clamped, as 800 to 512.
    setPhotoSize(readInteger(settings, photoSizeKey, defaultPhotoSize));
    kb5Used = readBool(settings, useKB5Key, false);
    // Kept as read, without a range check against the ImageSetting values.
    imageSetting = readInteger(settings, imageSettingsKey, LineArtFirst);
    settings.endGroup();
}

bool Preferences::save(QSettings& settings) const
{
    settings.beginGroup(group);
    // UseCustomXmlDir and ShowUnavailableOptions are written although load ignores them, so the
    // store keeps all twelve keys.
    settings.setValue(useCustomXmlDirKey, boolText(customXmlDirUsed));
    settings.setValue(moveOptionsLeftKey, boolText(optionsLeft));
    settings.setValue(showUnavailableOptionsKey, boolText(unavailableOptionsShown));
    settings.setValue(showOptionCodeKey, boolText(optionCodeShown));
    settings.setValue(showApeKey, boolText(apeShown));
    settings.setValue(showAboutKey, boolText(aboutShown));
    settings.setValue(showSettingsKey, boolText(settingsShown));
    settings.setValue(useKB5Key, boolText(kb5Used));
    settings.setValue(customXmlDirKey, customXmlDirText);
    settings.setValue(javaExeLocationKey, javaExeLocationText);
    settings.setValue(photoSizeKey, photoSizePixels);
    settings.setValue(imageSettingsKey, imageSetting);
    settings.endGroup();
    // sync writes to the store now, so status can report a failed write to the caller.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

void Preferences::load()
{
    // The unique_ptr takes ownership of the store openSettings hands over and deletes it when the
    // call returns.
    const std::unique_ptr<QSettings> settings(openSettings());
    load(*settings);
}

bool Preferences::save() const
{
    const std::unique_ptr<QSettings> settings(openSettings());
    return save(*settings);
}

void Preferences::setPhotoSize(int pixels)
{
    // A size of 0 becomes 16 and 1000 becomes 512.
    photoSizePixels = std::clamp(pixels, minimumPhotoSize, maximumPhotoSize);
}

void Preferences::setDataRoot(const QString& folder)
{
    // A folder such as C:\data becomes C:/data/; an empty folder stays empty, which empties every
    // derived folder.
    root = QDir::fromNativeSeparators(folder);
    if (!root.isEmpty() && !root.endsWith(QLatin1Char('/')))
        root += QLatin1Char('/');
}

QString Preferences::xmlDir() const
{
    if (root.isEmpty())
        return QString();
    // With the root /games/army/ this is /games/army/xml_kb5/ or /games/army/xml/.
    return root + (kb5Used ? QStringLiteral("xml_kb5/") : QStringLiteral("xml/"));
}

QString Preferences::exportDir() const
{
    return root.isEmpty() ? QString() : root + QStringLiteral("exported_rosters/");
}

QString Preferences::imageRoot() const
{
    return root.isEmpty() ? QString() : root + QStringLiteral("images/");
}

QString Preferences::templatesDir() const
{
    return root.isEmpty() ? QString() : root + QStringLiteral("templates/");
}

VHImageFolders Preferences::imageFolders() const
{
    // The picture root goes to the model as a path, together with the ImageSettings value that
    // picks the folders below it.
    return VHImageFolders(toModelPath(imageRoot()), imageSetting);
}

VHExportEnvironment Preferences::exportEnvironment(const QString& caption) const
{
    // Each folder is converted to the model's path form; an empty root gives empty folders here
    // too.
    VHExportEnvironment environment;
    environment.caption = toModelText(caption);
    environment.photoSize = photoSizePixels;
    environment.useKB5 = kb5Used;
    environment.styleSheetFolder = toModelPath(exportDir());
    environment.imageFolders = imageFolders();
    environment.templatesFolder = toModelPath(templatesDir());
    environment.stamperProgram = toModelPath(stamperProgramPath);
    return environment;
}
