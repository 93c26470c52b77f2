#pragma once

#include <string>

// Folders of the source tree that tests read.
inline std::string SourceDir()
{
    return VH_SOURCE_DIR;
}
inline std::string GameDataDir()
{
    return std::string(VH_SOURCE_DIR) + "/gamedata";
}
inline std::string FixturesDir()
{
    return VH_TEST_DATA_DIR;
}
