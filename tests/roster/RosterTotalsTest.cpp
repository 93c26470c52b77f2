/*
 * Tests how Roster derives its totals: the summed TV of its groups, support and command points
 * from the TV limit, PL and field guide, the army commander lookup, group counts per type and the
 * joined extension and tag texts. Table-driven cases feed parameterized suites, and each case
 * builds a fresh Roster. Groups are built from a GroupDef by the local MakeGroup helper, so each
 * group carries exactly the flags a case gives it.
 */
#include "model/Roster.h"

#include <climits>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A group of the given type text, built from a definition so that it carries exactly these flags.
CombatGroup MakeGroup(const std::string& type, std::map<std::string, bool> flags = {{"useVeteranSlot", true}})
{
    // The definition holds one unit flagged as leader, so the command tests find the commander in
    // it. The default flags put the group on the veteran slot, which the count cases rely on.
    GroupDef definition;
    definition.name = type + " group";
    definition.type = type;
    definition.flags = std::move(flags);
    Unit leader;
    leader.leader = true;
    definition.units = {leader};
    return CombatGroup(definition);
}

TEST(RosterTotalsTest, AnEmptyRosterTotalsNothing)
{
    Roster roster;
    // Set before anything is read, so the empty roster's command points already include the extra
    // points per PL.
    roster.fieldGuide.extraCpPerPl = 1;
    EXPECT_EQ(roster.GetTotalTV(), 0);
    for (int type = 0; type <= 6; ++type) {
        EXPECT_EQ(roster.CountGroups(type, false), 0) << "type " << type;
    }
    EXPECT_EQ(roster.GetArmyCommander(), nullptr);
    // A new roster gives 2 command points, and the one extra point per PL adds 1 * 2 more, so the
    // extra applies even with no groups.
    EXPECT_EQ(roster.GetCommandPoints(), 2 + 1 * 2);
}

TEST(RosterTotalsTest, ANewRosterHasThreeSupportAndTwoCommandPoints)
{
    const Roster roster;
    EXPECT_EQ(roster.GetSupportPoints(), 3);
    EXPECT_EQ(roster.GetCommandPoints(), 2);
}

// Support points: the whole blocks of 500 of the TV limit plus the PL. Command points: the started blocks
// of 500 plus the field guide's extra points per PL times the PL (no army commander here).
struct PointsCase {
    // Used as the test name, so it must be unique and contain only letters, digits or underscores.
    const char* name;
    int tvLimit;
    int pl;
    // The field guide's extra command points for each PL; it may be negative or zero.
    int extraCpPerPl;
    int support;
    int command;
};

// Worked cases: 1001 is 2 whole blocks plus PL 2, giving 4 support, and 3 started blocks, giving 3
// command. -750 truncates toward zero to -1 block, so support is 1, and its leftover 250 starts a
// block that lifts command to 0. -1000 leaves nothing over, so command stays at -2 and support is
// 0.
const PointsCase kPointsCases[] = {
    {"Limit0", 0, 2, 0, 2, 0},
    {"Limit499", 499, 2, 0, 2, 1},
    {"Limit500", 500, 2, 0, 3, 1},
    {"Limit750", 750, 2, 0, 3, 2},
    {"Limit1000", 1000, 2, 0, 4, 2},
    {"Limit1001", 1001, 2, 0, 4, 3},
    {"Limit499AtPl1", 499, 1, 0, 1, 1},
    {"Limit2000AtPl4", 2000, 4, 0, 8, 4},
    {"ExtraPerPlAtPl3", 750, 3, 2, 4, 2 + 6},
    {"NegativeExtraPerPl", 750, 2, -1, 3, 2 - 2},
    {"PlZero", 1250, 0, 5, 2, 3},
    {"NegativeLimitTruncates", -750, 2, 0, 1, 0},
    {"NegativeLimitWholeBlock", -1000, 2, 0, 0, -2},
};

class RosterPointsTest : public testing::TestWithParam<PointsCase> {};

TEST_P(RosterPointsTest, SupportCountsWholeBlocksCommandCountsStartedBlocks)
{
    Roster roster;
    // GetTVLimit must return the limit exactly as set, negative values included.
    roster.SetTVLimit(GetParam().tvLimit);
    roster.pl = GetParam().pl;
    roster.fieldGuide.extraCpPerPl = GetParam().extraCpPerPl;
    EXPECT_EQ(roster.GetTVLimit(), GetParam().tvLimit);
    EXPECT_EQ(roster.GetSupportPoints(), GetParam().support);
    EXPECT_EQ(roster.GetCommandPoints(), GetParam().command);
}

// The generator turns each case name into the test name.
INSTANTIATE_TEST_SUITE_P(Totals, RosterPointsTest, testing::ValuesIn(kPointsCases),
                         [](const testing::TestParamInfo<PointsCase>& info) { return info.param.name; });

