/*
 * Feeds the file and link readers input built to sit at or past their bounds, and checks that each
 * input is read, refused or warned about as the bundled game data decides. The HostileRosterInput
 * fixture holds one translator and one handler, both on the game-data xml folder. Its helpers read
 * a fixture and, on success, write that roster's link and read it back so the two reads can be
 * compared. ReadChoices replays a list of option choices twice on a fresh one-group roster: once
 * by choosing and refreshing step by step, once through GroupRebuilder. Both replays must give the
 * same group and the same link. The warning tests check that a result keeps at most kMaxWarnings
 * lines and closes with one line that counts the rest.
 */
#include "RosterCompare.h"
#include "TempFolder.h"
#include "TestPaths.h"
#include "data/VHXMLTranslator.h"
#include "files/VHFileHandler.h"
#include "roster/GroupRebuilder.h"
#include "files/VHLinkItems.h"
#include "files/VHRosterBounds.h"
#include "model/Roster.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

// Rosters made to cost or to break as much as the readers' bounds allow, read against the bundled data,
// and the choices of a read group compared with choosing each option and rebuilding after it.
namespace {

// Every fixture of these tests lies under the hostile folder of the fixtures directory, for
// example "link/slow-255-same-option-one-group.link".
std::string Fixture(const std::string& name)
{
    return FixturesDir() + "/hostile/" + name;
}

std::string ReadText(const std::string& path)
{
    // Binary mode hands the bytes over unchanged, so line ends and bytes that are not UTF-8 reach
    // the link reader exactly as the fixture holds them.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

class HostileRosterInput : public testing::Test {
protected:
    // Reads the file, then the link the program writes for what it read.
    Roster FileThenItsLink(const std::string& fixture)
    {
        Roster fromFile;
        const VHRosterLoadResult file = handler.LoadRoster(&fromFile, Fixture(fixture), &reader);
        EXPECT_TRUE(file.ok) << file.error;
        Roster fromLink;
        // The link is written from the roster the file gave, so what is checked is the program's
        // own link for that roster, not one stored beside the fixture.
        const VHRosterLoadResult link =
            handler.RosterFromLink(&fromLink, handler.RosterToLink(&fromFile, false), &reader);
        EXPECT_TRUE(link.ok) << link.error;
        // Unlike the file read, the link read must add no warnings: whatever the file reader
        // dropped or mended must not show up again in the link.
        EXPECT_TRUE(link.warnings.empty());
        ExpectSameRoster(fromFile, fromLink, true);
        // The file's roster is returned so the caller can check the values the file reader settled
        // on.
        return fromFile;
    }

    // The file is refused with an error that holds the reason, and the roster read into is untouched.
    void ExpectFileRefused(const std::string& fixture, const std::string& reason)
    {
        Roster roster;
        roster.name = "Untouched";
        const VHRosterLoadResult result = handler.LoadRoster(&roster, Fixture(fixture), &reader);
        EXPECT_FALSE(result.ok);
        // The reason is matched as a substring, so the full message may carry more around it.
        EXPECT_NE(result.error.find(reason), std::string::npos) << result.error;
        EXPECT_EQ(roster.name, "Untouched");
    }

    // The translator is the game data each load is checked against; it is passed by pointer to
    // every load and link read of the fixture.
    VHXMLTranslator reader{GameDataDir() + "/xml/"};
    VHFileHandler handler{GameDataDir() + "/xml/"};
};

// Expected counts after one costly fixture is read; they are compared with the roster as read,
// before its link is written.
struct ChosenCount {
    const char* fixture;
    std::size_t groups;
    // Chosen options of the first group's first unit.
    std::size_t firstUnitOptions;
    std::size_t firstGroupUnits;
};

class CostlyRoster : public HostileRosterInput, public testing::WithParamInterface<ChosenCount> {};

// One option chosen hundreds of times: the limits of the data decide how often it is taken, and the
// roster read gives a link that reads back to the same roster.
TEST_P(CostlyRoster, ReadsAsItsChoicesAllowAndItsLinkReadsBack)
{
    Roster roster;
    const std::string fixture = GetParam().fixture;
    // A fixture whose path holds ".link" is read as link text, any other as a roster file;
    // "link/slow-15-groups-255-options-each.link" takes the first branch.
    const VHRosterLoadResult result =
        fixture.find(".link") != std::string::npos
            ? handler.RosterFromLink(&roster, ReadText(Fixture(fixture)), &reader)
            : handler.LoadRoster(&roster, Fixture(fixture), &reader);
    ASSERT_TRUE(result.ok) << result.error;
    // This is an ASSERT because front() below would be undefined on an empty list of groups.
    ASSERT_EQ(roster.combatGroups.size(), GetParam().groups);
    const CombatGroup& first = roster.combatGroups.front();
    EXPECT_EQ(first.units.front().options.size(), GetParam().firstUnitOptions);
    EXPECT_EQ(first.units.size(), GetParam().firstGroupUnits);

    Roster again;
    const VHRosterLoadResult link =
        handler.RosterFromLink(&again, handler.RosterToLink(&roster, false), &reader);
    ASSERT_TRUE(link.ok) << link.error;
    ExpectSameRoster(roster, again, true);
}

INSTANTIATE_TEST_SUITE_P(
    Hostile, CostlyRoster,
    testing::Values(ChosenCount{"link/slow-255-same-option-one-group.link", 1, 255, 257},
                    ChosenCount{"link/slow-15-groups-255-options-each.link", 15, 255, 2},
                    ChosenCount{"rosterfile/slow-256-same-option-one-group.vhr", 1, 256, 258},
                    ChosenCount{"rosterfile/slow-15-groups-256-options-each.vhr", 15, 256, 2}),
    [](const testing::TestParamInfo<ChosenCount>& info) {
        // Turns a fixture path into a test name gtest accepts, which allows only letters, digits
        // and underscores. It drops the folder, then everything from the first dot, then maps '-'
        // to '_'. For example "rosterfile/slow-256-same-option-one-group.vhr" becomes
        // "slow_256_same_option_one_group". The numbers 255 and 256 keep the link and file names
        // apart.
        std::string name = info.param.fixture;
        name = name.substr(name.find('/') + 1);
        name = name.substr(0, name.find('.'));
        for (char& character : name) {
            if (character == '-') {
                character = '_';
            }
        }
        return name;
    });

TEST_F(HostileRosterInput, ABlankDescriptionSurvivesASaveAndReload)
{
    Roster roster;
    ASSERT_TRUE(
        handler.LoadRoster(&roster, Fixture("rosterfile/roundtrip-blank-description.vhr"), &reader).ok);
    // The fixture's description is one space, so the reader must keep a description that is only
    // whitespace rather than trimming it away.
    EXPECT_EQ(roster.description, " ");
    // Each blank form is saved to a fresh temporary folder and reloaded, and must come back byte
    // for byte, including a lone "\n" and the "\r\n" pair.
    for (const std::string description : {" ", "\n", "  \n\t ", "\r\n"}) {
        roster.description = description;
        const TempFolder folder;
        ASSERT_TRUE(handler.SaveRoster(roster, folder / "blank.vhr"));
        Roster reloaded;
        ASSERT_TRUE(handler.LoadRoster(&reloaded, folder / "blank.vhr", &reader).ok);
        EXPECT_EQ(reloaded.description, description);
    }
}

TEST_F(HostileRosterInput, ABlankTagIsRefusedWithAWarning)
{
    Roster roster;
    const VHRosterLoadResult file =
        handler.LoadRoster(&roster, Fixture("rosterfile/roundtrip-blank-tag.vhr"), &reader);
    ASSERT_TRUE(file.ok) << file.error;
    EXPECT_TRUE(roster.tags.empty());
    // The file still loads: the blank tag is dropped and reported once, and the result stays ok.
    EXPECT_EQ(file.warnings, std::vector<std::string>{"A blank tag of the roster file is skipped."});

    // The same roster is read into again; the quoted item gives a tag of one space, and after the
    // link is read the roster again holds no tags.
    const VHRosterLoadResult link =
        handler.RosterFromLink(&roster, "roster$rs=oj,a=FM-BM,\"t= \",e", &reader);
    ASSERT_TRUE(link.ok) << link.error;
    EXPECT_TRUE(roster.tags.empty());
    EXPECT_EQ(link.warnings, std::vector<std::string>{"A blank tag of the roster link is skipped."});
}

TEST_F(HostileRosterInput, AFileWhoseNumbersTheLinkRefusesGivesAnOpenableLink)
{
    // The file holds a TV limit the link reader would refuse; the file reader brings it to
    // kMaxTVLimit, so the link written for it opens.
    EXPECT_EQ(FileThenItsLink("rosterfile/link-refused-tv-over-limit.vhr").GetTVLimit(),
              VHRosterBounds::kMaxTVLimit);
    // A PL the data does not offer gives 2, the same PL a new roster gets in the roster file
    // tests.
    EXPECT_EQ(FileThenItsLink("rosterfile/link-refused-pl-not-offered.vhr").pl, 2);
}

TEST_F(HostileRosterInput, AFileOfMoreTagsThanALinkCarriesIsRefused)
{
    // A link carries at most 16 tags, so a file with more is refused whole rather than trimmed to
    // what its link could hold.
    ExpectFileRefused("rosterfile/link-refused-many-tags.vhr", "more than 16 tags");
}

// A byte that is not UTF-8 takes three bytes in a saved file: a tag is bounded as the file holds it, so
// that what is read saves to a file that reads again.
TEST_F(HostileRosterInput, ATagIsBoundedAsASavedFileHoldsIt)
{
    ExpectFileRefused("rosterfile/roundtrip-tag-not-utf8.vhr",
                      "A tag of the roster file is longer than 48 bytes");

    Roster roster;
    // "Raid" (4 bytes), then 43 bytes that are not UTF-8, then "d" gives 48 bytes, the bound
    // itself. Saved, each of the 43 bytes takes three bytes, so the tag would grow to 4 + 129 + 1
    // = 134 bytes. That is why the link is refused although its raw size is within the bound.
    const std::string notUtf8 = "Raid" + std::string(43, '\xFF') + "d";
    ASSERT_EQ(notUtf8.size(), VHRosterBounds::kMaxNameBytes);
    const VHRosterLoadResult link =
        handler.RosterFromLink(&roster, "roster$rs=oj,a=FM-BM,t=" + notUtf8 + ",e", &reader);
    EXPECT_FALSE(link.ok);
    EXPECT_EQ(link.error, "A tag of the roster link is longer than 48 bytes.");

    // Within the bound as saved, the tag reads back as the file writes it.
    const std::string shortTag = "Raid\xFF";
    ASSERT_TRUE(handler.RosterFromLink(&roster, "roster$rs=oj,a=FM-BM,t=" + shortTag + ",e", &reader).ok);
    const TempFolder folder;
    ASSERT_TRUE(handler.SaveRoster(roster, folder / "saved.vhr"));
    Roster reloaded;
    const VHRosterLoadResult again = handler.LoadRoster(&reloaded, folder / "saved.vhr", &reader);
    ASSERT_TRUE(again.ok) << again.error;
    // The byte that is not UTF-8 comes back as the three bytes the file writes in its place, so a
    // reload equals a save of what was read.
    EXPECT_EQ(reloaded.tags, std::set<std::string>{"Raid\xEF\xBF\xBD"});
}

TEST_F(HostileRosterInput, ALinkNamesOneRuleSet)
{
    Roster roster;
    roster.name = "Untouched";
    const VHRosterLoadResult result = handler.RosterFromLink(
        &roster, ReadText(Fixture("link/roundtrip-extension-of-earlier-ruleset.link")), &reader);
    EXPECT_FALSE(result.ok);
    // An extension that belongs to another rule set makes the link name two rule sets, and the
    // whole link is refused.
    EXPECT_EQ(result.error, "The roster link names more than one rule set.");
    EXPECT_EQ(roster.name, "Untouched");
}

TEST(HostileLinkItems, SplitReturnsAtMostOneItemPastItsBound)
{
    const std::string bytes = ReadText(Fixture("linkitems/split-past-max-items.bin"));
    // With the bound at 0 to 3, below the items the fixture holds, Split may return one item past
    // its bound but never more. A caller can therefore see that the bound was passed from a size
    // above maxItems alone.
    for (std::size_t maxItems = 0; maxItems < 4; ++maxItems) {
        EXPECT_LE(VHLinkItems::Split(bytes, maxItems).size(), maxItems + 1) << maxItems;
    }
    // With room for 5, Split returns all three items the fixture holds.
    EXPECT_EQ(VHLinkItems::Split(bytes, 5).size(), 3u);
}

// The largest roster the bounds allow (every group and option at its bound, the longest names quoted and
// percent-encoded) gives a link its reader takes.
TEST(HostileRosterBounds, TheLinkOfTheLargestRosterIsOneItsReaderTakes)
{
    Roster roster;
    roster.SetTVLimit(VHRosterBounds::kMaxTVLimit);
    // The field guide code is as long as a name may be and made only of double quotes, each of
    // which must be quoted or encoded in the link, which makes the code as costly as it can be.
    roster.fieldGuide.code = std::string(VHRosterBounds::kMaxNameBytes, '"');
    for (std::size_t index = 0; index < VHRosterBounds::kMaxTags; ++index) {
        // The index prefix keeps the tags distinct, since the set would merge equal strings. With
        // at most 16 tags the prefix is one or two digits, so each tag is 47 or 48 bytes, never
        // more than kMaxNameBytes.
        roster.tags.insert(std::to_string(index) + std::string(VHRosterBounds::kMaxNameBytes - 2, '"'));
    }
    for (std::size_t index = 0; index < VHRosterBounds::kMaxExtensions; ++index) {
        roster.extensions.insert("Extension " + std::to_string(index));
    }
    Option option;
    option.text = "An option";
    std::size_t options = 0;
    for (std::size_t groupIndex = 0; groupIndex < VHRosterBounds::kMaxCombatGroups; ++groupIndex) {
        CombatGroup group;
        group.currentDef.name = "Group " + std::to_string(groupIndex);
        group.veteran = true;
        group.armyCommandGroup = true;
        // Units are spread evenly over the groups. A group stops once unitIndex times the group
        // count reaches kMaxOptions, once the total reaches kMaxOptions, or at 1000 units. For
        // example, 4000 options over 250 groups gives 16 units to each group.
        for (std::size_t unitIndex = 0;
             unitIndex < 1000 && options < VHRosterBounds::kMaxOptions &&
             unitIndex * VHRosterBounds::kMaxCombatGroups < VHRosterBounds::kMaxOptions;
             ++unitIndex) {
            group.units.emplace_back();
            group.units.back().options = {option};
            ++options;
        }
        roster.combatGroups.push_back(group);
    }
    const std::string link = VHFileHandler("").RosterToLink(&roster, false);
    // The link written must fit the reader's byte bound, and so must the longest link the writer
    // is declared able to produce.
    EXPECT_LE(link.size(), VHRosterBounds::kMaxLinkBytes);
    EXPECT_LE(VHRosterBounds::kLongestWrittenLink, VHRosterBounds::kMaxLinkBytes);
}

// Each choice judged against the group rebuilt after the choices before it, as the readers have always
// done it: choose, then rebuild when the choice was taken; rebuild once more at the end.
struct Choice {
    // A negative index chooses a group option; an index past the group's units names no unit, and
    // the choice is skipped.
    int unitIndex;
    const char* option;
};

// One replay: a test name, the field guide code to build, the name of the one group to add, and
// the choices in order.
struct ChoiceCase {
    const char* name;
    const char* code;
    const char* group;
    std::vector<Choice> choices;
};

// gtest prints the parameter through this in failure messages; the name alone replaces a raw dump
// of the struct's bytes.
void PrintTo(const ChoiceCase& testCase, std::ostream* out)
{
    *out << testCase.name;
}

class ReadChoices : public testing::TestWithParam<ChoiceCase> {
protected:
    Roster NewRoster()
    {
        Roster roster;
        // A TV limit of 5000 gives the roster a set limit before the group is added.
        roster.SetTVLimit(5000);
        EXPECT_TRUE(reader.BuildFieldGuide("Ironclash", GetParam().code, {}, {}, roster.fieldGuide));
        for (const GroupDef& definition : roster.fieldGuide.groupDefs) {
            // Only the definition named by the case is added, and exactly one must match, since
            // both replays work on the front group.
            if (definition.name == GetParam().group) {
                roster.AddCombatGroup(CombatGroup(definition));
            }
        }
        EXPECT_EQ(roster.combatGroups.size(), 1u);
        return roster;
    }

    VHXMLTranslator reader{GameDataDir() + "/xml/"};
};

void ExpectSameGroup(const CombatGroup& expected, const CombatGroup& actual)
{
    EXPECT_EQ(OptionTexts(actual.groupOptions), OptionTexts(expected.groupOptions));
    // This is an ASSERT because the loop below indexes both unit lists by the expected size.
    ASSERT_EQ(actual.units.size(), expected.units.size());
    for (std::size_t position = 0; position < expected.units.size(); ++position) {
        EXPECT_EQ(actual.units[position].datacardName, expected.units[position].datacardName) << position;
        EXPECT_EQ(OptionTexts(actual.units[position].options), OptionTexts(expected.units[position].options))
            << position;
        // Each unit's TV is asked of its own group, so points that depend on the rest of the group
        // are compared too.
        EXPECT_EQ(actual.GetUnitTV(&actual.units[position]), expected.GetUnitTV(&expected.units[position]));
        EXPECT_EQ(actual.units[position].section, expected.units[position].section);
    }
    EXPECT_EQ(actual.GetTV(), expected.GetTV());
    EXPECT_EQ(actual.limits.size(), expected.limits.size());
    EXPECT_EQ(actual.veteranOptions, expected.veteranOptions);
    EXPECT_EQ(actual.flags, expected.flags);
}

TEST_P(ReadChoices, GiveWhatARebuildAfterEveryChoiceGives)
{
    Roster expected = NewRoster();
    {
        CombatGroup& group = expected.combatGroups.front();
        // The group is refreshed once before the first choice, as after any read.
        group.Refresh(&expected);
        bool changed = false;
        for (const Choice& choice : GetParam().choices) {
            // A refresh happens only after a choice that was taken. An unknown option, or one the
            // group refuses, leaves the group as it was.
            if (changed) {
                group.Refresh(&expected);
            }
            // A unit index past the group's units is skipped without a refresh. It also clears
            // changed, so the next choice is not preceded by a refresh.
            if (choice.unitIndex >= static_cast<int>(group.units.size())) {
                changed = false;
                continue;
            }
            Unit* unit =
                choice.unitIndex < 0 ? nullptr : &group.units[static_cast<std::size_t>(choice.unitIndex)];
            const std::size_t before = unit != nullptr ? unit->options.size() : group.groupOptions.size();
            group.SelectOptionByName(choice.option, unit, &expected);
            // A choice counts as taken when the chosen list grew or shrank. A choice that swaps
            // one option for another at the same count does not count.
            changed = (unit != nullptr ? unit->options.size() : group.groupOptions.size()) != before;
        }
        // One last refresh if the final choice was taken, so both replays end on a rebuilt group.
        if (changed) {
            group.Refresh(&expected);
        }
    }

    Roster actual = NewRoster();
    // The rebuilder works on group 0 of its roster; it gets the same choices and is closed by
    // Finish.
    GroupRebuilder rebuilder(actual, 0);
    for (const Choice& choice : GetParam().choices) {
        rebuilder.Choose(choice.option, choice.unitIndex);
    }
    rebuilder.Finish();

    ExpectSameGroup(expected.combatGroups.front(), actual.combatGroups.front());
    // The links are compared as well, covering what the group comparison does not read.
    EXPECT_EQ(VHFileHandler("").RosterToLink(&actual, false),
              VHFileHandler("").RosterToLink(&expected, false));
}

std::vector<Choice> Repeated(Choice choice, int count)
{
    return std::vector<Choice>(static_cast<std::size_t>(count), choice);
}

template <typename... Lists> std::vector<Choice> Joined(Lists... lists)
{
    std::vector<Choice> joined;
    (joined.insert(joined.end(), lists.begin(), lists.end()), ...);
    return joined;
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReadChoices,
    testing::Values(
        ChoiceCase{"InTheRebuildsOrder",
                   "AC-FH",
                   "Cindermaul Breakers",
                   {{0, "Siege Mantlet"},
                    {0, "Siege Mantlet"},
                    {0, "Breach Hammer"},
                    {1, "Reactive Plating"},
                    {1, "Stripped Hull"},
                    {1, "Ablative Coating"},
                    {1, "Hull Reinforcement"}}},
        ChoiceCase{
            "OutOfTheRebuildsOrder",
            "AC-FH",
            "Cindermaul Breakers",
            {{1, "Reactive Plating"}, {0, "Siege Mantlet"}, {1, "Hull Reinforcement"}, {0, "Breach Hammer"}}},
        ChoiceCase{
            "UnitsAddedBehind", "AC-FH", "Cindermaul Breakers",
            Joined(Repeated({0, "Call Up a Cindermaul"}, 4),
                   std::vector<Choice>{{2, "Siege Mantlet"}, {0, "Breach Hammer"}, {3, "Siege Mantlet"}})},
        ChoiceCase{"AUnitAddedInFront",
                   "AC-FH",
                   "Cindermaul Breakers",
                   {{0, "Crawler Escort"},
                    {0, "Siege Mantlet"},
                    {1, "Siege Mantlet"},
                    {0, "Crawler Escort"},
                    {2, "Breach Hammer"},
                    {0, "Breach Hammer"}}},
        ChoiceCase{"ReinforcementsUpToTheirLimit", "VD-LC", "Skyreach Court Lance",
                   Repeated({0, "Skyreach Reinforcement"}, 12)},
        ChoiceCase{
            "NoUnitAndAnUnknownOption",
            "AC-FH",
            "Cindermaul Breakers",
            {{0, "Siege Mantlet"}, {7, "Siege Mantlet"}, {0, "No such option"}, {0, "Siege Mantlet"}}}),
    [](const testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

} // namespace

namespace {

// A file that asks for thousands of warnings gives a few hundred and one line that counts the rest.
TEST(HostileRosterWarnings, AreBoundedAndCountTheRest)
{
    // 16 groups of 250 options that the group does not offer.
    std::string options;
    // 16 groups of 250 unknown options ask for 4000 warnings, one per option.
    for (int index = 0; index < 250; ++index) {
        options += "<option name=\"Unknown " + std::to_string(index) + "\"/>";
    }
    std::string groups;
    for (int group = 0; group < 16; ++group) {
        groups += "<combatgroup name=\"Cindermaul Breakers\" faction=\"Ashen Concord\">" + options +
                  "</combatgroup>";
    }
    const TempFolder folder;
    TempFolder::Write(folder / "warnings.vhr", "<roster pl=\"2\" tv=\"750\"><fieldguide code=\"AC-FH\" "
                                               "ruleset=\"Ironclash\"/><combatgroups>" +
                                                   groups + "</combatgroups></roster>");
    VHXMLTranslator reader(GameDataDir() + "/xml/");
    Roster roster;
    const VHRosterLoadResult result = VHFileHandler("").LoadRoster(&roster, folder / "warnings.vhr", &reader);
    ASSERT_TRUE(result.ok) << result.error;
    ASSERT_EQ(result.warnings.size(), VHRosterLoadResult::kMaxWarnings + 1);
    // The count reads 3,800: if each unknown option warns once, the 4000 warnings less the kept
    // warnings leave 3,800, written with a thousands separator.
    EXPECT_EQ(result.warnings.back(), "... and 3,800 more like this");
}

TEST(HostileRosterWarnings, CountTheRestWithThousandsSeparators)
{
    struct Case {
        std::size_t more;
        const char* line;
    };
    for (const Case& testCase :
         {Case{1, "... and 1 more like this"}, Case{999, "... and 999 more like this"},
          Case{1000, "... and 1,000 more like this"}, Case{699000, "... and 699,000 more like this"},
          Case{1234567, "... and 1,234,567 more like this"}}) {
        VHRosterLoadResult result;
        // Exactly `more` warnings go past the bound, so the closing line must count that many.
        for (std::size_t index = 0; index < VHRosterLoadResult::kMaxWarnings + testCase.more; ++index) {
            result.AddWarning("Skipped.");
        }
        // CloseWarnings adds the one counting line, and the size check expects the kept warnings
        // plus that line. Counts under 1000 get no separator; 1000 already gets one.
        result.CloseWarnings();
        ASSERT_EQ(result.warnings.size(), VHRosterLoadResult::kMaxWarnings + 1);
        EXPECT_EQ(result.warnings.back(), testCase.line);
    }
}

} // namespace
