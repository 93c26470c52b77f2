/*
 * Exercises CombatGroup's option handling from outside the class. AddOption and SelectOptionByName
 * record a choice on a unit, RemoveOption drops one, and Refresh rebuilds the units from the
 * definition and reapplies every recorded option. Each test builds a fresh OptionWorld, adds a
 * group, and reads the result through the unit's options, the att skill, groupOptions and
 * veteranOptions. The tests pin down the rebuild's order: group options first, then unit options,
 * then apply-last group options. They also cover options that fail their checks and are dropped
 * for good, how the veteran allowance is charged, and that units moved in memory mid-rebuild are
 * not used after the move.
 */
#include "OptionTestWorld.h"
#include "model/VHHelpers.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Reads the att skill and treats an absent entry as 0, so a unit no option has touched compares
// equal to 0 instead of throwing as at() would.
int Attack(const Unit& unit)
{
    const auto found = unit.skills.find("att");
    return found != unit.skills.end() ? found->second : 0;
}

// Projects options to their texts so gtest compares and prints plain string lists instead of whole
// Option objects.
std::vector<std::string> Texts(const std::vector<Option>& options)
{
    std::vector<std::string> texts;
    for (const Option& option : options) {
        texts.push_back(option.text);
    }
    return texts;
}

// Builds a group-scoped skill option with applyLast set, which decides whether Refresh applies it
// before or after the unit options.
Option GroupSkillOption(const std::string& text, int value, bool applyLast)
{
    Option option = SkillOption(text, value, "group");
    option.applyLast = applyLast;
    return option;
}

// Builds a group option whose add on the veteran scope carries the count as text. VeteranGrant(2)
// sends "2"; the malformed-count test sends "x" through the same target.
Option VeteranGrant(int count)
{
    return MakeOption("Veteran crew", "group",
                      {MakeOperation("add", {MakeTarget("scope", {{"name", "veteran"},
                                                                  {"count", std::to_string(count)}})})});
}

// Builds an option that adds def 1 and requires an option with the given text, so removing the
// required option lets the next rebuild drop this one.
Option RequiresOption(const std::string& text, const std::string& required)
{
    return MakeOption(text, "",
                      {MakeOperation("require", {MakeTarget("option", {{"text", required}})}),
                       MakeOperation("add", {MakeTarget("skill", {{"name", "def"}, {"value", "1"}})})});
}

// AddOption only stores the option on the unit, so att stays 0. The later Refresh applies the
// stored list and raises it to 4.
TEST(CombatGroupRebuildTest, TickingRecordsAndOnlyTheRebuildAppliesTheEffects)
{
    OptionWorld world;
    const int g = world.AddGroup();
    const Option option = SkillOption("Drill", 4);

    world.Group(g).AddOption(option, &world.UnitOf(g, 1), &world.roster);
    EXPECT_EQ(Texts(world.UnitOf(g, 1).options), std::vector<std::string>{"Drill"});
    EXPECT_EQ(Attack(world.UnitOf(g, 1)), 0);

    world.Group(g).Refresh(&world.roster);
    EXPECT_EQ(Attack(world.UnitOf(g, 1)), 4);
}

TEST(CombatGroupRebuildTest, AnUnavailableOptionIsNotRecorded)
{
    OptionWorld world;
    const int g = world.AddGroup();
    Option leaderOnly = SkillOption("Command", 1, "leader");
    // A leader-scoped option offered to the second unit is refused, and the test expects nothing
    // stored on that unit.
    world.Group(g).AddOption(leaderOnly, &world.UnitOf(g, 1), &world.roster);
    EXPECT_TRUE(world.UnitOf(g, 1).options.empty());
}

