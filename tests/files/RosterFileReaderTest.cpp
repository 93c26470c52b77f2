#include "FilesTempFolder.h"
#include "FilesTestData.h"
#include "RecordingPlatform.h"
#include "RosterCompare.h"
#include "TestPaths.h"
#include "files/VHFileHandler.h"

#include <gtest/gtest.h>

namespace {

std::string Fixture(const std::string& name)
{
    return FixturesDir() + "/files/" + name;
}

TEST(RosterFileReader, ASavedRosterComesBackWithEverythingButItsIds)
{
    MemoryGameData data = ExampleGameData();
    Roster original = ExampleRoster(data);
    FilesTempFolder folder;
    VHFileHandler handler("data/", VHImageFolders("/pictures/", 0));
    ASSERT_TRUE(handler.SaveRoster(&original, folder.File("strike.vhr")));

    Roster loaded;
    const VHRosterLoadResult result = handler.LoadRoster(&loaded, folder.File("strike.vhr"), data);

    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_TRUE(result.warnings.empty());
    ExpectSameRoster(original, loaded, false);
    EXPECT_EQ(loaded.image.GetFolder(), "/pictures/");
    ASSERT_EQ(data.builds.size(), 1u);
    EXPECT_EQ(data.builds[0].ruleset, "Standard");
    EXPECT_EQ(data.builds[0].code, "SRF");
    EXPECT_EQ(data.builds[0].extensions, original.extensions);
    EXPECT_EQ(data.builds[0].tags, original.tags);
}

TEST(RosterFileReader, AFileWithAByteOrderMarkAndLfLineEndsLoads)
{
    MemoryGameData data = ExampleGameData();
    FilesTempFolder folder;
    WriteWholeFile(folder.File("bom.vhr"), "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                           "<roster name=\"B\xC3\xB6rje\" pl=\"3\" tv=\"900\">\n"
                                           "<fieldguide code=\"SRF\" ruleset=\"Standard\"/>\n</roster>\n");
    Roster loaded;
    const VHRosterLoadResult result = VHFileHandler("").LoadRoster(&loaded, folder.File("bom.vhr"), data);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(loaded.name, "B\xC3\xB6rje");
    EXPECT_EQ(loaded.pl, 3);
    EXPECT_EQ(loaded.GetTVLimit(), 900);
}

struct BrokenCase {
    const char* name;
    const char* file;
    const char* error;
};

class BrokenRosterFile : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenRosterFile, FailsWithItsMessageAndLeavesTheRosterAlone)
{
    MemoryGameData data = ExampleGameData();
    Roster roster;
    roster.name = "Untouched";
    const std::string id = roster.id;

