/*
 * Drives the roster file reader through VHFileHandler against a small in-memory game data that
 * records every field guide build it is asked for. Each test writes or names a file, loads it into
 * a fresh roster and checks one thing. That may be the roster as read, the warnings that name what
 * the data lacks, the defaults for numbers that cannot be read, or the error and an untouched
 * roster for a refused file. Hostile cases build their bytes in code and write them to a temporary
 * folder, so sizes and counts can sit exactly on or past the reader's bounds. OpenRoster is
 * checked for telling a file path from a link and for refusing texts that are neither.
 */
#include "FilesTestData.h"
#include "RecordingPlatform.h"
#include "RosterCompare.h"
#include "TempFolder.h"
#include "TestPaths.h"
#include "files/VHFileHandler.h"
#include "model/VHText.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

std::string Fixture(const std::string& name)
{
    // Fixtures of these tests lie under the files folder; an empty name gives that folder itself.
    return FixturesDir() + "/files/" + name;
}

TEST(RosterFileReader, ASavedRosterComesBackWithEverythingButItsIds)
{
    MemoryGameData data = ExampleGameData();
    Roster original = ExampleRoster(data);
    TempFolder folder;
    // The picture folder is given by the handler: the loaded roster's image must point at
    // "/pictures/" whatever the file holds.
    VHFileHandler handler("data/", VHImageFolders("/pictures/", 0));
    ASSERT_TRUE(handler.SaveRoster(original, folder / "strike.vhr"));

    Roster loaded;
    const VHRosterLoadResult result = handler.LoadRoster(&loaded, folder / "strike.vhr", data);

    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_TRUE(result.warnings.empty());
    ExpectSameRoster(original, loaded, false);
    EXPECT_EQ(loaded.image.GetFolder(), "/pictures/");
    // The load asks the game data for exactly one field guide build, with the rule set, code,
    // extensions and tags the roster was saved with.
    ASSERT_EQ(data.builds.size(), 1u);
    EXPECT_EQ(data.builds[0].ruleset, "Standard");
    EXPECT_EQ(data.builds[0].code, "SRF");
    EXPECT_EQ(data.builds[0].extensions, original.extensions);
    EXPECT_EQ(data.builds[0].tags, original.tags);
}

