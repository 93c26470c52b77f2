/*
 * Tests the condition side of Operation: IsSatisfied for each verb with and without targets,
 * limits read as conditions, forbids from options a unit already holds, limits stored in a group
 * (IsLimitReached), section partners, and the datacard swap check. The fixture has unit 0, a
 * Hunter in "alpha" that counts as Scout and has att 3; unit 1, a plain Hunter in "alpha"; and
 * units 2 and 3, Jaguars without a section. The roster gets the group once the four units are in.
 * Satisfied passes index -1 as a null unit to ask at group level.
 */
#include "TargetTestObjects.h"

#include <gtest/gtest.h>

namespace {

class OperationConditionsTest : public ::testing::Test {
protected:
    OperationConditionsTest()
    {
        Unit& hunter = world.AddUnit("Hunter", "alpha");
        hunter.datacard.SetStat("countAs", "Scout");
        hunter.skills = {{"att", 3}};
        world.AddUnit("Hunter", "alpha");
        world.AddUnit("Jaguar");
        world.AddUnit("Jaguar");
        // Set last so that the roster's group holds all four units; the army and roster limits in
        // StoredLimits count its two Jaguars.
        world.roster.combatGroups = {world.group};
    }

    bool Satisfied(const Operation& operation, const Option& option, int unitIndex = 0) const
    {
        const Unit* unit = unitIndex < 0 ? nullptr : &world.group.units[static_cast<std::size_t>(unitIndex)];
        return operation.IsSatisfied(unit, &world.group, &option, &world.roster);
    }

