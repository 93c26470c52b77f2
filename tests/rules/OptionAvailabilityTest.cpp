/*
 * Tests Option::CanApply, which answers whether an option may still be chosen for a unit or a
 * group. The table-driven UnitCase suite covers scope, leader and army-commander rules, the
 * veteran allowance, datacard-swap-only groups, section partners, forbids from options already
 * held, per-unit and family limits, takesUp and conditions. The RosterCase suite covers
 * roster-wide limits derived from tvLimit and pl. OptionWorld::AddGroup adds a group to the roster
 * and returns its index, and Group(i) returns it. Each case names its test instance through
 * TestParamInfo.
 */
#include "OptionTestWorld.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// One unit option asked of one unit of a lone group: Captain (leader, no section), Trooper and Trooper
// (section "a").
struct UnitCase {
    const char* name;
    // Runs before the question and may change the group, the option or both; unitIndex 0 is the
    // Captain, and 1 and 2 are the Troopers.
    std::function<void(CombatGroup&, Option&)> setUp;
    int unitIndex;
    bool available;
};

// An option whose only operation adds a datacard; the swap-only and forbid-swaps cases treat it as
// a card swap.
Option CardSwap(const std::string& text)
{
    return MakeOption(text, "", {MakeOperation("add", {MakeTarget("datacard", {{"name", "Hunter"}})})});
}