TEST(RosterFileReader, AFileWithAByteOrderMarkAndLfLineEndsLoads)
{
    MemoryGameData data = ExampleGameData();
    TempFolder folder;
    // The byte order mark, the XML declaration and LF line ends must all be accepted, and the
    // name's multi-byte UTF-8 is kept as its bytes.
    TempFolder::Write(folder / "bom.vhr", "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                          "<roster name=\"B\xC3\xB6rje\" pl=\"3\" tv=\"900\">\n"
                                          "<fieldguide code=\"SRF\" ruleset=\"Standard\"/>\n</roster>\n");
    Roster loaded;
    const VHRosterLoadResult result = VHFileHandler("").LoadRoster(&loaded, folder / "bom.vhr", data);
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
    // The id is copied before the load, so a refused load can be shown to have left the roster's
    // id as well as its name.
    const std::string id = roster.id;

    const VHRosterLoadResult result = VHFileHandler("").LoadRoster(&roster, Fixture(GetParam().file), data);

    EXPECT_FALSE(result.ok);
    // The result also converts to bool, and the conversion must agree with ok.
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
                    BrokenCase{"UnknownFieldGuide", "broken-unknown-fieldguide.vhr", "field guide \"XYZ\""},
                    BrokenCase{"TooManyOptionsInAGroup", "too-many-options.vhr", "more than 256 options"}),
    [](const testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

// Every option a roster holds as "group 0: text" or "group 0 unit 1: text".
std::vector<std::string> ChosenOptions(const Roster& roster)
{
    std::vector<std::string> chosen;
    for (std::size_t groupIndex = 0; groupIndex < roster.combatGroups.size(); ++groupIndex) {
        const CombatGroup& group = roster.combatGroups[groupIndex];
        const std::string groupName = "group " + std::to_string(groupIndex);
        for (const Option& option : group.groupOptions) {
            chosen.push_back(groupName + ": " + option.text);
        }
        for (std::size_t unitIndex = 0; unitIndex < group.units.size(); ++unitIndex) {
            for (const Option& option : group.units[unitIndex].options) {
                chosen.push_back(groupName + " unit " + std::to_string(unitIndex) + ": " + option.text);
            }
        }
    }
    return chosen;
}

struct LackingCase {
    const char* name;
    const char* file;
    // What the warnings name, one warning each, in order.
    std::vector<std::string> skipped;
    // What is kept: the custom names of the groups, the chosen options and the extensions.
    std::vector<std::string> groupNames;
    std::vector<std::string> options;
    std::set<std::string> extensions;
};

class RosterFileLackingData : public testing::TestWithParam<LackingCase> {};

// What the game data no longer holds is skipped and named; the rest of the file is read.
TEST_P(RosterFileLackingData, SkipsWhatTheDataLacksWithAWarning)
{
    const LackingCase& c = GetParam();
    MemoryGameData data = ExampleGameData();
    Roster roster;
    const VHRosterLoadResult result = VHFileHandler("").LoadRoster(&roster, Fixture(c.file), data);

    ASSERT_TRUE(result.ok) << result.error;
    std::vector<std::string> groupNames;
    for (const CombatGroup& group : roster.combatGroups) {
        groupNames.push_back(group.customName);
    }
    EXPECT_EQ(groupNames, c.groupNames);
    EXPECT_EQ(ChosenOptions(roster), c.options);
    EXPECT_EQ(roster.extensions, c.extensions);
    // The data is asked to build the field guide only with the extensions it knows, the same set
    // the roster keeps.
    EXPECT_EQ(data.builds.at(0).extensions, c.extensions);
    ASSERT_EQ(result.warnings.size(), c.skipped.size());
    for (std::size_t index = 0; index < c.skipped.size(); ++index) {
        // Each warning must quote its name in double quotes, and the warnings come in the order
        // the case lists.
        EXPECT_NE(result.warnings[index].find("\"" + c.skipped[index] + "\""), std::string::npos)
            << result.warnings[index];
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, RosterFileLackingData,
    testing::Values(LackingCase{"UnknownGroup", "unknown-group.vhr", {"Retired Cadre"}, {"Kept"}, {}, {}},
                    LackingCase{"UnknownOptions",
                                "unknown-option.vhr",
                                {"Orbital Strike", "Jump Jets"},
                                {""},
                                {"group 0 unit 0: Rocket Pack"},
                                {}},
                    LackingCase{
                        "UnknownExtension", "unknown-extension.vhr", {"Arctic War"}, {}, {}, {"Night Ops"}}),
    [](const testing::TestParamInfo<LackingCase>& info) { return std::string(info.param.name); });

TEST(RosterFileReader, SurplusUnitEntriesAreSkippedWithAWarning)
{
    // The recording platform is made before the load so it collects the debug lines the reader
    // writes.
    RecordingPlatform platform;
    MemoryGameData data = ExampleGameData();
    Roster roster;
    const VHRosterLoadResult result =
        VHFileHandler("").LoadRoster(&roster, Fixture("too-many-units.vhr"), data);

    ASSERT_TRUE(result.ok) << result.error;
    const CombatGroup& group = roster.combatGroups.at(0);
    // The group definition allows 3 units; the entries past the third are dropped and the first
    // three keep their names and numbers.
    ASSERT_EQ(group.units.size(), 3u);
    EXPECT_EQ(group.units[0].customName, "First");
    EXPECT_EQ(group.units[2].customName, "Third");
    EXPECT_EQ(group.units[2].number, "3");
    for (const Unit& unit : group.units) {
        EXPECT_TRUE(unit.options.empty());
    }
    // One debug line per surplus entry, one warning for the group.
    ASSERT_EQ(result.warnings.size(), 1u);
    EXPECT_NE(result.warnings[0].find("only 3 units; 2 further unit entries"), std::string::npos)
        << result.warnings[0];
    EXPECT_EQ(platform.debugLines, std::vector<std::string>(2, "Unit counter too high when loading"));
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
                    NumberCase{"NoGroupsElement", "no-combatgroups.vhr", "Empty", 3, 1000},
                    NumberCase{"ZeroTvLimit", "zero-tv.vhr", "Zero Limit", 2, 750}),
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

// A shared file must not make the program read a file outside the picture folder as the roster picture.
TEST(RosterFileReader, APictureOutsideThePictureFolderIsReplacedByTheDefault)
{
    MemoryGameData data = ExampleGameData();
    Roster roster;
    const VHRosterLoadResult result = VHFileHandler("", VHImageFolders("/pictures/", 0))
                                          .LoadRoster(&roster, Fixture("picture-outside.vhr"), data);
    ASSERT_TRUE(result.ok) << result.error;
    // The refused path is replaced by the default picture the test names, in the handler's picture
    // folder. The one warning quotes the path that was refused.
    EXPECT_EQ(roster.image.GetFileName(), "SRF.jpg");
    EXPECT_EQ(roster.image.GetFolder(), "/pictures/");
    ASSERT_EQ(result.warnings.size(), 1u);
    EXPECT_NE(result.warnings[0].find("\"../../../../etc/passwd\""), std::string::npos) << result.warnings[0];
}

std::string Repeated(const std::string& piece, std::size_t count)
{
    std::string text;
    for (std::size_t index = 0; index < count; ++index) {
        text += piece;
    }
    return text;
}

std::string RosterWithGroups(const std::string& groups)
{
    // Every generated file shares this shell of CRLF after the declaration, PL 2, TV 750 and the
    // SRF field guide, so only the groups vary between cases.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<roster name=\"Hostile\" pl=\"2\" tv=\"750\">"
           "<fieldguide code=\"SRF\" ruleset=\"Standard\"/><combatgroups>" +
           groups + "</combatgroups></roster>";
}

const std::string kGroupStart = "<combatgroup name=\"Strike Cadre\" faction=\"SRF\">";

// One generated file: its bytes, the text its refusal must contain (empty when it must load), and
// the groups it must then hold.
struct HostileFileCase {
    const char* name;
    std::string bytes;
    // Empty when the file loads.
    std::string error;
    std::size_t groups;
};

class HostileRosterFile : public testing::TestWithParam<HostileFileCase> {};

// Files that a stranger could send: each is read or refused quickly and without harm.
TEST_P(HostileRosterFile, IsReadOrRefusedWithoutHarm)
{
    MemoryGameData data = ExampleGameData();
    TempFolder folder;
    const std::string file = folder / "hostile.vhr";
    TempFolder::Write(file, GetParam().bytes);
    Roster roster;
    roster.name = "Untouched";

    const VHRosterLoadResult result = VHFileHandler("").LoadRoster(&roster, file, data);

    // A refused file must leave the roster's name untouched, as in the broken file tests.
    if (GetParam().error.empty()) {
        ASSERT_TRUE(result.ok) << result.error;
        EXPECT_EQ(roster.combatGroups.size(), GetParam().groups);
    } else {
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.error.find(GetParam().error), std::string::npos) << result.error;
        EXPECT_EQ(roster.name, "Untouched");
    }
}

// Builds UTF-16 little-endian text from ASCII: the FF FE byte order mark, then each character
// followed by a zero byte.
std::string Utf16(const std::string& ascii)
{
    std::string bytes = "\xFF\xFE";
    for (const char character : ascii) {
        bytes += character;
        bytes += '\0';
    }
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Files, HostileRosterFile,
    testing::Values(
        HostileFileCase{"Oversized", RosterWithGroups(std::string(16 * 1024 * 1024, ' ')),
                        "larger than 4 MiB", 0},
        HostileFileCase{"TooManyGroups", RosterWithGroups(Repeated(kGroupStart + "</combatgroup>", 251)),
                        "more than 250 combat groups", 0},
        HostileFileCase{"TooManyOptions",
                        RosterWithGroups(Repeated(kGroupStart + "<unit>" +
                                                      Repeated("<option name=\"Rocket Pack\"/>", 64) +
                                                      "</unit></combatgroup>",
                                                  63)),
                        "more than 4000 options", 0},
        HostileFileCase{"NulAfterTheDocument", RosterWithGroups("") + "\0" + RosterWithGroups(""), "", 0},
        HostileFileCase{"NulInsideAName",
                        "<roster name=\"a\0b\"><fieldguide code=\"SRF\" ruleset=\"Standard\"/>"
                        "</roster>"s,
                        "Not a roster file", 0},
        HostileFileCase{"Utf16", Utf16(RosterWithGroups(kGroupStart + "</combatgroup>")), "", 1},
        HostileFileCase{"UnknownEncoding",
                        "<?xml version=\"1.0\" encoding=\"EBCDIC\"?><roster><fieldguide/></roster>",
                        "unsupported encoding", 0},
        HostileFileCase{"DeeplyNested",
                        RosterWithGroups(kGroupStart + Repeated("<unit>", 200000) +
                                         Repeated("</unit>", 200000) + "</combatgroup>"),
                        "", 1},
        HostileFileCase{"DeeplyNestedUnclosed", RosterWithGroups(Repeated("<unit>", 200000)),
                        "Not a roster file", 0},
        HostileFileCase{
            "ThousandsOfSurplusUnits",
            RosterWithGroups(kGroupStart + Repeated("<unit customname=\"x\"/>", 100000) + "</combatgroup>"),
            "", 1},
        HostileFileCase{"EntitiesAreNotExpanded",
                        "<!DOCTYPE r [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>" + RosterWithGroups(""), "",
                        0},
        HostileFileCase{"HugeNumbers",
                        "<roster pl=\"99999999999999999999\" tv=\"-99999999999999999999\"><fieldguide "
                        "code=\"SRF\" ruleset=\"Standard\"/></roster>",
                        "", 0},
        HostileFileCase{"DuplicateAttributesAndElements",
                        "<roster name=\"a\" name=\"b\"><fieldguide code=\"SRF\" ruleset=\"Standard\"/>"
                        "<fieldguide code=\"XYZ\"/><combatgroups/><combatgroups>" +
                            kGroupStart + "</combatgroup></combatgroups></roster>",
                        "", 0},
        HostileFileCase{"MostAllowed",
                        RosterWithGroups(Repeated(kGroupStart + "<unit>" +
                                                      Repeated("<option name=\"Rocket Pack\"/>", 16) +
                                                      "</unit></combatgroup>",
                                                  250)),
                        "", 250}),
    [](const testing::TestParamInfo<HostileFileCase>& info) { return std::string(info.param.name); });

TEST(RosterFileReader, AFileNamedLikeALinkOpensAsAFile)
{
    MemoryGameData data = ExampleGameData();
    Roster original = ExampleRoster(data);
    TempFolder folder;
    VHFileHandler handler("");
    // A '$' in the file name must not make OpenRoster read the path as link text; the file is
    // opened and its saved name comes back.
    const std::string file = folder / "my roster$1.vhr";
    ASSERT_TRUE(handler.SaveRoster(original, file));

    Roster loaded;
    const VHRosterLoadResult result = handler.OpenRoster(&loaded, file, data);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(loaded.name, "Strike Force");
}

// A pasted text may be of any size: one too long to be a path or a link is refused for its length alone,
// before anything is built, and a message quotes no more than the start of a text.
TEST(RosterFileReader, OpenRosterRefusesATextThatIsNeitherFileNorLink)
{
    // kExcerptCharacters is how much of a text a message quotes before the ellipsis.
    const std::string start(kExcerptCharacters, 'x');
    struct Case {
        const char* name;
        std::string text;
        std::string error;
    };
    const Case cases[] = {
        {"a missing file", "/no/such/roster.vhr",
         "\"/no/such/roster.vhr\" is neither a roster file nor a roster link."},
        {"the longest path, quoted by its start", std::string(4095, 'x'),
         "\"" + start + "\u2026\" is neither a roster file nor a roster link."},
        {"longer than any path", std::string(4096, 'x'),
         "The text is 4096 bytes long, longer than any file path (at most 4095 bytes), and holds no roster "
         "link."},
        {"a 300,000-character paste", std::string(300000, 'x'),
         "The text is 300000 bytes long, longer than any file path (at most 4095 bytes), and holds no roster "
         "link."},
        {"a link longer than the reader takes",
         "vornhald://roster$rs=ywr,a=SRF,t=" + std::string(300000, 'x'),
         "The roster link is 300033 bytes long; a roster link holds at most 69632 bytes."},
    };
    for (const Case& testCase : cases) {
        MemoryGameData data = ExampleGameData();
        Roster roster;
        const VHRosterLoadResult result = VHFileHandler("").OpenRoster(&roster, testCase.text, data);
        EXPECT_FALSE(result.ok) << testCase.name;
        EXPECT_EQ(result.error, testCase.error) << testCase.name;
        // No refused text may reach the game data: no field guide is built for any case.
        EXPECT_TRUE(data.builds.empty()) << testCase.name;
    }
}

} // namespace