TEST(CombatGroupRebuildTest, AnOptionWhoseRequirementWentStaysDropped)
{
    OptionWorld world;
    const int g = world.AddGroup();
    const Option first = SkillOption("A", 1);
    const Option second = RequiresOption("B", "A");
    world.Group(g).AddOption(first, &world.UnitOf(g, 1), &world.roster);
    world.Group(g).AddOption(second, &world.UnitOf(g, 1), &world.roster);
    world.Group(g).Refresh(&world.roster);
    ASSERT_EQ(Texts(world.UnitOf(g, 1).options), (std::vector<std::string>{"A", "B"}));

    // With A removed, B's requirement fails at the next Refresh, and the test expects B to be
    // dropped as well.
    world.Group(g).RemoveOption(first, &world.UnitOf(g, 1));
    world.Group(g).Refresh(&world.roster);
    EXPECT_TRUE(world.UnitOf(g, 1).options.empty());

    // Re-adding A alone must not bring B back: the dropped option is gone from the list, not kept
    // aside.
    world.Group(g).AddOption(first, &world.UnitOf(g, 1), &world.roster);
    world.Group(g).Refresh(&world.roster);
    EXPECT_EQ(Texts(world.UnitOf(g, 1).options), std::vector<std::string>{"A"});
}

TEST(CombatGroupRebuildTest, AnAllowanceOfOneKeepsTheFirstVeteranOptionOnly)
{
    OptionWorld world;
    const int g = world.AddGroup();
    Option first = SkillOption("Ace", 3);
    first.veteran = true;
    Option second = SkillOption("Sharpshooter", 5);
    second.veteran = true;
    CombatGroup& group = world.Group(g);
    // The grant allows one veteran option. Of Ace and Sharpshooter, the rebuild keeps Ace (att 3)
    // and drops Sharpshooter, leaving an allowance of 1 − 1 = 0.
    group.groupOptions = {VeteranGrant(1)};
    group.units[1].options = {first, second};

    group.Refresh(&world.roster);

    EXPECT_EQ(Texts(world.UnitOf(g, 1).options), std::vector<std::string>{"Ace"});
    EXPECT_EQ(Attack(world.UnitOf(g, 1)), 3);
    EXPECT_EQ(world.Group(g).veteranOptions, 0);
}

TEST(CombatGroupRebuildTest, AVeteranOptionUsesOneAllowanceHoweverManyOperationsAct)
{
    OptionWorld world;
    const int g = world.AddGroup();
    Option twoEffects =
        MakeOption("Ace", "",
                   {MakeOperation("add", {MakeTarget("skill", {{"name", "att"}, {"value", "3"}})}),
                    MakeOperation("add", {MakeTarget("skill", {{"name", "def"}, {"value", "3"}})})});
    twoEffects.veteran = true;
    CombatGroup& group = world.Group(g);
    // With an allowance of 2 and one veteran option with two adds, the test expects 1 left: the
    // charge is per option, not per operation.
    group.groupOptions = {VeteranGrant(2)};
    group.units[1].options = {twoEffects};

    group.Refresh(&world.roster);

    EXPECT_EQ(world.Group(g).veteranOptions, 1);
}

// One veteran option that acted uses one allowance, on the unit path and on the section path alike; an
// option none of whose operations acted uses none.
TEST(CombatGroupRebuildTest, AVeteranOptionUsesAnAllowanceOnlyWhenItActs)
{
    const Operation addSkill = MakeOperation("add", {MakeTarget("skill", {{"name", "att"}, {"value", "3"}})});
    // Each case starts the allowance at 2 and calls ApplyUnitEffects directly instead of Refresh,
    // so only the charging rule is exercised. An allowanceAfter of 1 means one was used; 2 means
    // none.
    struct Case {
        const char* name;
        const char* scope;
        std::vector<Operation> operations;
        int allowanceAfter;
    };
    const Case cases[] = {
        {"a unit option that adds", "", {addSkill}, 1},
        {"a section option that adds", "section", {addSkill}, 1},
        {"a section option with two additions over two units uses one", "section", {addSkill, addSkill}, 1},
        {"a unit option with an empty addition", "", {MakeOperation("add")}, 2},
        {"a section option with an empty addition", "section", {MakeOperation("add")}, 2},
        {"a unit option that only requires",
         "",
         {MakeOperation("require", {MakeTarget("section", {{"name", "a"}})})},
         2},
    };
    for (const Case& testCase : cases) {
        OptionWorld world;
        const int g = world.AddGroup();
        Option option = MakeOption("Ace", testCase.scope);
        option.operations = testCase.operations;
        option.veteran = true;
        CombatGroup& group = world.Group(g);
        // Set by hand instead of through a grant, so each case starts from a known count of 2.
        group.veteranOptions = 2;
        option.ApplyUnitEffects(&group, &group.units[1], &world.roster);
        EXPECT_EQ(world.Group(g).veteranOptions, testCase.allowanceAfter) << testCase.name;
    }
}