const UnitCase kUnitCases[] = {
    {"PlainOptionIsAvailable", [](CombatGroup&, Option&) {}, 1, true},
    {"LeaderOptionForTheLeader", [](CombatGroup&, Option& o) { o.scope = "leader"; }, 0, true},
    {"LeaderOptionRefusedToANonLeader", [](CombatGroup&, Option& o) { o.scope = "leader"; }, 1, false},
    {"ArmyCommanderOptionOutsideTheCommandGroup", [](CombatGroup&, Option& o) { o.scope = "armycommander"; },
     0, false},
    {"ArmyCommanderOptionInTheCommandGroup",
     [](CombatGroup& g, Option& o) {
         // An army-commander option needs both the command-group flag and the leader, as the
         // neighbouring cases show.
         o.scope = "armycommander";
         g.armyCommandGroup = true;
     },
     0, true},
    {"ArmyCommanderOptionRefusedToANonLeader",
     [](CombatGroup& g, Option& o) {
         o.scope = "armycommander";
         g.armyCommandGroup = true;
     },
     1, false},
    {"GroupOptionNeverForAUnit", [](CombatGroup&, Option& o) { o.scope = "group"; }, 1, false},
    {"VeteranOptionWithoutAllowance", [](CombatGroup&, Option& o) { o.veteran = true; }, 1, false},
    {"VeteranOptionWithAllowance",
     [](CombatGroup& g, Option& o) {
         o.veteran = true;
         g.veteranOptions = 1;
     },
     1, true},
    {"VeteranOptionWithNegativeAllowance",
     [](CombatGroup& g, Option& o) {
         o.veteran = true;
         g.veteranOptions = -1;
     },
     1, false},
    {"VeteranOptionInVeteranGroup",
     [](CombatGroup& g, Option& o) {
         o.veteran = true;
         g.veteran = true;
     },
     1, true},
    {"VeteranByItsOptionGroupWithoutAllowance",
     [](CombatGroup&, Option& o) { o.groupLimits->veteran = true; }, 1, false},
    {"SwapOnlyRefusesOtherVeteranOptionsEvenWhenVeteran",
     [](CombatGroup& g, Option& o) {
         // In a swap-only group, a veteran option that is not a card swap is refused even when the
         // group is veteran.
         o.veteran = true;
         g.veteran = true;
         g.datacardSwapOnly = true;
     },
     1, false},
    {"SwapOnlyAcceptsVeteranCardSwaps",
     [](CombatGroup& g, Option& o) {
         o = CardSwap("Refit");
         o.veteran = true;
         g.veteranOptions = 1;
         g.datacardSwapOnly = true;
     },
     1, true},
    {"SwapOnlyLeavesOrdinaryOptionsAlone", [](CombatGroup& g, Option&) { g.datacardSwapOnly = true; }, 1,
     true},
    {"SectionOptionWithPartner", [](CombatGroup&, Option& o) { o.scope = "section"; }, 1, true},
    {"SectionOptionPartnerHoldsIt",
     [](CombatGroup& g, Option& o) {
         // The Captain has no section, so unit 2 is unit 1's partner; once the partner holds the
         // section option, it is refused for unit 1.
         o.scope = "section";
         g.units[2].options.push_back(o);
     },
     1, false},
    {"SectionOptionWithoutPartner", [](CombatGroup&, Option& o) { o.scope = "section"; }, 0, false},
    {"FurtherOptionsForbidden",
     [](CombatGroup& g, Option&) {
         // A held option that forbids furtherOptions blocks any other option for that unit.
         g.units[1].options.push_back(
             MakeOption("Last", "", {MakeOperation("forbid", {}, {{"type", "furtherOptions"}})}));
     },
     1, false},
    {"SwapsForbiddenBlockACardSwap",
     [](CombatGroup& g, Option& o) {
         // A held option that forbids swaps blocks a card swap on the same unit.
         o = CardSwap("Refit");
         g.units[1].options.push_back(
             MakeOption("Fixed", "", {MakeOperation("forbid", {}, {{"swaps", "true"}})}));
     },
     1, false},
    {"PerUnitLimitReached",
     [](CombatGroup& g, Option& o) {
         o.groupLimits->maxPerUnit = 1;
         g.units[1].options.push_back(o);
     },
     1, false},
    {"PerUnitLimitCountsOnlyThatUnit",
     [](CombatGroup& g, Option& o) {
         // maxPerUnit counts only the asked unit, so a copy on unit 2 leaves unit 1 free.
         o.groupLimits->maxPerUnit = 1;
         g.units[2].options.push_back(o);
     },
     1, true},
    {"TakesUpTwoFitsThreeWithOneTaken",
     [](CombatGroup& g, Option& o) {
         o.groupLimits->maxCount = 3;
         // The held copies are made before takesUp becomes 2, so they take up less. One taken plus
         // two fits maxCount 3, while two taken plus two overflows it, as the case names state.
         Option other = o;
         g.units[2].options.push_back(other);
         o.takesUp = 2;
     },
     1, true},
    {"TakesUpTwoOverflowsThreeWithTwoTaken",
     [](CombatGroup& g, Option& o) {
         o.groupLimits->maxCount = 3;
         g.units[2].options = {o, o};
         o.takesUp = 2;
     },
     1, false},
    {"ConditionHolds",
     [](CombatGroup&, Option& o) {
         // A requirement on section "a": Trooper 1 is in it, and the Captain, who has no section,
         // is not.
         o = MakeOption("Drill", "", {MakeOperation("require", {MakeTarget("section", {{"name", "a"}})})});
     },
     1, true},
    {"ConditionFails",
     [](CombatGroup&, Option& o) {
         o = MakeOption("Drill", "", {MakeOperation("require", {MakeTarget("section", {{"name", "a"}})})});
     },
     0, false},
};

class UnitAvailabilityTest : public testing::TestWithParam<UnitCase> {};

TEST_P(UnitAvailabilityTest, AnswersAsTheRulesSay)
{
    OptionWorld world;
    const int groupIndex = world.AddGroup();
    Option option = MakeOption("Rockets");
    GetParam().setUp(world.Group(groupIndex), option);
    CombatGroup& group = world.Group(groupIndex);
    // The unit pointer and the group are both taken from the same group that setUp has already
    // changed.
    EXPECT_EQ(option.CanApply(&group.units[GetParam().unitIndex], &group, &world.roster),
              GetParam().available);
}

