/*
 * Checks VHSafePath: joining a relative data path to a folder, refusing paths that would leave it,
 * and normalising a folder name.
 */
#include "data/VHSafePath.h"

#include <gtest/gtest.h>

namespace {

struct PathCase {
    const char* name;
    const char* relative;
    bool accepted;
    const char* resolved;
};

class VHSafePathResolve : public testing::TestWithParam<PathCase> {};

TEST_P(VHSafePathResolve, KeepsDataPathsInsideTheirFolder)
{
    std::string resolved;
    std::string reason;
    // On refusal the resolved path stays empty and a reason is given. On success the reason is
    // empty.
    EXPECT_EQ(VHSafePath::Resolve("/data/xml/", GetParam().relative, resolved, reason), GetParam().accepted);
    EXPECT_EQ(resolved, GetParam().resolved);
    EXPECT_EQ(reason.empty(), GetParam().accepted) << reason;
}

// Backslashes count as separators, and . and empty parts drop out. .. may climb as long as the
// path stays inside, so factions/../options/a.xml becomes options/a.xml. Rooted paths, drive
// letters, an empty name and a path ending at the folder itself are refused.
INSTANTIATE_TEST_SUITE_P(
    DataPaths, VHSafePathResolve,
    testing::Values(
        PathCase{"PlainFile", "rulesets.xml", true, "/data/xml/rulesets.xml"},
        PathCase{"SubFolder", "factions/crown.xml", true, "/data/xml/factions/crown.xml"},
        PathCase{"BackslashSeparators", "factions\\crown.xml", true, "/data/xml/factions/crown.xml"},
        PathCase{"DotPartsAndDoubleSeparators", "./factions//crown.xml", true,
                 "/data/xml/factions/crown.xml"},
        PathCase{"ClimbsBackInside", "factions/../options/a.xml", true, "/data/xml/options/a.xml"},
        PathCase{"ClimbsOut", "../secret.xml", false, ""},
        PathCase{"ClimbsOutLater", "factions/../../secret.xml", false, ""},
        PathCase{"ClimbsOutWithBackslashes", "..\\..\\secret.xml", false, ""},
        PathCase{"AbsolutePath", "/etc/passwd", false, ""},
        PathCase{"AbsoluteWindowsPath", "\\Windows\\win.ini", false, ""},
        PathCase{"DriveLetter", "C:\\data\\x.xml", false, ""},
        PathCase{"DriveRelative", "c:x.xml", false, ""}, PathCase{"Empty", "", false, ""},
        PathCase{"OnlyTheFolder", "factions/..", false, ""}),
    [](const testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

TEST(VHSafePath, AsFolderEndsWithOneSlash)
{
    // Backslashes become slashes and exactly one trailing slash is added. An empty string stays
    // empty.
    EXPECT_EQ(VHSafePath::AsFolder("..\\xml"), "../xml/");
    EXPECT_EQ(VHSafePath::AsFolder("/data/xml/"), "/data/xml/");
    EXPECT_EQ(VHSafePath::AsFolder(""), "");
}

} // namespace