TEST(RosterTotalsTest, CommandPointsAddTheCommandersLeadershipAndTheFieldGuidesExtra)
{
    Roster roster;
    roster.pl = 3;
    roster.fieldGuide.extraCpPerPl = 2;
    CombatGroup command = MakeGroup("Core");
    command.armyCommandGroup = true;
    command.units[0].skills["ld"] = 7;
    roster.AddCombatGroup(command);
    // 7 from the commander's ld skill, plus 2 started blocks from the new roster's TV limit, plus
    // 2 extra per PL at PL 3.
    EXPECT_EQ(roster.GetCommandPoints(), 7 + 2 + 6);

    // A commander without an ld entry adds nothing to the command points.
    roster.combatGroups[0].units[0].skills.erase("ld");
    EXPECT_EQ(roster.GetCommandPoints(), 2 + 6);
    // Reading the commander's leadership adds no entry to the skills.
    EXPECT_TRUE(roster.combatGroups[0].units[0].skills.empty());
}

TEST(RosterTotalsTest, TheCommanderIsTheFirstArmyCommandGroupsLeader)
{
    Roster roster;
    CombatGroup other = MakeGroup("Core");
    other.units[0].skills["ld"] = 9;
    roster.AddCombatGroup(other);

    CombatGroup command = MakeGroup("Core");
    command.armyCommandGroup = true;
    Unit trooper;
    trooper.skills["ld"] = 1;
    // The trooper goes first, so the leader moves to index 1: the commander is the group's leader,
    // not its first unit, and the trooper's ld of 1 is ignored.
    command.units.insert(command.units.begin(), trooper);
    command.units[1].skills["ld"] = 4;
    roster.AddCombatGroup(command);

    CombatGroup later = MakeGroup("Core");
    later.armyCommandGroup = true;
    later.units[0].skills["ld"] = 8;
    roster.AddCombatGroup(later);

    // The first group's ld of 9 is skipped because it is not an army command group, and the third
    // group is ignored because an earlier command group comes first.
    ASSERT_EQ(roster.GetArmyCommander(), &roster.combatGroups[1].units[1]);
    EXPECT_EQ(roster.GetCommandPoints(), 4 + 2);
}

TEST(RosterTotalsTest, OnlyTheFirstArmyCommandGroupGivesTheCommander)
{
    Roster roster;
    CombatGroup empty = MakeGroup("Core");
    empty.units.clear();
    empty.armyCommandGroup = true;
    CombatGroup second = MakeGroup("Core");
    second.armyCommandGroup = true;
    roster.AddCombatGroup(empty);
    roster.AddCombatGroup(second);
    // The first army command group has no units and so no leader. The search stops there and never
    // reaches the second group's leader.
    EXPECT_EQ(roster.GetArmyCommander(), nullptr);
}

TEST(RosterTotalsTest, TotalTVIsTheSumOfTheGroupsAndKeepsItsSign)
{
    Roster roster;
    CombatGroup first = MakeGroup("Core");
    first.currentDef.tv = 100;
    CombatGroup second = MakeGroup("Core");
    second.currentDef.tv = -250;
    roster.AddCombatGroup(first);
    EXPECT_EQ(roster.GetTotalTV(), 100);
    roster.AddCombatGroup(second);
    // A negative group TV lowers the total: 100 - 250 = -150.
    EXPECT_EQ(roster.GetTotalTV(), -150);
}

TEST(RosterTotalsTest, TotalTVStopsAtTheEndsOfTheRange)
{
    Roster high;
    Roster low;
    for (int index = 0; index < 2; ++index) {
        CombatGroup group = MakeGroup("Core");
        group.currentDef.tv = INT_MAX;
        high.AddCombatGroup(group);
        group.currentDef.tv = INT_MIN;
        low.AddCombatGroup(group);
    }
    // Two INT_MAX totals clamp at INT_MAX instead of wrapping, and two INT_MIN totals clamp at
    // INT_MIN.
    EXPECT_EQ(high.GetTotalTV(), INT_MAX);
    EXPECT_EQ(low.GetTotalTV(), INT_MIN);
    // The clamped total still exceeds the limit, so the TV message is the last one Validate
    // returns.
    EXPECT_EQ(high.Validate().back(), "Roster TV value is higher than the defined maximum.");
}

// Each case builds the roster's groups and counts one type.
struct CountCase {
    const char* name;
    // Fills the empty roster with the groups of the case.
    std::function<void(Roster&)> build;
    int type;
    // When true, groups whose countForRequirements flag is false are left out of the count.
    bool countForRequirements;
    int expected;
};

// Adds count Core groups marked veteran. Each group shares one veteran slot with up to perSlot - 1
// others.
void AddVeteranCores(Roster& roster, int count, int perSlot)
{
    for (int index = 0; index < count; ++index) {
        CombatGroup group = MakeGroup("Core");
        group.veteran = true;
        group.currentDef.cgsPerVeteranSlot = perSlot;
        roster.AddCombatGroup(group);
    }
}