namespace {

// Texts a file holds that XML does not allow (a raw byte that is not UTF-8, a control character written
// as a reference) are read as the writer would write them, so that saving and reading again gives the
// roster that was read.
TEST(RosterFileReader, TextsXmlDoesNotAllowAreReadAsTheyWouldBeSaved)
{
    MemoryGameData data = ExampleGameData();
    TempFolder folder;
    // The name holds a raw byte that is not UTF-8, and the description starts with a character
    // reference to a control character.
    TempFolder::Write(folder / "texts.vhr", "<roster name=\"Bad\xF3name\" pl=\"2\" tv=\"750\">"
                                            "<description>&#1;one\xF3two</description>"
                                            "<fieldguide code=\"SRF\" ruleset=\"Standard\"/></roster>");
    VHFileHandler handler("");
    Roster loaded;
    ASSERT_TRUE(handler.LoadRoster(&loaded, folder / "texts.vhr", data).ok);
    // The raw byte is read as the three bytes a save writes in its place, and the control
    // character is dropped from the description.
    EXPECT_EQ(loaded.name, "Bad\xEF\xBF\xBDname");
    EXPECT_EQ(loaded.description, "one\xEF\xBF\xBDtwo");

    // Saving what was read and reading it again must give the same texts, so a file read once
    // stays stable across further saves.
    ASSERT_TRUE(handler.SaveRoster(loaded, folder / "again.vhr"));
    Roster again;
    ASSERT_TRUE(handler.LoadRoster(&again, folder / "again.vhr", data).ok);
    EXPECT_EQ(again.name, loaded.name);
    EXPECT_EQ(again.description, loaded.description);
}

} // namespace
