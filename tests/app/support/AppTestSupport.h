#pragma once

#include "TempSettingsStore.h"

#include <QString>
#include <functional>
#include <memory>

class GameData;
class QWidget;
class Roster;
class VHXMLTranslator;

// What the widget tests share: the bundled data set, the test fixtures, an empty settings store,
// pictures of widgets and a way to work a modal dialog.
namespace AppTestSupport {

inline QString sourceDir()
{
    return QStringLiteral(VH_SOURCE_DIR);
}
// The bundled data set, the application's data root in tests.
inline QString gameDataDir()
{
    return QStringLiteral(VH_SOURCE_DIR "/gamedata");
}
inline QString fixturesDir()
{
    return QStringLiteral(VH_TEST_DATA_DIR);
}
inline QString fixturePath(const QString& relativePath)
{
    return fixturesDir() + QLatin1Char('/') + relativePath;
}

// The game data of the bundled data set, applied as the program applies the preferences and loaded once
// for the test program; its reader reads "gamedata/xml/".
GameData& bundledGameData();
VHXMLTranslator& bundledReader();
// Game data over a data root of the test's own (the data set in its "xml/" folder), applied as the program
// applies the preferences.
std::unique_ptr<GameData> gameDataAt(const QString& dataRoot);
// Reads a roster file of the fixtures (path relative to tests/fixtures) with the bundled data; the test fails
// when it cannot be read.
bool loadFixtureRoster(const QString& relativePath, Roster& roster);

// Grabs the widget, laid out and painted, into a PNG under the build folder ("screenshots/<name>.png")
// and returns its path; empty when it could not be written.
QString grabToPng(QWidget* widget, const QString& name);

// Runs action on the next modal dialog as soon as it shows (checked from the event loop), so that a
// test can drive a dialog that a command opens with exec(). Gives up after timeoutMs.
void whenModalShown(const std::function<void(QWidget* dialog)>& action, int timeoutMs = 5000);

} // namespace AppTestSupport
