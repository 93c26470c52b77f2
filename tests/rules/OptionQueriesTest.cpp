/*
 * Tests Option's own queries on options built in memory: the TV it reports, equality, the order
 * options are applied in, what a chosen option forbids, and whether it modifies a skill or is a
 * veteran option. Small helpers each build an option with a single operation aimed at one kind of
 * target. The tests then compare the answers for these options.
 */
#include "TargetTestObjects.h"

#include <gtest/gtest.h>

namespace {

// An add on the leader scope, which GetApplyOrder puts first.
Option LeaderOption()
{
    return MakeOption("Promote", "", {MakeOperation("add", {MakeTarget("scope", {{"name", "leader"}})})});
}

// An add on a variant target; the tests treat it as a card swap, applied second and caught by a
// swaps forbid.
Option VariantOption()
{
    return MakeOption("Refit", "", {MakeOperation("add", {MakeTarget("variant", {{"name", "Hunter"}})})});
}

Option WeaponOption()
{
    return MakeOption("Rockets", "", {MakeOperation("add", {MakeTarget("weapon", {{"code", "RP"}})})});
}

Option SkillOption()
{
    return MakeOption("Drill", "", {MakeOperation("modify", {MakeTarget("skill", {{"name", "att"}})})});
}

TEST(OptionTVTest, AlternativeTVWinsUnlessUnset)
{
    Option option;
    option.tv = 15;
    // An alternative TV of 0 is used as it is; only -99 falls back to tv.
    option.fmtv = 0;
    EXPECT_EQ(option.GetTV(), 0);
    option.fmtv = -99;
    EXPECT_EQ(option.GetTV(), 15);
}

TEST(OptionEqualityTest, CopiesAreEqualSeparateReadingsAreNot)
{
    const Option chosen = WeaponOption();
    const Option copy = chosen;
    const Option readAgain = WeaponOption();
    EXPECT_TRUE(copy == chosen);
    // Options built separately with equal content compare unequal, while a copy compares equal.
    EXPECT_FALSE(readAgain == chosen);
}

TEST(OptionEqualityTest, DiffersByAnyComparedField)
{
    const Option chosen = WeaponOption();
    Option changed = chosen;
    changed.tv = 3;
    EXPECT_FALSE(changed == chosen);
    changed = chosen;
    changed.scope = "section";
    EXPECT_FALSE(changed == chosen);
    changed = chosen;
    changed.operations.push_back(MakeOperation("modify"));
    EXPECT_FALSE(changed == chosen);
}

struct ApplyOrderCase {
    const char* name;
    Option option;
    int order;
};

class ApplyOrderTest : public testing::TestWithParam<ApplyOrderCase> {};

TEST_P(ApplyOrderTest, LeaderFirstThenCardSwapsThenTheRest)
{
    // The order is 0 when any add targets the leader scope, 1 for an add of a datacard or variant,
    // and 2 otherwise. A veteran scope, or a require on the leader, counts as neither.
    EXPECT_EQ(GetParam().option.GetApplyOrder(), GetParam().order);
}

INSTANTIATE_TEST_SUITE_P(
    Queries, ApplyOrderTest,
    testing::Values(
        ApplyOrderCase{"LeaderAndCardSwap",
                       MakeOption("Both", "",
                                  {MakeOperation("add", {MakeTarget("datacard", {{"name", "Hunter"}}),
                                                         MakeTarget("scope", {{"name", "leader"}})})}),
                       0},
        ApplyOrderCase{"LeaderOnly", LeaderOption(), 0}, ApplyOrderCase{"VariantOnly", VariantOption(), 1},
        ApplyOrderCase{"WeaponOnly", WeaponOption(), 2},
        ApplyOrderCase{
            "VeteranScopeIsNoLeader",
            MakeOption("Vet", "", {MakeOperation("add", {MakeTarget("scope", {{"name", "veteran"}})})}), 2},
        ApplyOrderCase{
            "LeaderRequiredIsNoLeader",
            MakeOption("Req", "", {MakeOperation("require", {MakeTarget("scope", {{"name", "leader"}})})}),
            2}),
    [](const testing::TestParamInfo<ApplyOrderCase>& info) { return info.param.name; });

TEST(OptionQueriesTest, ARequiredCardIsNoCardSwap)
{
    const Option option =
        MakeOption("Req", "", {MakeOperation("require", {MakeTarget("datacard", {{"name", "Hunter"}})})});
    // Only an add of a datacard counts as a card swap; a require of the same target does not.
    EXPECT_FALSE(option.AddsDatacard());
}

TEST(OptionForbidsTest, SwapsForbidEveryCardSwapAndNothingElse)
{
    const Option chosen = MakeOption(
        "No refits", "",
        {MakeOperation("forbid", {MakeTarget("option", {{"text", "Rockets"}})}, {{"swaps", "true"}})});
    const Option variant = VariantOption();
    const Option rockets = WeaponOption();
    EXPECT_TRUE(chosen.Forbids(&variant));
    // With swaps set to true, the forbid applies to card swaps only, and its Rockets target is not
    // checked.
    EXPECT_FALSE(chosen.Forbids(&rockets)) << "the swaps forbid decides alone, whatever its targets";
}

TEST(OptionForbidsTest, NonSkillForbidsEveryOptionThatChangesNoSkill)
{
    const Option chosen =
        MakeOption("Focus", "", {MakeOperation("forbid", {MakeTarget("option", {{"type", "non-skill"}})})});
    const Option weapon = WeaponOption();
    const Option skill = SkillOption();
    EXPECT_TRUE(chosen.Forbids(&weapon));
    EXPECT_FALSE(chosen.Forbids(&skill));
}

TEST(OptionForbidsTest, ByTextAndByVeteranFlag)
{
    const Option chosen =
        MakeOption("Focus", "",
                   {MakeOperation("forbid", {MakeTarget("option", {{"text", "Rockets"}}),
                                             MakeTarget("option", {{"veteran", "true"}})})});
    const Option rockets = WeaponOption();
    Option veteran = SkillOption();
    veteran.veteran = true;
    const Option skill = SkillOption();
    EXPECT_TRUE(chosen.Forbids(&rockets));
    EXPECT_TRUE(chosen.Forbids(&veteran));
    EXPECT_FALSE(chosen.Forbids(&skill));
    // A null option is never forbidden.
    EXPECT_FALSE(chosen.Forbids(nullptr));
}

TEST(OptionForbidsTest, FurtherOptionsForbidIsRecognised)
{
    // A forbid of type furtherOptions, with no targets at all.
    const Option chosen = MakeOption("Last", "", {MakeOperation("forbid", {}, {{"type", "furtherOptions"}})});
    EXPECT_TRUE(chosen.ForbidsFurtherOptions());
    EXPECT_FALSE(WeaponOption().ForbidsFurtherOptions());
}

TEST(OptionQueriesTest, ModifiesSkillKnowsOnlySkills)
{
    EXPECT_TRUE(SkillOption().ModifiesSkill("skill"));
    // Asking with skill is true only for the option whose modify targets a skill, and asking with
    // stat is false for it.
    EXPECT_FALSE(SkillOption().ModifiesSkill("stat"));
    EXPECT_FALSE(WeaponOption().ModifiesSkill("skill"));
}

TEST(OptionQueriesTest, VeteranOptionByOwnFlagOrByItsOptionGroup)
{
    Option option = WeaponOption();
    EXPECT_FALSE(option.IsVeteranOption());
    // This relies on MakeOption giving the option a family to set. The family's veteran flag alone
    // makes the option a veteran option.
    option.groupLimits->veteran = true;
    EXPECT_TRUE(option.IsVeteranOption());
}

} // namespace