TEST(CombatGroupRebuildTest, AMalformedVeteranCountGrantsNothing)
{
    OptionWorld world;
    const int g = world.AddGroup();
    Option ace = SkillOption("Ace", 3);
    ace.veteran = true;
    CombatGroup& group = world.Group(g);
    // The count "x" is not a number. The test expects it to grant nothing, so the rebuild drops
    // the veteran Ace and veteranOptions stays 0.
    group.groupOptions = {
        MakeOption("Veteran crew", "group",
                   {MakeOperation("add", {MakeTarget("scope", {{"name", "veteran"}, {"count", "x"}})})})};
    group.units[1].options = {ace};

    group.Refresh(&world.roster);

    EXPECT_TRUE(world.UnitOf(g, 1).options.empty());
    EXPECT_EQ(world.Group(g).veteranOptions, 0);
}

TEST(CombatGroupRebuildTest, AnApplyLastGroupOptionSeesTheUnitOptions)
{
    // Fire support requires an RP weapon, which only the unit option Rockets adds. Applied last,
    // it runs after Rockets and survives. Applied first, it finds no RP and is dropped, leaving
    // zero group options.
    for (const bool applyLast : {true, false}) {
        OptionWorld world;
        const int g = world.AddGroup();
        const Option rockets =
            MakeOption("Rockets", "", {MakeOperation("add", {MakeTarget("weapon", {{"code", "RP"}})})});
        Option support = MakeOption("Fire support", "group",
                                    {MakeOperation("require", {MakeTarget("weapon", {{"code", "RP"}})})});
        support.applyLast = applyLast;
        CombatGroup& group = world.Group(g);
        group.units[1].options = {rockets};
        group.groupOptions = {support};

        group.Refresh(&world.roster);

        EXPECT_EQ(world.Group(g).groupOptions.size(), applyLast ? 1u : 0u) << "applyLast " << applyLast;
    }
}

// The order in which a rebuild applies effects, seen through a skill that each option sets: the last one
// applied wins. Group options act first, then the unit options, then the apply-last group options; within
// each pass in the order chosen.
struct RebuildOrderCase {
    // Used as the gtest parameter name, so it has to be a valid test-name identifier.
    const char* name;
    std::vector<Option> groupOptions;
    std::vector<Option> unitOptions;
    // att expected after the rebuild; it comes from whichever option was applied last.
    int attack;
    // Group option texts after the rebuild, in stored order. These show that apply-last options
    // are moved behind the others even when chosen first.
    std::vector<std::string> groupOptionsAfter;
};

class RebuildOrderTest : public testing::TestWithParam<RebuildOrderCase> {};

TEST_P(RebuildOrderTest, LastAppliedEffectWins)
{
    OptionWorld world;
    const int g = world.AddGroup();
    world.Group(g).groupOptions = GetParam().groupOptions;
    world.Group(g).units[1].options = GetParam().unitOptions;

    world.Group(g).Refresh(&world.roster);

    EXPECT_EQ(Attack(world.UnitOf(g, 1)), GetParam().attack);
    EXPECT_EQ(Texts(world.Group(g).groupOptions), GetParam().groupOptionsAfter);
}

