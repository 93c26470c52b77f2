/*
 * Checks that RosterRebuild::OnFieldGuide keeps every group, choice and group setting the new
 * field guide still allows, drops the rest and reports each drop. Each test builds a roster with
 * BundledRoster, adds groups and ticks options through RosterEdits, then builds a fresh field
 * guide with BundledReader from the roster's own rule set and code. The roster is rebuilt on that
 * guide. Afterwards the tests check the roster's groups, extensions and tags, the dropped options,
 * the warnings and that groupsById still matches combatGroups.
 */
#include "roster/RosterRebuild.h"

#include "BundledRoster.h"
#include "roster/RosterEdits.h"

#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

// A roster of the bundled data set rebuilt on its field guide built with other extensions or tags.

namespace {

// Extension names as the bundled data spells them, shared by the case table and the direct tests
// so both name the same extensions.
const std::string kNight = "Night Engagements";
const std::string kPrototypes = "Foundry Prototypes";

// Chooses the option for the unit (the group when unitIndex is negative) of the group at groupIndex.
void Choose(Roster& roster, std::size_t groupIndex, int unitIndex, const std::string& option)
{
    // Group indexes count in the order the groups were added, so 0 is the first AddGroup of a
    // case.
    const CombatGroup& group = roster.combatGroups.at(groupIndex);
    // An ASSERT in this void helper returns only from Choose, not from the test, which is why the
    // parameterised test checks HasFatalFailure after setUp.
    ASSERT_TRUE(
        RosterEdits(roster).SetOptionChosen(group.id, unitIndex, OptionIndex(group, option), true).tickTaken)
        << option;
}

std::string AddGroup(Roster& roster, const std::string& definition)
{
    // The id is returned for tests that later edit the group by id; the case table ignores it.
    return RosterEdits(roster).AddGroup(BundledGroupDef(roster, definition)).newGroupId;
}

RosterRebuild::Result RebuildWith(Roster& roster, const std::set<std::string>& extensions,
                                  const std::set<std::string>& tags)
{
    // Only extensions and tags differ from the roster's own guide, because rule set and code are
    // taken from the roster.
    FieldGuide fieldGuide;
    // EXPECT rather than ASSERT, since ASSERT can only be used in a function returning void; on
    // failure the rebuild still runs on whatever the guide holds.
    EXPECT_TRUE(BundledReader().BuildFieldGuide(roster.fieldGuide.ruleset, roster.fieldGuide.code, extensions,
                                                tags, fieldGuide));
    return RosterRebuild::OnFieldGuide(roster, fieldGuide, extensions, tags);
}

std::vector<std::string> GroupNames(const Roster& roster)
{
    std::vector<std::string> names;
    for (const CombatGroup& group : roster.combatGroups)
        names.push_back(group.GetName());
    return names;
}

// One rebuild scenario: the roster's extensions and tags before, the edits made, the extensions
// and tags it is rebuilt with, and what must remain.
struct RebuildCase {
    const char* name;
    std::set<std::string> extensionsBefore;
    std::set<std::string> tagsBefore;
    // Adds groups and chooses options on the roster.
    std::function<void(Roster&)> setUp;
    std::set<std::string> extensionsAfter;
    std::set<std::string> tagsAfter;
    // Names in roster order, as GroupNames lists them.
    std::vector<std::string> groupsAfter;
    // "unit index: option" of every dropped option, in order.
    std::vector<std::string> dropped;
    // Warnings can outnumber dropped options: a group removed from the roster gives a warning but
    // no dropped entry, as AnExtensionTakenAwayRemovesItsGroups expects (dropped empty, one
    // warning).
    std::size_t warnings;
};

// googletest prints a failing parameter with PrintTo, so only the case name is shown instead of
// the bytes of the struct and its std::function.
void PrintTo(const RebuildCase& rebuildCase, std::ostream* out)
{
    *out << rebuildCase.name;
}

const RebuildCase kCases[] = {
    {"AnotherExtensionKeepsEveryChoice",
     {kNight},
     {"Standard"},
     [](Roster& roster) {
         AddGroup(roster, "Vanguard Lance");
         Choose(roster, 0, 0, "Rivet Gun");
         Choose(roster, 0, -1, "Hold the Line");
     },
     {kNight, kPrototypes},
     {"Standard"},
     {"Vanguard Lance"},
     {},
     0},
    {"AnExtensionTakenAwayDropsItsOptions",
     {kNight},
     {"Standard"},
     [](Roster& roster) {
         AddGroup(roster, "Vanguard Lance");
         // Both options sit on unit 2, but only the first comes with the Night extension, so
         // taking that extension away drops "2: Night Optics" and keeps the Rivet Gun.
         Choose(roster, 0, 2, "Night Optics");
         Choose(roster, 0, 2, "Rivet Gun");
     },
     {},
     {"Standard"},
     {"Vanguard Lance"},
     {"2: Night Optics"},
     1},
    {"AnExtensionTakenAwayRemovesItsGroups",
     {kPrototypes},
     {"Standard"},
     [](Roster& roster) {
         // The walker comes with Foundry Prototypes, so removing that extension removes the whole
         // group while the Vanguard Lance stays.
         AddGroup(roster, "Prototype Smelter Walker");
         AddGroup(roster, "Vanguard Lance");
     },
     {},
     {"Standard"},
     {"Vanguard Lance"},
     {},
     1},
    {"ATagThatForbidsAGroupRemovesIt",
     {},
     {"Standard"},
     [](Roster& roster) {
         // Switching the tag from Standard to Siege removes the Gantry Recon Pair and keeps the
         // Brakk Siege Lance.
         AddGroup(roster, "Gantry Recon Pair");
         AddGroup(roster, "Brakk Siege Lance");
     },
     {},
     {"Siege"},
     {"Brakk Siege Lance"},
     {},
     1},
    {"AnExtensionTakenAwayDropsItsOptionGroups",
     {kPrototypes},
     {"Standard"},
     [](Roster& roster) {
         AddGroup(roster, "Cindermaul Breakers");
         Choose(roster, 0, 0, "Prototype Anvil Rockets");
     },
     {},
     {"Standard"},
     {"Cindermaul Breakers"},
     {"0: Prototype Anvil Rockets"},
     1},
};

class RosterRebuildCase : public testing::TestWithParam<RebuildCase> {};

TEST_P(RosterRebuildCase, KeepsWhatTheNewFieldGuideAllows)
{
    const RebuildCase& c = GetParam();
    // The second argument is the roster's PL, read back as setup.pl in the set-up tests.
    Roster roster = BundledRoster("AC-FH", 2, c.extensionsBefore, c.tagsBefore);
    c.setUp(roster);
    // Stops here when a Choose inside setUp failed, because its ASSERT only left the helper.
    if (testing::Test::HasFatalFailure())
        return;

    const RosterRebuild::Result result = RebuildWith(roster, c.extensionsAfter, c.tagsAfter);

    EXPECT_EQ(GroupNames(roster), c.groupsAfter);
    std::vector<std::string> dropped;
    for (const DroppedOption& option : result.dropped)
        dropped.push_back(std::to_string(option.unitIndex) + ": " + option.optionName);
    EXPECT_EQ(dropped, c.dropped);
    EXPECT_EQ(result.warnings.size(), c.warnings);
    EXPECT_EQ(roster.extensions, c.extensionsAfter);
    EXPECT_EQ(roster.tags, c.tagsAfter);
    // Equal sizes together with each id found once means the id index holds exactly the roster's
    // groups after the rebuild, with no stale entries.
    EXPECT_EQ(roster.groupsById.size(), roster.combatGroups.size());
    for (const CombatGroup& group : roster.combatGroups)
        EXPECT_EQ(roster.groupsById.count(group.id), 1u);
}

INSTANTIATE_TEST_SUITE_P(BundledData, RosterRebuildCase, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<RebuildCase>& info) {
                             // The case name becomes the test name suffix, so it must be letters
                             // and digits only, as every name in kCases is.
                             return std::string(info.param.name);
                         });