INSTANTIATE_TEST_SUITE_P(Availability, UnitAvailabilityTest, testing::ValuesIn(kUnitCases),
                         [](const testing::TestParamInfo<UnitCase>& info) { return info.param.name; });

TEST(OptionAvailabilityTest, NothingIsAvailableWithoutGroupOrRoster)
{
    OptionWorld world;
    const int groupIndex = world.AddGroup();
    CombatGroup& group = world.Group(groupIndex);
    const Option unitOption = MakeOption("Rockets");
    const Option groupOption = MakeOption("Flares", "group");
    // Without a roster or a group, neither a unit option nor a group option is available.
    EXPECT_FALSE(unitOption.CanApply(&group.units[1], &group, nullptr));
    EXPECT_FALSE(unitOption.CanApply(&group.units[1], nullptr, &world.roster));
    EXPECT_FALSE(groupOption.CanApply(nullptr, &group, nullptr));
    EXPECT_FALSE(groupOption.CanApply(nullptr, nullptr, &world.roster));
}

TEST(OptionAvailabilityTest, GroupOptionsNeedGroupScopeAndOwnVeteranFlagOnly)
{
    OptionWorld world;
    const int groupIndex = world.AddGroup();
    CombatGroup& group = world.Group(groupIndex);
    Option groupOption = MakeOption("Flares", "group");
    // A group option is asked with a null unit, while an option without group scope is refused
    // there.
    EXPECT_TRUE(groupOption.CanApply(nullptr, &group, &world.roster));
    EXPECT_FALSE(MakeOption("Rockets").CanApply(nullptr, &group, &world.roster));

    groupOption.veteran = true;
    // An allowance of 3 does not open a veteran group option; only the group's own veteran flag
    // does.
    group.veteranOptions = 3;
    EXPECT_FALSE(groupOption.CanApply(nullptr, &group, &world.roster)) << "the allowance is for unit options";
    group.veteran = true;
    EXPECT_TRUE(groupOption.CanApply(nullptr, &group, &world.roster));
}

TEST(OptionAvailabilityTest, GroupOptionFamilyLimitCountsTheGroupsOptions)
{
    OptionWorld world;
    const int groupIndex = world.AddGroup();
    CombatGroup& group = world.Group(groupIndex);
    Option groupOption = MakeOption("Flares", "group");
    // A group option's family limit counts group.groupOptions: one held copy reaches maxCount 1.
    groupOption.groupLimits->maxCount = 1;
    EXPECT_TRUE(groupOption.CanApply(nullptr, &group, &world.roster));
    group.groupOptions.push_back(groupOption);
    EXPECT_FALSE(groupOption.CanApply(nullptr, &group, &world.roster));
}

// The roster-wide limits: each listed group holds that many chosen options of the family; the option is
// then asked for a unit of a further, empty group (or of the last listed group when askInLast is set).
struct RosterCase {
    const char* name;
    int maxCount;
    int maxVeteranCount;
    int maxPerTV;
    int maxPerFullTV;
    int maxPerPL;
    int tvLimit;
    int pl;
    std::vector<int> chosenPerGroup;
    bool askInLast;
    bool veteranGroup;
    int takesUp;
    bool available;
};

