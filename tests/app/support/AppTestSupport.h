#pragma once

#include <QString>

// Paths the widget tests use: the bundled data set and the test fixtures of the source tree.
namespace AppTestSupport {
inline QString gameDataDir() { return QStringLiteral(VH_SOURCE_DIR "/gamedata"); }
inline QString fixturesDir() { return QStringLiteral(VH_TEST_DATA_DIR); }
} // namespace AppTestSupport