    RulesWorld world;
};

TEST_F(OperationConditionsTest, VerbsWithoutTargets)
{
    struct Case {
        const char* verb;
        bool onUnit;
        bool onGroup;
    };
    // With no targets most verbs hold at both levels. requireOne and removeOne do not, because
    // they need one matching target and there is none.
    const Case cases[] = {
        {"require", true, true},     {"remove", true, true}, {"requireOne", false, false},
        {"removeOne", false, false}, {"forbid", true, true}, {"limit", true, true},
        {"add", true, true},         {"delete", true, true}, {"modify", true, true},
        {"ask", true, true},
    };
    const Option unitOption = MakeOption("Unit option");
    const Option groupOption = MakeOption("Group option", "group");
    for (const Case& testCase : cases) {
        const Operation operation = MakeOperation(testCase.verb);
        EXPECT_EQ(Satisfied(operation, unitOption), testCase.onUnit) << testCase.verb << " on a unit";
        EXPECT_EQ(Satisfied(operation, groupOption, -1), testCase.onGroup) << testCase.verb << " on a group";
    }
}

TEST_F(OperationConditionsTest, MissingObjectsAreNeverSatisfied)
{
    // forbid holds with no targets, so each false below comes only from the missing group, option
    // or unit.
    const Operation forbid = MakeOperation("forbid");
    const Option unitOption = MakeOption("Unit option");
    EXPECT_FALSE(forbid.IsSatisfied(&world.group.units[0], nullptr, &unitOption, &world.roster));
    EXPECT_FALSE(forbid.IsSatisfied(&world.group.units[0], &world.group, nullptr, &world.roster));
    EXPECT_FALSE(Satisfied(forbid, unitOption, -1));
}

TEST_F(OperationConditionsTest, TargetsDecideByVerb)
{
    const Target hunterCard = MakeTarget("datacard", {{"name", "Hunter"}});
    const Target jaguarCard = MakeTarget("datacard", {{"name", "Jaguar"}});
    const Option unitOption = MakeOption("Unit option");
    struct Case {
        const char* name;
        Operation operation;
        bool expected;
    };
    // Unit 0 is a Hunter, so hunterCard matches and jaguarCard misses. require and remove need
    // every target to match, requireOne and removeOne need one, and forbid fails as soon as one
    // matches. scope=group on the operation looks for a Jaguar in the group, where units 2 and 3
    // are.
    const Case cases[] = {
        {"require all, all match", MakeOperation("require", {hunterCard, hunterCard}), true},
        {"require all, one misses", MakeOperation("require", {hunterCard, jaguarCard}), false},
        {"remove as require", MakeOperation("remove", {jaguarCard}), false},
        {"requireOne, one matches", MakeOperation("requireOne", {jaguarCard, hunterCard}), true},
        {"removeOne, none matches", MakeOperation("removeOne", {jaguarCard}), false},
        {"forbid, one matches", MakeOperation("forbid", {jaguarCard, hunterCard}), false},
        {"forbid, none matches", MakeOperation("forbid", {jaguarCard}), true},
        {"scope=group tests the group",
         MakeOperation("require", {MakeTarget("unit", {{"name", "Jaguar"}})}, {{"scope", "group"}}), true},
        {"without scope a unit kind misses",
         MakeOperation("require", {MakeTarget("unit", {{"name", "Jaguar"}})}), false},
    };
    for (const Case& testCase : cases)
        EXPECT_EQ(Satisfied(testCase.operation, unitOption), testCase.expected) << testCase.name;
}

TEST_F(OperationConditionsTest, LimitsAsConditions)
{
    const Target jaguars = MakeTarget("unit", {{"name", "Jaguar"}});
    const Target mambas = MakeTarget("unit", {{"name", "Mamba"}});
    struct Case {
        const char* name;
        Operation operation;
        bool expected;
    };
    // The group has two Jaguars and no Mamba, and each case counts matching targets, not units. In
    // "min 1 max 1" the jaguars target matches and the mambas target does not, giving 1 inside [1,
    // 1]. "max 0" fails as soon as one target matches. A max of "x" falls back to the default.
    const Case cases[] = {
        {"defaults written out",
         MakeOperation("limit", {jaguars}, {{"max", "1000"}, {"min", "-1"}, {"scope", "group"}}), true},
        {"max 0, a target matches", MakeOperation("limit", {jaguars}, {{"max", "0"}, {"scope", "group"}}),
         false},
        {"max 0, no target matches", MakeOperation("limit", {mambas}, {{"max", "0"}, {"scope", "group"}}),
         true},
        {"min 1, no target matches", MakeOperation("limit", {mambas}, {{"min", "1"}, {"scope", "group"}}),
         false},
        {"min 1 max 1",
         MakeOperation("limit", {jaguars, mambas}, {{"min", "1"}, {"max", "1"}, {"scope", "group"}}), true},
        {"army scope is always satisfied",
         MakeOperation("limit", {jaguars}, {{"max", "0"}, {"scope", "army"}}), true},
        {"a malformed max is the default",
         MakeOperation("limit", {jaguars}, {{"max", "x"}, {"scope", "group"}}), true},
    };
    for (const Case& testCase : cases) {
        EXPECT_EQ(Satisfied(testCase.operation, MakeOption("Unit option")), testCase.expected)
            << testCase.name;
        // At group level a limit is always satisfied.
        EXPECT_TRUE(Satisfied(testCase.operation, MakeOption("Group option", "group"), -1)) << testCase.name;
    }
}

TEST_F(OperationConditionsTest, AnAddIsForbiddenByAnOptionAlreadyChosenOnTheUnit)
{
    // Unit 0 already holds options that forbid perk JMP and skill ld 1; an add that would give it
    // either is unsatisfied.
    const Option noJump =
        MakeOption("No jump pack", "", {MakeOperation("forbid", {MakeTarget("perk", {{"code", "JMP"}})})});
    const Option lowLeadership =
        MakeOption("Low leadership", "",
                   {MakeOperation("forbid", {MakeTarget("skill", {{"name", "ld"}, {"value", "1"}})})});
    world.group.units[0].options = {noJump, lowLeadership};
    struct Case {
        const char* name;
        Operation add;
        bool expected;
    };
    // The forbid perk names no value, so a JMP perk with value 2 still counts as equal. A weapon
    // coded JMP is another kind and passes. For the skill the value decides: ld 1 is refused and
    // ld 2 passes.
    const Case cases[] = {
        {"an equal perk", MakeOperation("add", {MakeTarget("perk", {{"code", "JMP"}, {"value", "2"}})}),
         false},
        {"the same code of another kind", MakeOperation("add", {MakeTarget("weapon", {{"code", "JMP"}})}),
         true},
        {"the forbidden skill value",
         MakeOperation("add", {MakeTarget("skill", {{"name", "ld"}, {"value", "1"}})}), false},
        {"another skill value", MakeOperation("add", {MakeTarget("skill", {{"name", "ld"}, {"value", "2"}})}),
         true},
    };
    for (const Case& testCase : cases)
        EXPECT_EQ(Satisfied(testCase.add, MakeOption("Upgrade")), testCase.expected) << testCase.name;
    // The other unit chose nothing.
    EXPECT_TRUE(Satisfied(cases[0].add, MakeOption("Upgrade"), 1));
}

TEST_F(OperationConditionsTest, StoredLimits)
{
    const Target jaguars = MakeTarget("unit", {{"name", "Jaguar"}});
    const Operation addJaguar = MakeOperation("add", {MakeTarget("unit", {{"name", "Jaguar"}})});
    const Operation addMamba = MakeOperation("add", {MakeTarget("unit", {{"name", "Mamba"}})});
    struct Case {
        const char* name;
        Operation limit;
        bool blocksJaguar;
        bool blocksMamba;
    };
    // The limits target Jaguars, so an added Mamba is never blocked. With the group's and the
    // roster's two Jaguars, max 1 blocks another Jaguar under army, roster or group scope, while
    // max 2 does not. Without a scope, or with a verb other than limit, nothing is counted.
    const Case cases[] = {
        {"without max", MakeOperation("limit", {jaguars}, {{"scope", "army"}}), false, false},
        {"max 1 over the army", MakeOperation("limit", {jaguars}, {{"max", "1"}, {"scope", "army"}}), true,
         false},
        {"max 1 over the roster", MakeOperation("limit", {jaguars}, {{"max", "1"}, {"scope", "roster"}}),
         true, false},
        {"max 2 over the army", MakeOperation("limit", {jaguars}, {{"max", "2"}, {"scope", "army"}}), false,
         false},
        {"max 1 in the group", MakeOperation("limit", {jaguars}, {{"max", "1"}, {"scope", "group"}}), true,
         false},
        {"another scope counts nothing", MakeOperation("limit", {jaguars}, {{"max", "1"}}), false, false},
        {"not a limit", MakeOperation("forbid", {jaguars}, {{"max", "0"}, {"scope", "army"}}), false, false},
    };
    for (const Case& testCase : cases) {
        EXPECT_EQ(testCase.limit.IsLimitReached(&world.group, addJaguar, &world.roster),
                  testCase.blocksJaguar)
            << testCase.name;
        EXPECT_EQ(testCase.limit.IsLimitReached(&world.group, addMamba, &world.roster), testCase.blocksMamba)
            << testCase.name;
        // Stored in the group, the same limit makes the add's IsSatisfied the negation of
        // blocksJaguar.
        world.group.limits = {testCase.limit};
        EXPECT_EQ(Satisfied(addJaguar, MakeOption("Upgrade")), !testCase.blocksJaguar) << testCase.name;
    }
    // An army-wide limit without a roster counts nothing.
    EXPECT_FALSE(cases[1].limit.IsLimitReached(&world.group, addJaguar, nullptr));
}

TEST_F(OperationConditionsTest, ASectionOptionAsksTheUnitAndItsPartner)
{
    const Option sectionOption = MakeOption("Section drill", "section");
    // A section option asks both unit 0 and its partner, unit 1: require needs both to match, and
    // forbid fails if either does.
    const Operation requireAtt3 =
        MakeOperation("require", {MakeTarget("skill", {{"name", "att"}, {"value", "3"}})});
    const Operation forbidAtt3 =
        MakeOperation("forbid", {MakeTarget("skill", {{"name", "att"}, {"value", "3"}})});
    EXPECT_FALSE(Satisfied(requireAtt3, sectionOption, 0)) << "the partner has no att 3";
    world.group.units[1].skills["att"] = 3;
    EXPECT_TRUE(Satisfied(requireAtt3, sectionOption, 0));
    EXPECT_FALSE(Satisfied(forbidAtt3, sectionOption, 0));

    // A unit without a section has no partner: a requirement misses, a forbid holds.
    // Two units without a section are no partners of each other.
    world.group.units[2].skills["att"] = 3;
    world.group.units[3].skills["att"] = 3;
    // Unit 2 has att 3 itself, yet the requirement misses because it has no partner to ask.
    EXPECT_FALSE(Satisfied(requireAtt3, sectionOption, 2));
    const Operation forbidAtt9 =
        MakeOperation("forbid", {MakeTarget("skill", {{"name", "att"}, {"value", "9"}})});
    EXPECT_TRUE(Satisfied(forbidAtt9, sectionOption, 2));
}

TEST_F(OperationConditionsTest, ARequirementOfACardSwapAsksForTheCardsOwnName)
{
    // swap adds a datacard, so it counts as a card swap. With plain, unit 0's countAs Scout
    // satisfies requireScout. With swap, only the card's own name satisfies the requirement, and
    // the expectations show that "HUNTER" matches "Hunter" regardless of case.
    const Option swap =
        MakeOption("Swap", "", {MakeOperation("add", {MakeTarget("datacard", {{"name", "Jaguar"}})})});
    const Option plain = MakeOption("Plain");
    const Operation requireScout = MakeOperation("require", {MakeTarget("datacard", {{"name", "Scout"}})});
    const Operation requireHunter = MakeOperation("require", {MakeTarget("datacard", {{"name", "HUNTER"}})});
    EXPECT_TRUE(Satisfied(requireScout, plain));
    EXPECT_FALSE(Satisfied(requireScout, swap));
    EXPECT_TRUE(Satisfied(requireHunter, swap));

    const Datacard& card = world.group.units[0].datacard;
    // A basename matching the card, a null option and a target that is not a datacard all pass the
    // check.
    EXPECT_TRUE(
        Operation::PassesDatacardSwapCheck(MakeTarget("datacard", {{"basename", "hunter"}}), card, &swap));
    EXPECT_TRUE(
        Operation::PassesDatacardSwapCheck(MakeTarget("datacard", {{"name", "Scout"}}), card, nullptr));
    EXPECT_TRUE(Operation::PassesDatacardSwapCheck(MakeTarget("skill", {{"name", "Scout"}}), card, &swap));
}

} // namespace