// With blocks of 100 and maxCount 1 per block, the tvLimit values show the rounding. Started
// blocks allow 8 at 750 and at 800 but 9 at 801, while full blocks allow 7 at 750 and none at 99.
// Per 500 at 1000 gives 2 blocks times 2, or 4. maxPerPL 1 at pl 2 allows 2. Without a maxCount,
// maxPerTV limits nothing, and a plain maxCount limits only the asked group.
const RosterCase kRosterCases[] = {
    {"StartedBlocks750AllowAnEighth",
     1,
     -1,
     100,
     -1,
     -1,
     750,
     2,
     {1, 1, 1, 1, 1, 1, 1},
     false,
     false,
     1,
     true},
    {"StartedBlocks750RefuseANinth",
     1,
     -1,
     100,
     -1,
     -1,
     750,
     2,
     {1, 1, 1, 1, 1, 1, 1, 1},
     false,
     false,
     1,
     false},
    {"StartedBlocks800RefuseANinth",
     1,
     -1,
     100,
     -1,
     -1,
     800,
     2,
     {1, 1, 1, 1, 1, 1, 1, 1},
     false,
     false,
     1,
     false},
    {"StartedBlocks801AllowANinth",
     1,
     -1,
     100,
     -1,
     -1,
     801,
     2,
     {1, 1, 1, 1, 1, 1, 1, 1},
     false,
     false,
     1,
     true},
    {"StartedBlocksInOneGroup", 1, -1, 100, -1, -1, 750, 2, {7}, true, false, 1, true},
    {"FullBlocks750RefuseAnEighth",
     1,
     -1,
     -1,
     100,
     -1,
     750,
     2,
     {1, 1, 1, 1, 1, 1, 1},
     false,
     false,
     1,
     false},
    {"FullBlocks99AllowNone", 1, -1, -1, 100, -1, 99, 2, {}, false, false, 1, false},
    {"TVLimitZeroAllowsNone", 1, -1, 100, -1, -1, 0, 2, {}, false, false, 1, false},
    {"NoCountWithPerTVNeverLimits", -1, -1, 100, -1, -1, 100, 2, {5, 5, 5}, true, false, 1, true},
    {"PlainCountLimitsTheGroup", 2, -1, -1, -1, -1, 1000, 2, {2}, true, false, 1, false},
    {"PlainCountSetsNoRosterLimit", 2, -1, -1, -1, -1, 1000, 2, {2, 2, 2, 2}, false, false, 1, true},
    {"Per500At1000AllowsFourInTheRoster", 2, -1, 500, -1, -1, 1000, 2, {1, 1, 1}, false, false, 1, true},
    {"Per500At1000RefusesAFifthInTheRoster",
     2,
     -1,
     500,
     -1,
     -1,
     1000,
     2,
     {1, 1, 1, 1},
     false,
     false,
     1,
     false},
    {"Per500At1000LimitsTheGroupToFour", 2, -1, 500, -1, -1, 1000, 2, {4}, true, false, 1, false},
    {"VeteranCountRaisesTheGroupLimit", 1, 3, -1, -1, -1, 1000, 2, {2}, true, true, 1, true},
    {"VeteranCountOnlyInVeteranGroups", 1, 3, -1, -1, -1, 1000, 2, {2}, true, false, 1, false},
    {"RosterWideUsesMaxCountInVeteranGroups", 1, 5, 500, -1, -1, 1000, 2, {1, 1}, true, true, 1, false},
    {"PerPLAllowsASecond", -1, -1, -1, -1, 1, 1000, 2, {1}, false, false, 1, true},
    {"PerPLRefusesAThird", -1, -1, -1, -1, 1, 1000, 2, {1, 1}, false, false, 1, false},
    {"TakesUpCountsRosterWide", 1, -1, 500, -1, -1, 1000, 2, {1}, false, false, 2, false},
    {"TakesUpCountsPerPL", -1, -1, -1, -1, 1, 1000, 2, {1}, false, false, 2, false},
};

class RosterLimitTest : public testing::TestWithParam<RosterCase> {};

