#include "rules/RosterOptionCounts.h"

#include "OptionTestWorld.h"
#include "roster/RosterEdits.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <utility>

namespace {

// Three groups of the "Strike" definition, and a "Rockets" option of the family "heavy" that may be taken
// once per 500 TV of the roster (twice at its 1000): a roster-wide limit, so judging it counts every group.
// "Flares" is of the same family.
struct CountsWorld : OptionWorld {
    Option rockets = MakeOption("Rockets");
    Option flares = MakeOption("Flares");

    CountsWorld()
    {
        rockets.groupLimits->id = "heavy";
        rockets.groupLimits->maxCount = 1;
        rockets.groupLimits->maxPerTV = 500;
        flares.groupLimits = rockets.groupLimits;
        for (int group = 0; group < 3; ++group) {
            AddGroup();
        }
        UnitOf(0, 1).options = {rockets};
        UnitOf(1, 0).options = {flares, rockets};
    }

    // What the counts of every group but the given one come to, counted afresh.
    RosterOptionCounts::Places Counted(const CombatGroup* except) const
    {
        RosterOptionCounts::Places sum;
        for (const CombatGroup& group : roster.combatGroups) {
            if (&group == except) {
                continue;
            }
            const RosterOptionCounts::Places places = RosterOptionCounts::InGroup(rockets, group);
            sum.byName += places.byName;
            sum.byGroupFamily += places.byGroupFamily;
            sum.byLocalFamily += places.byLocalFamily;
        }
        return sum;
    }
};

void ExpectCountsAsCounted(CountsWorld& world, const std::string& when)
{
    SCOPED_TRACE(when);
    const std::vector<const CombatGroup*> asking = {nullptr, &world.roster.combatGroups.front(),
                                                    &world.roster.combatGroups.back()};
    for (const CombatGroup* group : asking) {
        const RosterOptionCounts::Places kept =
            RosterOptionCounts::OtherGroups(world.roster, world.rockets, group);
        const RosterOptionCounts::Places counted = world.Counted(group);
        EXPECT_EQ(kept.byName, counted.byName);
        EXPECT_EQ(kept.byGroupFamily, counted.byGroupFamily);
        EXPECT_EQ(kept.byLocalFamily, counted.byLocalFamily);
    }
}

struct ChangeCase {
    const char* name;
    std::function<void(CountsWorld&)> change;
};

// Every way code may change what a roster's groups hold, none of which tells the counts.
const ChangeCase kChanges[] = {
    {"AnOptionAddedToAUnit", [](CountsWorld& w) { w.UnitOf(2, 2).options.push_back(w.rockets); }},
    {"AUnitsOptionsReplaced",
     [](CountsWorld& w) {
         w.UnitOf(1, 0).options = {w.rockets, w.rockets};
     }},
    {"AnOptionErased",
     [](CountsWorld& w) {
         ChosenOptionList& options = w.UnitOf(1, 0).options;
         options.erase(options.begin());
     }},
    {"AUnitsOptionsCleared", [](CountsWorld& w) { w.UnitOf(0, 1).options.clear(); }},
    {"AUnitsOptionsTakenAway", [](CountsWorld& w) { (void)w.UnitOf(0, 1).options.Take(); }},
    {"AGroupOptionAdded", [](CountsWorld& w) { w.Group(2).groupOptions.push_back(w.rockets); }},
    {"AUnitRemoved", [](CountsWorld& w) { w.Group(0).units.erase(w.Group(0).units.begin() + 1); }},
    {"AUnitAddedWithOptions",
     [](CountsWorld& w) {
         Unit unit = w.UnitOf(1, 0);
         w.Group(2).units.push_back(unit);
     }},
    {"AUnitsOptionsMovedToAnother",
     [](CountsWorld& w) { w.UnitOf(2, 0).options = std::move(w.UnitOf(0, 1).options); }},
    {"AGroupRemoved", [](CountsWorld& w) { w.roster.combatGroups.erase(w.roster.combatGroups.begin()); }},
    {"AGroupAppended", [](CountsWorld& w) { w.roster.combatGroups.push_back(w.Group(1)); }},
    {"TwoGroupsSwapped", [](CountsWorld& w) { std::swap(w.Group(0), w.Group(2)); }},
    {"AGroupOverwrittenByAnother", [](CountsWorld& w) { w.Group(2) = w.Group(1); }},
    {"AGroupRebuilt",
     [](CountsWorld& w) {
         w.Group(2).AddOption(w.rockets, &w.UnitOf(2, 1), &w.roster);
         w.Group(2).Refresh(&w.roster);
     }},
    {"TheRosterOverwritten",
     [](CountsWorld& w) {
         Roster other = w.roster;
         other.combatGroups[2].units[1].options = {w.flares};
         w.roster = other;
     }},
};

void PrintTo(const ChangeCase& change, std::ostream* out)
{
    *out << change.name;
}

class RosterOptionCountsChange : public testing::TestWithParam<ChangeCase> {};

TEST_P(RosterOptionCountsChange, KeptCountsFollowTheChange)
{
    CountsWorld world;
    ExpectCountsAsCounted(world, "before the change");
    GetParam().change(world);
    ExpectCountsAsCounted(world, "after the change");
}

INSTANTIATE_TEST_SUITE_P(Changes, RosterOptionCountsChange, testing::ValuesIn(kChanges),
                         [](const testing::TestParamInfo<ChangeCase>& info) { return info.param.name; });

// In a pass only rebuilt groups change, and each rebuild reports itself: a later group's rebuild judges
// against the earlier groups as rebuilt.
TEST(RosterOptionCountsPass, ARebuildInThePassIsSeenByTheNextGroup)
{
    CountsWorld world;
    world.UnitOf(0, 1).options.clear();
    world.UnitOf(1, 0).options.clear();
    world.UnitOf(2, 1).options = {world.rockets};
    const RosterOptionCounts pass(world.roster);
    ExpectCountsAsCounted(world, "as the pass opens");
    // Rebuilt with a "Rockets" of its own, the first group uses up the roster's second.
    world.UnitOf(0, 1).options.push_back(world.rockets);
    world.Group(0).Refresh(&world.roster);
    ASSERT_EQ(world.UnitOf(0, 1).options.size(), 1u);
    ExpectCountsAsCounted(world, "after the first group's rebuild");
    world.UnitOf(1, 1).options.push_back(world.rockets);
    world.Group(1).Refresh(&world.roster);
    EXPECT_TRUE(world.UnitOf(1, 1).options.empty()) << "the second group's Rockets is one too many";
    ExpectCountsAsCounted(world, "after the second group's rebuild");
}

// The counts belong to the roster object: a copy starts without any, and what is changed in the copy does
// not reach the original's.
TEST(RosterOptionCountsCopy, ACopyCountsItsOwnGroups)
{
    CountsWorld world;
    ExpectCountsAsCounted(world, "the original");
    Roster copy = world.roster;
    EXPECT_TRUE(copy.optionCounts.queries.empty());
    copy.combatGroups[0].units[1].options.clear();
    EXPECT_EQ(RosterOptionCounts::OtherGroups(copy, world.rockets, nullptr).byName, 1);
    EXPECT_EQ(RosterOptionCounts::OtherGroups(world.roster, world.rockets, nullptr).byName, 2);
}

// A tick through the edits: the roster's two "Rockets" are taken in the first two groups, so the third
// may not take one until a tick is cleared.
TEST(RosterOptionCountsEdits, ATickElsewhereChangesWhatAGroupMayTake)
{
    CountsWorld world;
    for (CombatGroup& group : world.roster.combatGroups) {
        group.units[0].options.clear();
        group.units[1].options.clear();
        group.availableOptions = {world.rockets};
    }
    RosterEdits edits(world.roster);
    const auto mayTake = [&world](int group) {
        CombatGroup& asked = world.Group(group);
        return world.rockets.CanApply(&asked.units[1], &asked, &world.roster);
    };
    ASSERT_TRUE(edits.SetOptionChosen(world.Group(0).id, 1, 0, true).tickTaken);
    EXPECT_TRUE(mayTake(2));
    ASSERT_TRUE(edits.SetOptionChosen(world.Group(1).id, 1, 0, true).tickTaken);
    EXPECT_FALSE(mayTake(2));
    EXPECT_FALSE(edits.SetOptionChosen(world.Group(2).id, 1, 0, true).tickTaken);
    ASSERT_TRUE(edits.SetOptionChosen(world.Group(0).id, 1, 0, false).ok);
    EXPECT_TRUE(mayTake(2));
    EXPECT_TRUE(edits.SetOptionChosen(world.Group(2).id, 1, 0, true).tickTaken);
}

} // namespace
