#pragma once

#include "TempFolder.h"

#include <filesystem>
#include <string>

// The smallest data folder the reader loads: no rule sets, weapons.xml and perks.xml holding the
// given entries, and an empty card folder for the test's own card files.
inline void WriteDataFolder(const TempFolder& folder, const std::string& weapons = "",
                            const std::string& perks = "")
{
    std::filesystem::create_directories(folder.path / "datacards");
    TempFolder::Write(folder / "rulesets.xml", "<rulesets/>");
    TempFolder::Write(folder / "weapons.xml", "<weapons>" + weapons + "</weapons>");
    TempFolder::Write(folder / "perks.xml", "<perklist>" + perks + "</perklist>");
}
