#pragma once

#include <QString>
#include <QTemporaryDir>
#include <QVariant>

namespace AppTestSupport {

// An empty store for the application's settings while it lives: Preferences::openSettings writes into a
// temporary folder instead of the user's configuration.
class TempSettingsStore {
public:
    TempSettingsStore();
    ~TempSettingsStore();
    TempSettingsStore(const TempSettingsStore&) = delete;
    TempSettingsStore& operator=(const TempSettingsStore&) = delete;

    QString folder() const { return directory.path(); }
    // The INI file Preferences::openSettings uses.
    QString fileName() const;
    // A preference as the file holds it (group "Preferences"); an invalid value when it is missing.
    QVariant value(const QString& key) const;
    // Writes a preference by hand, as a user editing the file would.
    void setValue(const QString& key, const QVariant& value);

private:
    QTemporaryDir directory;
};

} // namespace AppTestSupport
