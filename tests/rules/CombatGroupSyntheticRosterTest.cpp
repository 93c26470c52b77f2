#include "bench/SyntheticRoster.h"

#include <gtest/gtest.h>

namespace {

// The benchmarks time the rules on this roster; it is only a fair measure while every chosen option
// survives the rebuild and does its work.
TEST(CombatGroupSyntheticRosterTest, EveryChosenOptionSurvivesAndActs)
{
    SyntheticRoster built = MakeSyntheticRoster(40);
    ASSERT_EQ(built.droppedOptions, 0);
    ASSERT_EQ(built.roster.combatGroups.size(), 40u);

    for (CombatGroup& group : built.roster.combatGroups) {
        group.Refresh(&built.roster);
    }
    const CombatGroup& group = built.roster.combatGroups[17];
    ASSERT_EQ(group.units.size(), 8u);
    EXPECT_EQ(group.groupOptions.size(), 2u);
    const Unit& unit = group.units[5];
    EXPECT_EQ(unit.options.size(), 3u);
    EXPECT_EQ(unit.skills.at("att"), 4);
    EXPECT_EQ(unit.skills.at("ew"), 3);
    EXPECT_EQ(unit.skills.at("def"), 5);
    EXPECT_EQ(unit.datacard.GetStat("armor"), "5");
    ASSERT_EQ(unit.datacard.weapons.size(), 3u);
    EXPECT_EQ(unit.datacard.weapons[1].code, "RP");
    EXPECT_EQ(group.GetTV(), 120 + 2 * 5 + 8 * 3 * 5);
}

} // namespace