// Adding an extension must change nothing already in the roster: id, custom names, unit number,
// collapsed, veteran and army command flags, chosen options and total TV.
TEST(RosterRebuild, KeepsIdsNamesNumbersSwitchesAndChoices)
{
    Roster roster = BundledRoster("AC-FH", 2, {kNight}, {"Standard"});
    const std::string lance = AddGroup(roster, "Vanguard Lance");
    RosterEdits edits(roster);
    edits.RenameGroup(lance, "First Lance");
    edits.RenameUnit(lance, 1, "Ash");
    edits.SetUnitNumber(lance, 1, "41");
    edits.SetCollapsed(lance, true);
    edits.SetVeteran(lance, true);
    edits.SetArmyCommand(lance, true);
    Choose(roster, 0, 1, "Iron Nerve");
    Choose(roster, 0, 1, "Rivet Gun");
    // Recorded before the rebuild, so an equal total afterwards shows that the kept options still
    // cost the same under the new guide.
    const int tvBefore = roster.GetTotalTV();

    const RosterRebuild::Result result = RebuildWith(roster, {kNight, kPrototypes}, {"Standard"});

    EXPECT_TRUE(result.dropped.empty());
    ASSERT_EQ(roster.combatGroups.size(), 1u);
    const CombatGroup& group = roster.combatGroups[0];
    EXPECT_EQ(group.id, lance);
    EXPECT_EQ(group.GetName(), "First Lance");
    EXPECT_TRUE(group.collapsed);
    EXPECT_TRUE(group.veteran);
    EXPECT_TRUE(group.armyCommandGroup);
    EXPECT_EQ(group.units[1].customName, "Ash");
    EXPECT_EQ(group.units[1].number, "41");
    EXPECT_TRUE(group.units[1].HasOption("Iron Nerve"));
    EXPECT_TRUE(group.units[1].HasOption("Rivet Gun"));
    EXPECT_EQ(roster.GetTotalTV(), tvBefore);
    // The roster now carries the rebuilt guide, which offers the Foundry Prototypes group.
    EXPECT_NE(roster.fieldGuide.FindGroupDef("Prototype Smelter Walker", ""), nullptr);
}

TEST(RosterRebuild, TellsTheDroppedOptionsInWords)
{
    Roster roster = BundledRoster("AC-FH", 2, {kNight}, {"Standard"});
    AddGroup(roster, "Vanguard Lance");
    Choose(roster, 0, 2, "Night Optics");

    const RosterRebuild::Result result = RebuildWith(roster, {}, {"Standard"});

    ASSERT_EQ(result.warnings.size(), 1u);
    // A unit option is named with the unit's own name ("Vanguard Mk2") and then the group's name.
    EXPECT_EQ(result.warnings[0],
              "Option \"Night Optics\" of unit \"Vanguard Mk2\" of combat group \"Vanguard "
              "Lance\" is not allowed any more; dropped.");
}

} // namespace
