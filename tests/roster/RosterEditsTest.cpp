/*
 * Exercises RosterEdits on a roster built from the bundled data, checking each Result field an
 * edit reports: ok, tickTaken, groupListChanged, fieldGuideChanged, newGroupId, changedGroups,
 * dropped and warnings. Every test builds its own EditsRoster with three groups, so no case sees
 * another's edits. A table of edit cases and a table of drop cases run through parameterised
 * tests. The plain tests that follow check what the roster holds after a sequence of edits, such
 * as group order, unit ids, stored names and the group-by-id map.
 */
#include "roster/RosterEdits.h"

#include "BundledRoster.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

// The roster edits on a roster of the bundled data set: a Foundry Host at PL 2 with a Vanguard Lance, a
// Kiln Tractor Train and a Foundry Command Lance, added through the edits themselves.

namespace {

// Fixture holding the roster and the edits bound to it; roster is declared first, so it is
// constructed before edits takes it. The three group ids come from AddGroup's newGroupId, and
// every later edit addresses a group by them.
struct EditsRoster {
    Roster roster = BundledRoster("AC-FH", 2);
    RosterEdits edits{roster};
    std::string vanguard;
    std::string kiln;
    std::string command;

    EditsRoster()
    {
        vanguard = edits.AddGroup(BundledGroupDef(roster, "Vanguard Lance")).newGroupId;
        kiln = edits.AddGroup(BundledGroupDef(roster, "Kiln Tractor Train")).newGroupId;
        command = edits.AddGroup(BundledGroupDef(roster, "Foundry Command Lance")).newGroupId;
    }

    // Searches the vector by id on every call, so callers get the group as it stands after the
    // latest rebuild; an unknown id records a test failure and returns a shared default group
    // instead of crashing.
    CombatGroup& Group(const std::string& groupId)
    {
        for (CombatGroup& group : roster.combatGroups) {
            if (group.id == groupId)
                return group;
        }
        ADD_FAILURE() << "no group " << groupId;
        static CombatGroup none;
        return none;
    }

    // Resolves the option by name within the group and passes on its index; unitIndex -1 addresses
    // the group's own options, as the group-option cases use. A name the group lacks fails the
    // EXPECT, and the negative index still reaches SetOptionChosen, which refuses negative
    // indices.
    RosterEdits::Result Choose(const std::string& groupId, int unitIndex, const std::string& option,
                               bool chosen = true)
    {
        const int optionIndex = OptionIndex(Group(groupId), option);
        EXPECT_GE(optionIndex, 0) << option;
        return edits.SetOptionChosen(groupId, unitIndex, optionIndex, chosen);
    }

    std::vector<std::string> Order() const
    {
        std::vector<std::string> ids;
        for (const CombatGroup& group : roster.combatGroups)
            ids.push_back(group.id);
        return ids;
    }

