/*
 * Round-trips a roster built from each bundled field guide through a saved file and through a
 * link, and expects the same roster back with no warnings. BuildRoster loads the guide with the
 * case's extensions and tags, adds one combat group per group definition, and takes every group
 * option that can apply plus up to two options per unit, refreshing after each change. The test
 * saves and reloads a copy, then opens the link made from the original, and compares each result
 * with ExpectSameRoster.
 */
#include "RosterCompare.h"
#include "TempFolder.h"
#include "TestPaths.h"
#include "bench/SyntheticRoster.h"
#include "data/VHXMLTranslator.h"
#include "files/VHFileHandler.h"

#include <gtest/gtest.h>

namespace {

struct FieldGuideCase {
    const char* name;
    const char* ruleset;
    const char* code;
    std::set<std::string> extensions;
    std::set<std::string> tags;
};

// Lets failure messages print the case by its name.
void PrintTo(const FieldGuideCase& testCase, std::ostream* out)
{
    *out << testCase.name;
}

class GameDataRoundTrip : public testing::TestWithParam<FieldGuideCase> {
protected:
    // A roster as a player makes it: every group definition once, each group with the group options and
    // the first two unit options per unit that the rules allow at that point, names and numbers set.
    Roster BuildRoster()
    {
        Roster roster;
        roster.name = std::string("Round trip ") + GetParam().name;
        roster.description = "Line one\r\nLine two";
        // PL 2 is one that every bundled field guide offers.
        roster.pl = 2;
        roster.SetTVLimit(1500);
        roster.extensions = GetParam().extensions;
        roster.tags = GetParam().tags;
        EXPECT_TRUE(reader.BuildFieldGuide(GetParam().ruleset, GetParam().code, roster.extensions,
                                           roster.tags, roster.fieldGuide));
        // The definitions are copied, so the loop does not walk the roster's own list while groups
        // are added.
        const std::vector<GroupDef> definitions = roster.fieldGuide.groupDefs;
        for (const GroupDef& definition : definitions) {
            roster.AddCombatGroup(CombatGroup(definition));
            CombatGroup& group = roster.combatGroups.back();
            group.customName = definition.name + " one";
            // The count includes the group just added, so the first group is not veteran, the
            // second is, and so on.
            group.veteran = roster.combatGroups.size() % 2 == 0;
            group.Refresh(&roster);
            // Options are read from a copy, since AddOption and Refresh change the group's
            // available options during the loop.
            for (const Option& option : std::vector<Option>(group.availableOptions)) {
                if (option.scope == "group" && option.CanApply(nullptr, &group, &roster)) {
                    group.AddOption(option, nullptr, &roster);
                    group.Refresh(&roster);
                }
            }
            for (std::size_t position = 0; position < group.units.size(); ++position) {
                group.units[position].number = std::to_string(position + 1);
                int chosen = 0;
                for (const Option& option : std::vector<Option>(group.availableOptions)) {
                    // The unit count is checked again because an option taken earlier may change
                    // the group's units.
                    if (chosen < 2 && position < group.units.size() &&
                        option.CanApply(&group.units[position], &group, &roster)) {
                        group.AddOption(option, &group.units[position], &roster);
                        group.Refresh(&roster);
                        ++chosen;
                    }
                }
            }
        }
        return roster;
    }

    VHXMLTranslator reader{GameDataDir() + "/xml/"};
    VHFileHandler handler{GameDataDir() + "/xml/"};
};

TEST_P(GameDataRoundTrip, ThroughAFileAndALink)
{
    const Roster original = BuildRoster();
    ASSERT_FALSE(original.combatGroups.empty());
    ASSERT_GT(CountChosenOptions(original), 0);

    // SaveRoster takes a non-const roster, so the file result is compared with the saved copy
    // rather than with the original.
    Roster saved = original;
    TempFolder folder;
    ASSERT_TRUE(handler.SaveRoster(saved, folder / "roster.vhr"));
    Roster fromFile;
    const VHRosterLoadResult fileResult = handler.LoadRoster(&fromFile, folder / "roster.vhr", &reader);
    ASSERT_TRUE(fileResult.ok) << fileResult.error;
    EXPECT_TRUE(fileResult.warnings.empty()) << fileResult.warnings.front();
    ExpectSameRoster(saved, fromFile, false);

    Roster fromLink;
    const VHRosterLoadResult linkResult =
        handler.OpenRoster(&fromLink, handler.RosterToLink(&original, false), &reader);
    ASSERT_TRUE(linkResult.ok) << linkResult.error;
    EXPECT_TRUE(linkResult.warnings.empty()) << linkResult.warnings.front();
    ExpectSameRoster(original, fromLink, true);
}

INSTANTIATE_TEST_SUITE_P(
    BundledData, GameDataRoundTrip,
    testing::Values(FieldGuideCase{"FoundryHost", "Ironclash", "AC-FH", {"Night Engagements"}, {}},
                    FieldGuideCase{"CinderLegion", "Ironclash", "AC-CL", {"Relics of the First War"}, {}},
                    FieldGuideCase{"LanceCourt", "Ironclash", "VD-LC", {}, {}},
                    FieldGuideCase{"StormWardens", "Ironclash", "VD-SW", {"Foundry Prototypes"}, {}},
                    FieldGuideCase{"OstranFreeholds", "Ironclash", "FM-OF", {}, {}},
                    FieldGuideCase{"BorderMilitia", "Ironclash", "FM-BM", {}, {}},
                    FieldGuideCase{"AshenRaiders", "Ironclash Skirmish", "SK-AC", {}, {}},
                    FieldGuideCase{"VeyrOutriders", "Ironclash Skirmish", "SK-VD", {}, {}}),
    [](const testing::TestParamInfo<FieldGuideCase>& info) { return std::string(info.param.name); });

} // namespace