// Traced: GroupOptionBeforeUnitOption gives 2 because the group's 1 is applied before the unit's
// 2. ApplyLastAfterUnitOption gives 3 because the apply-last 3 runs after the unit's 2.
// ApplyLastChosenFirstStillLast also reorders the stored list to Group, Last.
INSTANTIATE_TEST_SUITE_P(
    Rebuild, RebuildOrderTest,
    testing::Values(RebuildOrderCase{"UnitOptionAlone", {}, {SkillOption("Unit", 2)}, 2, {}},
                    RebuildOrderCase{"GroupOptionBeforeUnitOption",
                                     {GroupSkillOption("Group", 1, false)},
                                     {SkillOption("Unit", 2)},
                                     2,
                                     {"Group"}},
                    RebuildOrderCase{"ApplyLastAfterUnitOption",
                                     {GroupSkillOption("Last", 3, true)},
                                     {SkillOption("Unit", 2)},
                                     3,
                                     {"Last"}},
                    RebuildOrderCase{"ApplyLastChosenFirstStillLast",
                                     {GroupSkillOption("Last", 3, true), GroupSkillOption("Group", 1, false)},
                                     {},
                                     3,
                                     {"Group", "Last"}},
                    RebuildOrderCase{
                        "GroupOptionsInTheOrderChosen",
                        {GroupSkillOption("First", 1, false), GroupSkillOption("Second", 4, false)},
                        {},
                        4,
                        {"First", "Second"}},
                    RebuildOrderCase{
                        "UnitOptionsInListOrder", {}, {SkillOption("One", 5), SkillOption("Two", 6)}, 6, {}}),
    [](const testing::TestParamInfo<RebuildOrderCase>& info) { return info.param.name; });

TEST(CombatGroupRebuildTest, ArmyCommandSwitchNeedsTheDefinitionsFlag)
{
    for (const bool canCommand : {true, false}) {
        OptionWorld world;
        // The definition's flag decides whether armyCommandGroup survives. Two Refresh calls check
        // that the switch holds across repeated rebuilds, not only after the first.
        world.definition.flags[GroupDef::CanBeArmycommanderFlag] = canCommand;
        const int g = world.AddGroup();
        world.Group(g).armyCommandGroup = true;
        world.Group(g).Refresh(&world.roster);
        world.Group(g).Refresh(&world.roster);
        EXPECT_EQ(world.Group(g).armyCommandGroup, canCommand);
    }
}

TEST(CombatGroupRebuildTest, NamesAndNumbersSurviveByPositionTheRestComesFromTheDefinition)
{
    OptionWorld world;
    const int g = world.AddGroup();
    // The custom name and number are edited, as are fields the definition owns (section and a
    // datacard stat). The rebuild is expected to keep only the first two, matched by unit
    // position.
    Unit& second = world.UnitOf(g, 1);
    second.customName = "Vasko";
    second.number = "12";
    second.section = "changed";
    second.datacard.SetStat("armor", "9");
    const std::string oldId = second.id;

    for (int rebuild = 0; rebuild < 3; ++rebuild) {
        world.Group(g).Refresh(&world.roster);
    }

    const Unit& rebuilt = world.UnitOf(g, 1);
    EXPECT_EQ(rebuilt.customName, "Vasko");
    EXPECT_EQ(rebuilt.number, "12");
    // The section reverts to the definition's "a", and the edited armor stat comes back empty.
    EXPECT_EQ(rebuilt.section, "a");
    EXPECT_EQ(rebuilt.datacard.GetStat("armor"), "");
    // Every rebuild gives the unit a new id, and the roster no longer finds the old one.
    EXPECT_NE(rebuilt.id, oldId);
    EXPECT_EQ(world.roster.FindUnitById(oldId), nullptr);
}

TEST(CombatGroupRebuildTest, ANullRosterDropsEveryOption)
{
    OptionWorld world;
    const int g = world.AddGroup();
    CombatGroup& group = world.Group(g);
    group.groupOptions = {GroupSkillOption("Group", 1, false)};
    group.units[1].options = {SkillOption("Unit", 2)};

    // Without a roster, the test expects every group and unit option to be dropped while the three
    // units from the definition remain.
    group.Refresh(nullptr);

    EXPECT_TRUE(group.groupOptions.empty());
    EXPECT_TRUE(group.units[1].options.empty());
    EXPECT_EQ(group.units.size(), 3u);
}