    // Keys of groupsById, compared as a set against Order() to check that the map and the vector
    // hold the same groups.
    std::set<std::string> MapKeys() const
    {
        std::set<std::string> keys;
        for (const auto& [id, group] : roster.groupsById)
            keys.insert(id);
        return keys;
    }
};

// One row of the table: the edit to run on a fresh fixture and the Result it must report; newGroup
// stands for a non-empty newGroupId, and changedGroups for the size of changedGroups.
struct EditCase {
    const char* name;
    std::function<RosterEdits::Result(EditsRoster&)> edit;
    bool ok;
    bool tickTaken;
    bool groupListChanged;
    bool fieldGuideChanged;
    bool newGroup;
    std::size_t changedGroups;
};

// Reading the rows: ok false means the edit is refused, while ok true with no tick and no changed
// groups means it was accepted but altered nothing, as when the rules refuse an option or a value
// is set to what it already is. Edits that touch the whole roster (RejudgeAll, SetTVLimit and
// SetPL) report all three groups; moving one group reports the two that swap places.
const EditCase kEditCases[] = {
    {"ChoosingAnAvailableUnitOptionTakesTheTick",
     [](EditsRoster& r) { return r.Choose(r.vanguard, 0, "Rivet Gun"); }, true, true, false, false, false, 1},
    {"ChoosingAnOptionTheRulesRefuseTakesNoTick",
     [](EditsRoster& r) { return r.Choose(r.vanguard, 0, "Foundry Autocannon Refit"); }, true, false, false,
     false, false, 0},
    {"ChoosingAGroupOptionTakesTheTick",
     [](EditsRoster& r) { return r.Choose(r.vanguard, -1, "Hold the Line"); }, true, true, false, false,
     false, 1},
    {"ClearingAnOptionNotChosenChangesNothing",
     [](EditsRoster& r) { return r.Choose(r.vanguard, 0, "Rivet Gun", false); }, true, false, false, false,
     false, 0},
    {"AnOptionThatRetypesADefinitionChangesTheFieldGuide",
     [](EditsRoster& r) { return r.Choose(r.command, -1, "Foundry Logistics Doctrine"); }, true, true, false,
     true, false, 1},
    {"AnUnknownGroupIsRefused",
     [](EditsRoster& r) { return r.edits.SetOptionChosen("no such id", -1, 0, true); }, false, false, false,
     false, false, 0},
    {"AUnitIndexPastTheUnitsIsRefused",
     [](EditsRoster& r) { return r.edits.SetOptionChosen(r.vanguard, 3, 0, true); }, false, false, false,
     false, false, 0},
    {"AnOptionIndexPastTheOptionsIsRefused",
     [](EditsRoster& r) { return r.edits.SetOptionChosen(r.vanguard, 0, 1000, true); }, false, false, false,
     false, false, 0},
    {"ANegativeOptionIndexIsRefused",
     [](EditsRoster& r) { return r.edits.SetOptionChosen(r.vanguard, 0, -1, true); }, false, false, false,
     false, false, 0},
    {"SettingVeteranRebuildsTheGroup", [](EditsRoster& r) { return r.edits.SetVeteran(r.vanguard, true); },
     true, false, false, false, false, 1},
    {"SettingArmyCommandRebuildsTheGroup",
     [](EditsRoster& r) { return r.edits.SetArmyCommand(r.kiln, true); }, true, false, false, false, false,
     1},
    {"SettingVeteranAsItStandsChangesNothing",
     [](EditsRoster& r) { return r.edits.SetVeteran(r.vanguard, false); }, true, false, false, false, false,
     0},
    {"ArmyCommandTheDefinitionRefusesChangesNothing",
     [](EditsRoster& r) {
         // The battery is added inside the edit, so it exists only in this case; its definition
         // refuses army command, so the request is accepted with nothing changed.
         const std::string battery =
             r.edits.AddGroup(BundledGroupDef(r.roster, "Slagline Battery")).newGroupId;
         return r.edits.SetArmyCommand(battery, true);
     },
     true, false, false, false, false, 0},
    {"VeteranOfAnUnknownGroupIsRefused", [](EditsRoster& r) { return r.edits.SetVeteran("x", true); }, false,
     false, false, false, false, 0},
    {"AddingAGroupChangesTheList",
     [](EditsRoster& r) { return r.edits.AddGroup(BundledGroupDef(r.roster, "Forge Guard")); }, true, false,
     true, false, true, 1},
    {"RemovingAGroupChangesTheList", [](EditsRoster& r) { return r.edits.RemoveGroup(r.kiln); }, true, false,
     true, false, false, 1},
    {"RemovingAnUnknownGroupIsRefused", [](EditsRoster& r) { return r.edits.RemoveGroup("x"); }, false, false,
     false, false, false, 0},
    {"DuplicatingAGroupChangesTheList", [](EditsRoster& r) { return r.edits.DuplicateGroup(r.kiln); }, true,
     false, true, false, true, 1},
    {"DuplicatingAnUnknownGroupIsRefused", [](EditsRoster& r) { return r.edits.DuplicateGroup("x"); }, false,
     false, false, false, false, 0},
    {"MovingAGroupDownChangesTheList", [](EditsRoster& r) { return r.edits.MoveGroup(r.vanguard, 1); }, true,
     false, true, false, false, 2},
    {"MovingTheFirstGroupUpMovesNothing", [](EditsRoster& r) { return r.edits.MoveGroup(r.vanguard, -1); },
     true, false, false, false, false, 0},
    {"MovingTheLastGroupDownMovesNothing", [](EditsRoster& r) { return r.edits.MoveGroup(r.command, 1); },
     true, false, false, false, false, 0},
    {"MovingAnUnknownGroupIsRefused", [](EditsRoster& r) { return r.edits.MoveGroup("x", 1); }, false, false,
     false, false, false, 0},
    {"RejudgingRebuildsEveryGroup", [](EditsRoster& r) { return r.edits.RejudgeAll(); }, true, false, false,
     false, false, 3},
    {"TheTVLimitRejudgesEveryGroup", [](EditsRoster& r) { return r.edits.SetTVLimit(1000); }, true, false,
     false, false, false, 3},
    {"ThePLRejudgesEveryGroup", [](EditsRoster& r) { return r.edits.SetPL(3); }, true, false, false, false,
     false, 3},
    {"TheTVLimitItHasChangesNothing", [](EditsRoster& r) { return r.edits.SetTVLimit(750); }, true, false,
     false, false, false, 0},
    {"ThePLItHasChangesNothing", [](EditsRoster& r) { return r.edits.SetPL(2); }, true, false, false, false,
     false, 0},
    {"RenamingAGroupChangesIt", [](EditsRoster& r) { return r.edits.RenameGroup(r.kiln, "Train"); }, true,
     false, false, false, false, 1},
    {"RenamingAGroupToItsNameChangesNothing",
     [](EditsRoster& r) {
         // The first rename gives the group that name, so the second call, whose Result is
         // returned, finds nothing to change.
         r.edits.RenameGroup(r.kiln, "Train");
         return r.edits.RenameGroup(r.kiln, "Train");
     },
     true, false, false, false, false, 0},
    {"RenamingAUnitChangesItsGroup", [](EditsRoster& r) { return r.edits.RenameUnit(r.kiln, 2, "Digger"); },
     true, false, false, false, false, 1},
    {"RenamingAUnitPastTheUnitsIsRefused", [](EditsRoster& r) { return r.edits.RenameUnit(r.kiln, 3, "x"); },
     false, false, false, false, false, 0},
    {"NumberingAUnitChangesItsGroup", [](EditsRoster& r) { return r.edits.SetUnitNumber(r.kiln, 0, "7"); },
     true, false, false, false, false, 1},
    {"NumberingAUnitWithItsNumberChangesNothing",
     [](EditsRoster& r) {
         // Same pattern: only the second call's Result is checked, after the number is already 7.
         r.edits.SetUnitNumber(r.kiln, 0, "7");
         return r.edits.SetUnitNumber(r.kiln, 0, "7");
     },
     true, false, false, false, false, 0},
    {"NumberingANegativeUnitIndexIsRefused",
     [](EditsRoster& r) { return r.edits.SetUnitNumber(r.kiln, -1, "7"); }, false, false, false, false, false,
     0},
    {"CollapsingAGroupChangesIt", [](EditsRoster& r) { return r.edits.SetCollapsed(r.kiln, true); }, true,
     false, false, false, false, 1},
};

// googletest calls this overload when printing a parameter, so failure messages show the case name
// instead of raw bytes.
void PrintTo(const EditCase& editCase, std::ostream* out)
{
    *out << editCase.name;
}

class RosterEdit : public testing::TestWithParam<EditCase> {};

TEST_P(RosterEdit, SaysWhatChanged)
{
    EditsRoster r;
    const RosterEdits::Result result = GetParam().edit(r);
    EXPECT_EQ(result.ok, GetParam().ok);
    EXPECT_EQ(result.tickTaken, GetParam().tickTaken);
    EXPECT_EQ(result.groupListChanged, GetParam().groupListChanged);
    EXPECT_EQ(result.fieldGuideChanged, GetParam().fieldGuideChanged);
    EXPECT_EQ(!result.newGroupId.empty(), GetParam().newGroup);
    EXPECT_EQ(result.changedGroups.size(), GetParam().changedGroups);
    // Every row expects no dropped options; reports of dropped options are covered by the drop
    // cases below.
    EXPECT_TRUE(result.dropped.empty());
    // Whatever the edit, the map of groups by id holds exactly the groups of the roster.
    const std::vector<std::string> order = r.Order();
    EXPECT_EQ(r.MapKeys(), std::set<std::string>(order.begin(), order.end()));
}

// The generator turns each row's name into the test name, so the names must be unique and valid
// identifiers.
INSTANTIATE_TEST_SUITE_P(BundledData, RosterEdit, testing::ValuesIn(kEditCases),
                         [](const testing::TestParamInfo<EditCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(RosterEdits, ARefusedEditLeavesTheRosterAsItWas)
{
    EditsRoster r;
    // A full copy taken before the refused edits, to compare total TV and per-group unit ids
    // afterwards.
    const Roster before = r.roster;
    EXPECT_FALSE(r.edits.SetOptionChosen(r.vanguard, 5, 0, true).ok);
    EXPECT_FALSE(r.edits.RemoveGroup("x").ok);
    EXPECT_FALSE(r.edits.RenameUnit(r.vanguard, -1, "x").ok);
    EXPECT_EQ(r.Order(), std::vector<std::string>({r.vanguard, r.kiln, r.command}));
    EXPECT_EQ(r.roster.GetTotalTV(), before.GetTotalTV());
    for (std::size_t index = 0; index < before.combatGroups.size(); ++index) {
        EXPECT_EQ(r.roster.combatGroups[index].units.size(), before.combatGroups[index].units.size());
        // Unit ids change on any rebuild, so an unchanged first unit id shows that no group was
        // rebuilt by the refused edits.
        EXPECT_EQ(r.roster.combatGroups[index].units[0].id, before.combatGroups[index].units[0].id);
    }
}

// The rebuild makes the units anew with new ids: the unit is addressed by its place, before and after.
TEST(RosterEdits, AChosenOptionStaysWithTheUnitAtItsPlaceAndCanBeCleared)
{
    EditsRoster r;
    // The TV and the unit id are read before the choice, since the rebuild replaces the units.
    const int tvBefore = r.Group(r.vanguard).GetTV();
    const std::string unitIdBefore = r.Group(r.vanguard).units[1].id;

    ASSERT_TRUE(r.Choose(r.vanguard, 1, "Rivet Gun").tickTaken);
    EXPECT_NE(r.Group(r.vanguard).units[1].id, unitIdBefore);
    EXPECT_TRUE(r.Group(r.vanguard).units[1].HasOption("Rivet Gun"));
    EXPECT_FALSE(r.Group(r.vanguard).units[0].HasOption("Rivet Gun"));
    EXPECT_GT(r.Group(r.vanguard).GetTV(), tvBefore);

    // Clearing is addressed by the same place, unit 1, though that unit now has a new id; it is ok
    // without taking a tick, and the group TV returns to its starting value.
    const RosterEdits::Result cleared = r.Choose(r.vanguard, 1, "Rivet Gun", false);
    EXPECT_TRUE(cleared.ok);
    EXPECT_FALSE(cleared.tickTaken);
    EXPECT_TRUE(cleared.dropped.empty());
    EXPECT_FALSE(r.Group(r.vanguard).units[1].HasOption("Rivet Gun"));
    EXPECT_EQ(r.Group(r.vanguard).GetTV(), tvBefore);
}

TEST(RosterEdits, ChoosingAnOptionAlreadyChosenKeepsOneChoice)
{
    EditsRoster r;
    r.Choose(r.vanguard, -1, "Hold the Line");
    // A second choice of the same group option still reports the tick taken, yet the group holds
    // one entry, not two.
    EXPECT_TRUE(r.Choose(r.vanguard, -1, "Hold the Line").tickTaken);
    EXPECT_EQ(r.Group(r.vanguard).groupOptions.size(), 1u);
}

TEST(RosterEdits, TheFieldGuideFlagStaysSetForTheDefinitionBrowser)
{
    EditsRoster r;
    // Choosing this option on the command group sets the field guide's definitionsChanged flag,
    // after which the Kiln Tractor Train definition reads as Core.
    ASSERT_TRUE(r.Choose(r.command, -1, "Foundry Logistics Doctrine").fieldGuideChanged);
    EXPECT_TRUE(r.roster.fieldGuide.definitionsChanged);
    EXPECT_EQ(r.roster.fieldGuide.FindGroupDef("Kiln Tractor Train", "")->type, "Core");
    // A later edit that changes no definition says so, though the flag is still set from before; so does
    // one of the group that holds the option, whose rebuild gives the definition the type it has.
    EXPECT_FALSE(r.Choose(r.vanguard, 0, "Rivet Gun").fieldGuideChanged);
    EXPECT_TRUE(r.roster.fieldGuide.definitionsChanged);
    const RosterEdits::Result mast = r.Choose(r.command, 0, "Command Relay Mast");
    EXPECT_TRUE(mast.tickTaken);
    EXPECT_FALSE(mast.fieldGuideChanged);
}

// One row: setUp chooses an option, edit then makes it invalid, and the last three fields say
// where the dropped option was and what it was called; unitIndex -1 stands for a group option.
struct DropCase {
    const char* name;
    std::function<void(EditsRoster&)> setUp;
    std::function<RosterEdits::Result(EditsRoster&)> edit;
    // Group by its member name in EditsRoster: "vanguard", "kiln" or "command".
    const char* group;
    int unitIndex;
    const char* option;
};

// In each row, setUp first makes the option valid by taking the tick under a condition the edit
// then undoes: a unit still present, veteran status, or PL 3.
const DropCase kDropCases[] = {
    {"AGroupOptionThatRemovesTheUnitDropsItsOption",
     [](EditsRoster& r) { ASSERT_TRUE(r.Choose(r.kiln, 2, "Tow a Field Piece").tickTaken); },
     [](EditsRoster& r) { return r.Choose(r.kiln, -1, "Detach Pioneers"); }, "kiln", 2, "Tow a Field Piece"},
    {"ClearingVeteranDropsAVeteranOption",
     [](EditsRoster& r) {
         r.edits.SetVeteran(r.vanguard, true);
         ASSERT_TRUE(r.Choose(r.vanguard, 1, "Iron Nerve").tickTaken);
     },
     [](EditsRoster& r) { return r.edits.SetVeteran(r.vanguard, false); }, "vanguard", 1, "Iron Nerve"},
    {"ALowerPLDropsAGroupOptionThatNeedsAHigherOne",
     [](EditsRoster& r) {
         r.edits.SetPL(3);
         ASSERT_TRUE(r.Choose(r.command, -1, "Heavy Support Call").tickTaken);
     },
     [](EditsRoster& r) { return r.edits.SetPL(2); }, "command", -1, "Heavy Support Call"},
};

// Lists every dropped option, one per line, for the failure message when the count is not one.
std::string Described(const std::vector<RosterEdits::DroppedOption>& dropped)
{
    std::string text;
    for (const RosterEdits::DroppedOption& option : dropped)
        text += option.groupId + " " + std::to_string(option.unitIndex) + " " + option.optionName + "\n";
    return text;
}

void PrintTo(const DropCase& dropCase, std::ostream* out)
{
    *out << dropCase.name;
}

class DroppedOption : public testing::TestWithParam<DropCase> {};

TEST_P(DroppedOption, IsReported)
{
    EditsRoster r;
    GetParam().setUp(r);
    // An ASSERT inside the setUp lambda only returns from the lambda, so the test checks for a
    // fatal failure itself and stops before running the edit on an unprepared roster.
    if (testing::Test::HasFatalFailure())
        return;
    const std::string groupName = GetParam().group;
    // The table is built before any fixture exists, so it names the group, and the id is looked up
    // here from the fixture.
    const std::string groupId = groupName == "vanguard" ? r.vanguard
                                : groupName == "kiln"   ? r.kiln
                                                        : r.command;

    const RosterEdits::Result result = GetParam().edit(r);

    ASSERT_TRUE(result.ok);
    ASSERT_EQ(result.dropped.size(), 1u) << Described(result.dropped);
    EXPECT_EQ(result.dropped[0].groupId, groupId);
    EXPECT_EQ(result.dropped[0].unitIndex, GetParam().unitIndex);
    EXPECT_EQ(result.dropped[0].optionName, GetParam().option);
    // The player is told in the one sentence the library makes of it.
    EXPECT_EQ(result.warnings, std::vector<std::string>{result.dropped[0].Describe(r.Group(groupId))});
}

INSTANTIATE_TEST_SUITE_P(BundledData, DroppedOption, testing::ValuesIn(kDropCases),
                         [](const testing::TestParamInfo<DropCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(RosterEdits, DuplicateHasFreshGroupAndUnitIdsAndTheSameContents)
{
    EditsRoster r;
    r.Choose(r.kiln, 0, "Armoured Cab");
    r.edits.RenameGroup(r.kiln, "Train");
    // A copy, not a reference, so the comparisons below see the original as it was before
    // duplication.
    const CombatGroup original = r.Group(r.kiln);

    const RosterEdits::Result result = r.edits.DuplicateGroup(r.kiln);

    ASSERT_TRUE(result.ok);
    EXPECT_EQ(r.Order(), std::vector<std::string>({r.vanguard, r.kiln, r.command, result.newGroupId}));
    const CombatGroup& copy = r.roster.combatGroups.back();
    EXPECT_NE(copy.id, original.id);
    EXPECT_EQ(copy.GetName(), "Train");
    EXPECT_EQ(copy.GetTV(), original.GetTV());
    ASSERT_EQ(copy.units.size(), original.units.size());
    std::set<std::string> unitIds;
    for (const CombatGroup& group : r.roster.combatGroups) {
        for (const Unit& unit : group.units)
            unitIds.insert(unit.id);
    }
    // The sum follows the group order (vanguard, kiln, command, then the copy of kiln), 13 units
    // in all; a copy reusing kiln's unit ids would leave only 10 distinct ids.
    EXPECT_EQ(unitIds.size(), 3u + 3u + 4u + 3u) << "every unit of the roster has an id of its own";
    EXPECT_TRUE(copy.units[0].HasOption("Armoured Cab"));
    EXPECT_EQ(r.Group(r.kiln).units[0].id, original.units[0].id) << "the original keeps its ids";
    ASSERT_EQ(r.roster.groupsById.count(copy.id), 1u);
    EXPECT_EQ(r.roster.groupsById.at(copy.id).units[0].id, copy.units[0].id);
}

// Trace: from [vanguard, kiln, command], duplicating vanguard appends the copy, giving [vanguard,
// kiln, command, copy]. Removing vanguard gives [kiln, command, copy], moving the copy up gives
// [kiln, copy, command], and adding appends Forge Guard last.
TEST(RosterEdits, GroupsByIdFollowsAddRemoveAndDuplicate)
{
    EditsRoster r;
    const std::string copy = r.edits.DuplicateGroup(r.vanguard).newGroupId;
    r.edits.RemoveGroup(r.vanguard);
    r.edits.MoveGroup(copy, -1);
    const std::string added = r.edits.AddGroup(BundledGroupDef(r.roster, "Forge Guard")).newGroupId;
    EXPECT_EQ(r.Order(), std::vector<std::string>({r.kiln, copy, r.command, added}));
    EXPECT_EQ(r.MapKeys(), std::set<std::string>({r.kiln, copy, r.command, added}));
}

// Trace from [vanguard, kiln, command]: command moves up and swaps with kiln, then vanguard moves
// down and swaps with command; a step of 2 is refused.
TEST(RosterEdits, MovingSwapsWithTheNeighbourOnly)
{
    EditsRoster r;
    EXPECT_TRUE(r.edits.MoveGroup(r.command, -1).groupListChanged);
    EXPECT_EQ(r.Order(), std::vector<std::string>({r.vanguard, r.command, r.kiln}));
    EXPECT_TRUE(r.edits.MoveGroup(r.vanguard, 1).groupListChanged);
    EXPECT_EQ(r.Order(), std::vector<std::string>({r.command, r.vanguard, r.kiln}));
    EXPECT_FALSE(r.edits.MoveGroup(r.vanguard, 2).ok) << "one place at a time";
}

TEST(RosterEdits, NamesAndNumbersSurviveARebuild)
{
    EditsRoster r;
    r.edits.RenameUnit(r.kiln, 1, "Old Smoky");
    r.edits.SetUnitNumber(r.kiln, 1, "12");
    r.edits.SetCollapsed(r.kiln, true);
    // The option choice rebuilds kiln, so the unit name, number and collapsed flag set earlier
    // must be carried across it; the unit is read after that rebuild.
    r.Choose(r.kiln, 0, "Armoured Cab");
    const Unit& unit = r.Group(r.kiln).units[1];
    EXPECT_EQ(unit.customName, "Old Smoky");
    EXPECT_EQ(unit.number, "12");
    EXPECT_TRUE(r.Group(r.kiln).collapsed);
}

TEST(RosterEdits, TheRostersOwnValuesAreStored)
{
    EditsRoster r;
    // SetTVLimit and SetPL rejudge every group, so the test also checks that the total TV stays at
    // this starting value.
    const int tvBefore = r.roster.GetTotalTV();
    r.edits.SetTVLimit(1250);
    r.edits.SetPL(4);
    EXPECT_TRUE(r.edits.SetRosterName("Ash and Iron").ok);
    EXPECT_TRUE(r.edits.SetDescription("Two lances.").ok);
    EXPECT_EQ(r.roster.GetTVLimit(), 1250);
    EXPECT_EQ(r.roster.pl, 4);
    EXPECT_EQ(r.roster.name, "Ash and Iron");
    EXPECT_EQ(r.roster.description, "Two lances.");
    EXPECT_EQ(r.roster.GetTotalTV(), tvBefore) << "the groups stay as they are";
    EXPECT_EQ(r.roster.combatGroups.size(), 3u);
}

TEST(RosterEdits, ArmyCommandNeedsADefinitionThatAllowsIt)
{
    Roster roster = BundledRoster("AC-FH", 2);
    RosterEdits edits(roster);
    // This is the first group added, so it sits at index 0 below; its definition refuses army
    // command, so the call is ok but leaves the flag clear.
    const std::string battery = edits.AddGroup(BundledGroupDef(roster, "Slagline Battery")).newGroupId;
    EXPECT_TRUE(edits.SetArmyCommand(battery, true).ok);
    EXPECT_FALSE(roster.combatGroups[0].armyCommandGroup);
    const std::string lance = edits.AddGroup(BundledGroupDef(roster, "Vanguard Lance")).newGroupId;
    edits.SetArmyCommand(lance, true);
    EXPECT_TRUE(roster.combatGroups[1].armyCommandGroup);
}

} // namespace
