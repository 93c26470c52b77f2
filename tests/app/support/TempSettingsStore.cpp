/*
 * Redirects QSettings' user-scope INI path to a temporary folder while the store lives, and reads
 * or writes single preferences in the file that Preferences::openSettings opens. value and
 * setValue open that file by name under the group "Preferences".
 */
#include "TempSettingsStore.h"

#include "shell/Preferences.h"

#include <QDir>
#include <QSettings>
#include <memory>

namespace AppTestSupport {

TempSettingsStore::TempSettingsStore()
{
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, directory.path());
}

TempSettingsStore::~TempSettingsStore()
{
    // setPath is process-wide, so this resets it to XDG_CONFIG_HOME or ~/.config for every store
    // at once.
    QSettings::setPath(
        QSettings::IniFormat, QSettings::UserScope,
        qEnvironmentVariable("XDG_CONFIG_HOME", QDir::homePath() + QStringLiteral("/.config")));
}

QString TempSettingsStore::fileName() const
{
    const std::unique_ptr<QSettings> settings(Preferences::openSettings());
    return settings->fileName();
}

QVariant TempSettingsStore::value(const QString& key) const
{
    QSettings settings(fileName(), QSettings::IniFormat);
    return settings.value(QStringLiteral("Preferences/") + key);
}

void TempSettingsStore::setValue(const QString& key, const QVariant& value)
{
    QSettings settings(fileName(), QSettings::IniFormat);
    settings.setValue(QStringLiteral("Preferences/") + key, value);
    // sync writes the value to disk now, so the next open of the file sees it.
    settings.sync();
}

} // namespace AppTestSupport