TEST(CombatGroupRebuildTest, GroupOptionsMayAddUnitsThatTheUnitPassReaches)
{
    OptionWorld world;
    const int g = world.AddGroup();
    CombatGroup& group = world.Group(g);
    group.groupOptions = {
        MakeOption("Reinforce", "group",
                   {MakeOperation("add", {MakeTarget("unit", {{"name", "Scout"}, {"section", "a"}})})})};
    // The group option adds a Scout before the unit pass, so units grows from 3 to 4 with the
    // Scout at index 3.
    group.Refresh(&world.roster);
    ASSERT_EQ(world.Group(g).units.size(), 4u);
    EXPECT_EQ(world.Group(g).units[3].datacardName, "Scout");
}

// A unit option that adds a unit moves every unit of the group in memory (the rebuild leaves the vector
// at its capacity); the option's next operation, the unit's next option and the next units must all be
// applied to the units as they are after the move. Meant for the sanitizer build.
TEST(CombatGroupRebuildTest, AUnitAddedByAUnitOptionMovesNothingThatIsStillUsed)
{
    OptionWorld world;
    const int g = world.AddGroup();
    const Option reinforce =
        MakeOption("Reinforce", "",
                   {MakeOperation("add", {MakeTarget("unit", {{"name", "Scout"}})}),
                    MakeOperation("add", {MakeTarget("skill", {{"name", "att"}, {"value", "5"}})})});
    CombatGroup& group = world.Group(g);
    // Reinforce adds a unit, which can reallocate units while unit 0's list is being applied. Its
    // next add (att 5) and the following Drill (att 7) must reach the moved unit 0, so att ends at
    // 7, the last applied.
    group.units[0].options = {reinforce, SkillOption("Drill", 7)};
    group.units[1].options = {SkillOption("Drill", 8)};

    group.Refresh(&world.roster);
    // The rebuild restores three units from the definition, and Reinforce adds the Scout again, so
    // a second Refresh must also end with four units and the same results.
    world.Group(g).Refresh(&world.roster);

    const CombatGroup& rebuilt = world.Group(g);
    ASSERT_EQ(rebuilt.units.size(), 4u);
    EXPECT_EQ(Texts(rebuilt.units[0].options), (std::vector<std::string>{"Reinforce", "Drill"}));
    EXPECT_EQ(Attack(rebuilt.units[0]), 7);
    EXPECT_EQ(Attack(rebuilt.units[1]), 8);
    EXPECT_EQ(rebuilt.units[3].datacardName, "Scout");
}

TEST(CombatGroupRebuildTest, ReapplyingAUnitsOwnListIsSafe)
{
    OptionWorld world;
    const int g = world.AddGroup();
    CombatGroup& group = world.Group(g);
    group.units[1].options = {SkillOption("One", 5), SkillOption("Two", 6)};
    // Passes the unit's own options vector as the list to reapply, so the call rewrites the list
    // it reads. The test expects both options kept and att 6, from Two applied last.
    group.ReapplyUnitOptions(group.units[1].options, &group.units[1], &world.roster);
    EXPECT_EQ(Texts(group.units[1].options), (std::vector<std::string>{"One", "Two"}));
    EXPECT_EQ(Attack(group.units[1]), 6);
}

// Builds an option whose add targets the leader scope; the ordering tests expect such options at
// the front of a unit's list.
Option LeaderOption(const std::string& text)
{
    return MakeOption(text, "", {MakeOperation("add", {MakeTarget("scope", {{"name", "leader"}})})});
}

// Builds an option adding the Hunter variant, which the ordering test expects AddOption to place
// after leader options and before the rest.
Option CardSwapOption(const std::string& text)
{
    return MakeOption(text, "", {MakeOperation("add", {MakeTarget("variant", {{"name", "Hunter"}})})});
}