// Veteran slots add up fractions: three groups at 2 per slot make 1.5, rounded up to 2, and ten at
// 9 per slot make 10/9, also 2. A per-slot count of zero or below makes each group a whole slot.
// An extra slot cost counts without veteran status but never below zero. A veteran group of type
// Veteran with an extra cost of 1 still counts once.
const CountCase kCountCases[] = {
    {"AllGroups", [](Roster& r) { AddVeteranCores(r, 3, 1); }, cgtAll, false, 3},
    {"CoreGroups", [](Roster& r) { AddVeteranCores(r, 2, 1); }, cgtCore, false, 2},
    {"VeteranTypedGroupCountsOnce",
     [](Roster& r) {
         CombatGroup group = MakeGroup("Veteran");
         group.veteran = true;
         group.currentDef.additionalVeteranSlotCost = 1;
         r.AddCombatGroup(group);
     },
     cgtVeteran, false, 1},
    {"ExtraSlotCostWithoutVeteranStatus",
     [](Roster& r) {
         CombatGroup group = MakeGroup("Core");
         group.currentDef.additionalVeteranSlotCost = 1;
         r.AddCombatGroup(group);
     },
     cgtVeteran, false, 1},
    {"ThreeHalfSlotsRoundUpToTwo", [](Roster& r) { AddVeteranCores(r, 3, 2); }, cgtVeteran, false, 2},
    {"ThreeThirdSlotsMakeOne", [](Roster& r) { AddVeteranCores(r, 3, 3); }, cgtVeteran, false, 1},
    {"NineNinthSlotsMakeExactlyOne", [](Roster& r) { AddVeteranCores(r, 9, 9); }, cgtVeteran, false, 1},
    {"TenNinthSlotsMakeTwo", [](Roster& r) { AddVeteranCores(r, 10, 9); }, cgtVeteran, false, 2},
    {"ZeroGroupsPerSlotCountsAsOne", [](Roster& r) { AddVeteranCores(r, 3, 0); }, cgtVeteran, false, 3},
    {"NegativeGroupsPerSlotCountsAsOne", [](Roster& r) { AddVeteranCores(r, 2, -4); }, cgtVeteran, false, 2},
    {"WithoutVeteranSlotNothing",
     [](Roster& r) {
         CombatGroup group = MakeGroup("Core", {{"useVeteranSlot", false}});
         group.veteran = true;
         r.AddCombatGroup(group);
     },
     cgtVeteran, false, 0},
    {"CountsAsVeteranUsesASlot",
     [](Roster& r) {
         r.AddCombatGroup(MakeGroup("Core", {{"useVeteranSlot", true}, {"countAsVeteran", true}}));
     },
     cgtVeteran, false, 1},
    {"AlwaysVeteranUsesASlot",
     [](Roster& r) {
         r.AddCombatGroup(MakeGroup("Core", {{"useVeteranSlot", true}, {"alwaysVeteran", true}}));
     },
     cgtVeteran, false, 1},
    {"NegativeSlotCostNeverBelowZero",
     [](Roster& r) {
         CombatGroup group = MakeGroup("Core");
         group.currentDef.additionalVeteranSlotCost = -5;
         r.AddCombatGroup(group);
     },
     cgtVeteran, false, 0},
    {"RequirementsSwitchSkipsGroupsThatDoNotCount",
     [](Roster& r) {
         r.AddCombatGroup(MakeGroup("Core", {{"countForRequirements", false}}));
         r.AddCombatGroup(MakeGroup("Core", {{"countForRequirements", true}}));
     },
     cgtCore, true, 1},
    {"WithoutTheSwitchEveryGroupCounts",
     [](Roster& r) {
         r.AddCombatGroup(MakeGroup("Core", {{"countForRequirements", false}}));
     },
     cgtCore, false, 1},
    {"ArmyCommandGroups",
     [](Roster& r) {
         CombatGroup group = MakeGroup("Elite");
         group.armyCommandGroup = true;
         r.AddCombatGroup(group);
         r.AddCombatGroup(MakeGroup("Elite"));
     },
     cgtArmyCommand, false, 1},
    {"OtherTypeTextsCountForNoType", [](Roster& r) { r.AddCombatGroup(MakeGroup("Irregular")); }, cgtCore,
     false, 0},
};

class CountGroupsTest : public testing::TestWithParam<CountCase> {};

TEST_P(CountGroupsTest, CountsAsTheForceCompositionNeeds)
{
    Roster roster;
    GetParam().build(roster);
    // The build step runs on a new roster for each case, so no groups carry over between cases.
    EXPECT_EQ(roster.CountGroups(GetParam().type, GetParam().countForRequirements), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Totals, CountGroupsTest, testing::ValuesIn(kCountCases),
                         [](const testing::TestParamInfo<CountCase>& info) { return info.param.name; });

// Extensions are kept in a sorted set, so "b" then "a" comes out as "a, b". An empty set gives an
// empty text.
TEST(RosterTextsTest, ExtensionsAndTagsJoinInSetOrder)
{
    Roster roster;
    EXPECT_EQ(roster.GetExtensionsText(), "");
    roster.extensions = {"b", "a"};
    roster.tags = {"Tournament"};
    EXPECT_EQ(roster.GetExtensionsText(), "a, b");
    EXPECT_EQ(roster.GetTagsText(), "Tournament");
}

} // namespace