TEST_P(RosterLimitTest, CountsTheWholeRoster)
{
    const RosterCase& c = GetParam();
    OptionWorld world;
    world.roster.tvLimit = c.tvLimit;
    world.roster.pl = c.pl;
    Option option = MakeOption("Rockets");
    option.groupLimits->maxCount = c.maxCount;
    option.groupLimits->maxVeteranCount = c.maxVeteranCount;
    option.groupLimits->maxPerTV = c.maxPerTV;
    option.groupLimits->maxPerFullTV = c.maxPerFullTV;
    option.groupLimits->maxPerPL = c.maxPerPL;
    for (int chosen : c.chosenPerGroup) {
        // Each listed group gets its own copies on its Captain, unit 0, and the question goes to a
        // Trooper, unit 1.
        const int groupIndex = world.AddGroup();
        world.Group(groupIndex).units[0].options = std::vector<Option>(static_cast<std::size_t>(chosen), option);
    }
    // A fresh group is asked unless askInLast is set; an empty list always gets one, so there is a
    // group to ask.
    if (!c.askInLast || c.chosenPerGroup.empty()) {
        world.AddGroup();
    }
    CombatGroup& asked = world.roster.combatGroups.back();
    asked.veteran = c.veteranGroup;
    // Set after the copies are made, so the held ones keep the takesUp from MakeOption.
    option.takesUp = c.takesUp;
    EXPECT_EQ(option.CanApply(&asked.units[1], &asked, &world.roster), c.available);
}

INSTANTIATE_TEST_SUITE_P(Availability, RosterLimitTest, testing::ValuesIn(kRosterCases),
                         [](const testing::TestParamInfo<RosterCase>& info) { return info.param.name; });

TEST(RosterLimitTest, ByNameCountsOptionsOfThatTextInAnyFamily)
{
    OptionWorld world;
    world.roster.tvLimit = 1000;
    Option option = MakeOption("Rockets");
    option.groupLimits->maxCount = 1;
    option.groupLimits->maxPerTV = 1000;
    // Separately made with the same text: the roster-wide limit of 1 × 1000 / 1000 = 1 counts it,
    // so a second Rockets is refused.
    const Option sameNameOtherFamily = MakeOption("Rockets");
    const int first = world.AddGroup();
    world.Group(first).units[0].options = {sameNameOtherFamily};
    const int second = world.AddGroup();
    CombatGroup& asked = world.Group(second);
    EXPECT_FALSE(option.CanApply(&asked.units[1], &asked, &world.roster));
}

// An option's own limits count the options of its own family, not the whole option group around it: a
// roster-wide limit of one "Rockets" is not used up by another option of the same option group.
TEST(RosterLimitTest, OwnLimitsCountTheOwnFamilyNotTheEnclosingGroup)
{
    OptionWorld world;
    world.roster.tvLimit = 1000;
    Option rockets = MakeOption("Rockets");
    rockets.localLimits->maxCount = 1;
    rockets.localLimits->maxPerTV = 1000;
    Option flares = MakeOption("Flares");
    // Flares shares Rockets' groupLimits, but Rockets' own limit sits in localLimits, so a held
    // Flares does not use up the one Rockets allowed.
    flares.groupLimits = rockets.groupLimits;
    const int first = world.AddGroup();
    world.Group(first).units[0].options = {flares};
    const int second = world.AddGroup();
    CombatGroup& asked = world.Group(second);
    EXPECT_TRUE(rockets.CanApply(&asked.units[1], &asked, &world.roster));

    world.Group(first).units[0].options.push_back(rockets);
    CombatGroup& askedAgain = world.Group(second);
    EXPECT_FALSE(rockets.CanApply(&askedAgain.units[1], &askedAgain, &world.roster));
}

TEST(RosterLimitTest, AGroupOutsideTheRosterCountsOnlyTheRoster)
{
    OptionWorld world;
    world.roster.tvLimit = 1000;
    Option option = MakeOption("Rockets");
    option.groupLimits->maxCount = 2;
    option.groupLimits->maxPerTV = 1000;
    const int member = world.AddGroup();
    world.Group(member).units[0].options = {option};
    // loose is built from the same definition but is not in the roster. The expectation holds only
    // if its held copy is not counted: the roster's one copy plus the asked one makes 2, within 2
    // × 1000 / 1000 = 2, while counting loose's copy would make 3.
    CombatGroup loose(world.definition);
    loose.units[0].options = {option};
    EXPECT_TRUE(option.CanApply(&loose.units[1], &loose, &world.roster));
}

} // namespace