TEST(CombatGroupOptionOrderTest, ACardSwapGoesBetweenLeaderOptionsAndTheRest)
{
    OptionWorld world;
    const int g = world.AddGroup();
    Unit& unit = world.UnitOf(g, 1);
    unit.options = {LeaderOption("Lead"), SkillOption("X", 1), SkillOption("Y", 2)};
    // The swap is added after X and Y, yet the expected order puts it directly behind Lead.
    world.Group(g).AddOption(CardSwapOption("Swap"), &unit, &world.roster);
    EXPECT_EQ(Texts(world.UnitOf(g, 1).options), (std::vector<std::string>{"Lead", "Swap", "X", "Y"}));
}

TEST(CombatGroupOptionOrderTest, TwoLeaderOptionsKeepTheirOrderAcrossRebuilds)
{
    OptionWorld world;
    const int g = world.AddGroup();
    world.Group(g).AddOption(SkillOption("Drill", 1), &world.UnitOf(g, 1), &world.roster);
    // Leader options chosen after Drill are stored ahead of it, in the order chosen, and three
    // rebuilds must not reshuffle them.
    world.Group(g).AddOption(LeaderOption("First"), &world.UnitOf(g, 1), &world.roster);
    world.Group(g).AddOption(LeaderOption("Second"), &world.UnitOf(g, 1), &world.roster);
    const std::vector<std::string> expected{"First", "Second", "Drill"};
    EXPECT_EQ(Texts(world.UnitOf(g, 1).options), expected);

    for (int rebuild = 0; rebuild < 3; ++rebuild) {
        world.Group(g).Refresh(&world.roster);
        EXPECT_EQ(Texts(world.UnitOf(g, 1).options), expected) << "after rebuild " << rebuild + 1;
    }
}

TEST(CombatGroupSelectTest, FindsAnOptionByTextOrShortHashIdFirstOfEqualTexts)
{
    OptionWorld world;
    Option first = SkillOption("Drill", 1);
    Option second = SkillOption("Drill", 2);
    // Two options share the text Drill with different values. Comparing the chosen one to first
    // shows that lookup by text takes the earlier entry.
    world.definition.options = {first, second, SkillOption("Aim", 3)};
    const int g = world.AddGroup();

    world.Group(g).SelectOptionByName("Drill", &world.UnitOf(g, 1), &world.roster);
    // The hash id of Aim's text also selects it. "Nothing" matches neither a text nor an id, and
    // unit 0 gets nothing.
    world.Group(g).SelectOptionByName(MakeHashId("Aim"), &world.UnitOf(g, 2), &world.roster);
    world.Group(g).SelectOptionByName("Nothing", &world.UnitOf(g, 0), &world.roster);

    ASSERT_EQ(world.UnitOf(g, 1).options.size(), 1u);
    EXPECT_TRUE(world.UnitOf(g, 1).options[0] == first);
    EXPECT_EQ(Texts(world.UnitOf(g, 2).options), std::vector<std::string>{"Aim"});
    EXPECT_TRUE(world.UnitOf(g, 0).options.empty());
}

TEST(CombatGroupSelectTest, RemoveOptionRemovesOnlyTheFirstOfTwoEqual)
{
    OptionWorld world;
    const int g = world.AddGroup();
    const Option drill = SkillOption("Drill", 1);
    const Option aim = SkillOption("Aim", 1);
    world.UnitOf(g, 1).options = {drill, aim, drill};

    // Removes the leading Drill only, leaving Aim, Drill.
    world.Group(g).RemoveOption(drill, &world.UnitOf(g, 1));
    // The test expects this separately built Drill to leave the list unchanged, so it does not
    // match the stored copy.
    world.Group(g).RemoveOption(SkillOption("Drill", 1), &world.UnitOf(g, 1));

    EXPECT_EQ(Texts(world.UnitOf(g, 1).options), (std::vector<std::string>{"Aim", "Drill"}));
}

} // namespace