    const VHRosterLoadResult result = VHFileHandler("").LoadRoster(&roster, Fixture(GetParam().file), data);

    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(static_cast<bool>(result));
    EXPECT_NE(result.error.find(GetParam().error), std::string::npos) << result.error;
    EXPECT_EQ(roster.name, "Untouched");
    EXPECT_EQ(roster.id, id);
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenRosterFile,
    testing::Values(BrokenCase{"Missing", "no-such-file.vhr", "No roster file"},
                    BrokenCase{"Folder", "", "No roster file"},
                    BrokenCase{"Unclosed", "broken-unclosed.vhr", "Not a roster file"},
                    BrokenCase{"NotXml", "broken-not-xml.vhr", "Not a roster file"},
                    BrokenCase{"Empty", "broken-empty.vhr", "Not a roster file"},
                    BrokenCase{"OtherRoot", "broken-other-root.vhr", "no roster element"},
                    BrokenCase{"NoFieldGuide", "broken-no-fieldguide.vhr", "names no field guide"},
                    BrokenCase{"UnknownFieldGuide", "broken-unknown-fieldguide.vhr", "field guide \"XYZ\""}),
    [](const testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

TEST(RosterFileReader, AGroupTheFieldGuideLacksIsSkippedWithAWarning)
{
    MemoryGameData data = ExampleGameData();
    Roster roster;
    const VHRosterLoadResult result =
        VHFileHandler("").LoadRoster(&roster, Fixture("unknown-group.vhr"), data);

    ASSERT_TRUE(result.ok) << result.error;
    ASSERT_EQ(roster.combatGroups.size(), 1u);
    EXPECT_EQ(roster.combatGroups[0].customName, "Kept");
    ASSERT_EQ(result.warnings.size(), 1u);
    EXPECT_NE(result.warnings[0].find("\"Retired Cadre\""), std::string::npos) << result.warnings[0];
}

TEST(RosterFileReader, OptionsNoLongerOfferedAreSkippedAndTheOthersChosen)
{
    MemoryGameData data = ExampleGameData();
    Roster roster;
    const VHRosterLoadResult result =
        VHFileHandler("").LoadRoster(&roster, Fixture("unknown-option.vhr"), data);

    ASSERT_TRUE(result.ok) << result.error;
    ASSERT_EQ(roster.combatGroups.size(), 1u);
    EXPECT_TRUE(roster.combatGroups[0].groupOptions.empty());
    EXPECT_EQ(OptionTexts(roster.combatGroups[0].units[0].options), std::vector<std::string>{"Rocket Pack"});
    ASSERT_EQ(result.warnings.size(), 2u);
    EXPECT_NE(result.warnings[0].find("\"Orbital Strike\""), std::string::npos) << result.warnings[0];
    EXPECT_NE(result.warnings[1].find("\"Jump Jets\""), std::string::npos) << result.warnings[1];
}

TEST(RosterFileReader, AnExtensionTheRuleSetLacksIsDropped)
{
    MemoryGameData data = ExampleGameData();
    Roster roster;
    const VHRosterLoadResult result =
        VHFileHandler("").LoadRoster(&roster, Fixture("unknown-extension.vhr"), data);

    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(roster.extensions, std::set<std::string>{"Night Ops"});
    EXPECT_EQ(data.builds.at(0).extensions, std::set<std::string>{"Night Ops"});
    ASSERT_EQ(result.warnings.size(), 1u);
    EXPECT_NE(result.warnings[0].find("\"Arctic War\""), std::string::npos) << result.warnings[0];
}

TEST(RosterFileReader, SurplusUnitEntriesAreSkippedWithAWarning)
{
    RecordingPlatform platform;
    MemoryGameData data = ExampleGameData();
    Roster roster;
    const VHRosterLoadResult result =
        VHFileHandler("").LoadRoster(&roster, Fixture("too-many-units.vhr"), data);

    ASSERT_TRUE(result.ok) << result.error;
    const CombatGroup& group = roster.combatGroups.at(0);
    ASSERT_EQ(group.units.size(), 3u);
    EXPECT_EQ(group.units[0].customName, "First");
    EXPECT_EQ(group.units[2].customName, "Third");
    EXPECT_EQ(group.units[2].number, "3");
    for (const Unit& unit : group.units) {
        EXPECT_TRUE(unit.options.empty());
    }
    EXPECT_EQ(result.warnings.size(), 1u);
    EXPECT_EQ(platform.debugLines, std::vector<std::string>{"Unit counter too high when loading"});
}

struct NumberCase {
    const char* name;
    const char* file;
    const char* rosterName;
    int pl;
    int tvLimit;
};

class RosterFileNumbers : public testing::TestWithParam<NumberCase> {};

// A TV limit of 0 would make every roster illegal: what cannot be read gives the new roster's values.
TEST_P(RosterFileNumbers, MissingOrMalformedNumbersGiveTheDefaults)
{
    MemoryGameData data = ExampleGameData();
    Roster roster;
    const VHRosterLoadResult result = VHFileHandler("").LoadRoster(&roster, Fixture(GetParam().file), data);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(roster.name, GetParam().rosterName);
    EXPECT_EQ(roster.pl, GetParam().pl);
    EXPECT_EQ(roster.GetTVLimit(), GetParam().tvLimit);
    EXPECT_TRUE(roster.combatGroups.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, RosterFileNumbers,
    testing::Values(NumberCase{"Missing", "missing-pl-tv.vhr", "", 2, 750},
                    NumberCase{"Malformed", "malformed-pl-tv.vhr", "Odd Numbers", 2, 750},
                    NumberCase{"NoGroupsElement", "no-combatgroups.vhr", "Empty", 3, 1000}),
    [](const testing::TestParamInfo<NumberCase>& info) { return std::string(info.param.name); });

TEST(RosterFileReader, ReadsOnlyCombatGroupElementsAndExactSwitches)
{
    MemoryGameData data = ExampleGameData();
    Roster roster;
    const VHRosterLoadResult result = VHFileHandler("").LoadRoster(&roster, Fixture("loose-forms.vhr"), data);

    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_TRUE(result.warnings.empty());
    EXPECT_EQ(roster.extensions, std::set<std::string>{"Night Ops"});
    EXPECT_EQ(roster.tags, std::set<std::string>{"Mercenary"});
    ASSERT_EQ(roster.combatGroups.size(), 1u);
    const CombatGroup& group = roster.combatGroups[0];
    EXPECT_EQ(group.currentDef.name, "Strike Cadre");
    EXPECT_FALSE(group.veteran);
    EXPECT_FALSE(group.collapsed);
    EXPECT_FALSE(group.armyCommandGroup);
    // The option was stored by its short hash id.
    EXPECT_EQ(OptionTexts(group.groupOptions), std::vector<std::string>{"Forward Observer"});
}

TEST(RosterFileReader, AFileNamedLikeALinkOpensAsAFile)
{
    MemoryGameData data = ExampleGameData();
    Roster original = ExampleRoster(data);
    FilesTempFolder folder;
    VHFileHandler handler("");
    const std::string file = folder.File("my roster$1.vhr");
    ASSERT_TRUE(handler.SaveRoster(&original, file));

    Roster loaded;
    const VHRosterLoadResult result = handler.OpenRoster(&loaded, file, data);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(loaded.name, "Strike Force");
}

TEST(RosterFileReader, OpenRosterRefusesATextThatIsNeitherFileNorLink)
{
    MemoryGameData data = ExampleGameData();
    Roster roster;
    const VHRosterLoadResult result = VHFileHandler("").OpenRoster(&roster, "/no/such/roster.vhr", data);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "\"/no/such/roster.vhr\" is neither a roster file nor a roster link.");
    EXPECT_TRUE(data.builds.empty());
}

} // namespace
