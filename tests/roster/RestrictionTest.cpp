/*
 * Checks restriction rules at two levels. First, Compare alone is fed a function name, a limit
 * text, a count and a total. Then whole rules built by MakeRestriction run through Validate
 * against small rosters made by the builders below, and each case lists exactly the messages
 * expected, in order. In these cases roster scope gives at most one message, group scope gives one
 * per failing group followed by its name in parentheses, and unit scope gives the bare text per
 * failing unit. The last tests cover null rosters, a limit set after building, and that validation
 * changes neither rule nor roster.
 */
#include "ValidateBuilders.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using Messages = std::vector<std::string>;

// ---- Compare: the four functions and their defaults ----

struct CompareCase {
    // Also becomes the test name through the generator lambda, so it must be unique and
    // alphanumeric.
    const char* name;
    // Names are matched exactly, so "Max" and "" fall through and pass.
    std::string function;
    // Empty or non-numeric text falls back to a default the cases pin down: -99 for min, 1000000
    // for max, and 100000 for the ratios.
    std::string limit;
    // The count is 64-bit, so a count past 2147483647 can be tried.
    std::int64_t count;
    // Only the ratio functions use the total; a total of 0 makes them pass, as does a limit of 0.
    std::int64_t total;
    bool satisfied;
};

class RestrictionCompare : public testing::TestWithParam<CompareCase> {};

TEST_P(RestrictionCompare, SatisfiedAsTheFunctionSays)
{
    const CompareCase& c = GetParam();
    Restriction rule;
    rule.value = c.limit;
    // Only value is set on an otherwise default rule.
    EXPECT_EQ(rule.Compare(c.function, c.count, c.total), c.satisfied);
}

// The ratio cases fit count times limit against total: maxratio 4 passes 3 of 12 (12 <= 12) and
// fails 4 of 12 (16 > 12), and minratio 4 passes 3 of 12 and fails 2 of 12 (8 < 12).
// MaxCountBeyond32Bits fails because 4294967294 is compared whole; read as a 32-bit int it would
// be -2 and pass.
INSTANTIATE_TEST_SUITE_P(
    Functions, RestrictionCompare,
    testing::Values(CompareCase{"MinBelow", "min", "2", 1, 0, false},
                    CompareCase{"MinEqual", "min", "2", 2, 0, true},
                    CompareCase{"MinNegativeLimit", "min", "-3", -3, 0, true},
                    CompareCase{"MinWithoutLimitFrom99Up", "min", "", -99, 0, true},
                    CompareCase{"MinWithoutLimitBelow99", "min", "", -100, 0, false},
                    CompareCase{"MinLimitNotANumber", "min", "two", -99, 0, true},
                    CompareCase{"MaxEqual", "max", "2", 2, 0, true},
                    CompareCase{"MaxAbove", "max", "2", 3, 0, false},
                    CompareCase{"MaxWithoutLimitUpToAMillion", "max", "", 1000000, 0, true},
                    CompareCase{"MaxWithoutLimitAboveAMillion", "max", "", 1000001, 0, false},
                    CompareCase{"MaxNegativeCountBelowLimit", "max", "0", -5, 0, true},
                    CompareCase{"MaxCountBeyond32Bits", "max", "2147483647", 4294967294LL, 0, false},
                    CompareCase{"MaxratioOneInFour", "maxratio", "4", 3, 12, true},
                    CompareCase{"MaxratioMoreThanOneInFour", "maxratio", "4", 4, 12, false},
                    CompareCase{"MinratioOneInFour", "minratio", "4", 3, 12, true},
                    CompareCase{"MinratioLessThanOneInFour", "minratio", "4", 2, 12, false},
                    CompareCase{"RatioOverNothingPasses", "minratio", "4", 0, 0, true},
                    CompareCase{"RatioValueZeroPasses", "maxratio", "0", 12, 12, true},
                    CompareCase{"RatioWithoutValueIsOneIn100000", "maxratio", "", 1, 100000, true},
                    CompareCase{"RatioWithoutValueTooMany", "maxratio", "", 2, 100000, false},
                    CompareCase{"FunctionNamesAreExact", "Max", "2", 3, 0, true},
                    CompareCase{"EmptyFunctionPasses", "", "2", 3, 0, true}),
    [](const testing::TestParamInfo<CompareCase>& info) { return std::string(info.param.name); });

// ---- Whole rules on small rosters ----

struct RuleCase {
    const char* name;
    // The builder is called fresh for each test, so cases never share a roster; captureless
    // lambdas bind the builders that take an argument.
    Roster (*roster)();
    Restriction rule;
    // The exact list in order; an empty list means the roster passes.
    Messages expected;
};

class RestrictionRule : public testing::TestWithParam<RuleCase> {};

TEST_P(RestrictionRule, GivesExactlyTheExpectedMessages)
{
    const RuleCase& c = GetParam();
    // The roster is const, so Validate must work through a pointer to a read-only roster.
    const Roster roster = c.roster();
    EXPECT_EQ(c.rule.Validate(&roster), c.expected);
}

namespace {

// Groups of the definitions A, B, A and C (C is in neither value set of the cases).
Roster ThreeCountedGroups()
{
    // Under the value set {A, B}, three groups count (A, B, A) and C does not. So max 2 fails, mod
    // -1 brings 3 down to 2 and passes, and maxratio 100 passes because cgCount has no total. The
    // scope "Roster" with a capital, or no scope at all, gives no message even at max 0.
    return MakeRoster({MakeGroup("A", "Core", {}), MakeGroup("B", "Core", {}), MakeGroup("A", "Core", {}),
                       MakeGroup("C", "Core", {})});
}

Roster TwoCountedGroups()
{
    // Only A is in {A, B}, so cgCount is 1 and max 2 passes.
    return MakeRoster({MakeGroup("A", "Core", {}), MakeGroup("X", "Core", {})});
}

Roster WithSubGroupB()
{
    CombatGroup byHeading = MakeGroup("C", "Core", {});
    // The definition is C but its sub-group is B, so it counts as B; with both A groups that makes
    // 3, over max 2.
    byHeading.currentDef.group = "B";
    return MakeRoster({MakeGroup("A", "Core", {}), byHeading, MakeGroup("A", "Core", {})});
}

Roster FlaggedGroups(int flagged)
{
    Roster roster;
    for (int index = 0; index < 3; ++index) {
        CombatGroup group = MakeGroup("A", "Core", {});
        // The first `flagged` groups carry elite as true and the rest as false. maxratio 500
        // passes with one flagged group and fails with two, and without a flagname even three
        // flagged groups count 0.
        group.flags["elite"] = index < flagged;
        roster.AddCombatGroup(group);
    }
    return roster;
}

// 12 units in four groups of three; `veterans` units have their own veteran flag.
Roster TwelveUnits(int veterans)
{
    Roster roster;
    for (int groupIndex = 0; groupIndex < 4; ++groupIndex) {
        CombatGroup group = MakeGroupOfSize("A", "Core", 3);
        for (Unit& unit : group.units)
            unit.veteran = veterans-- > 0;
        roster.AddCombatGroup(group);
    }
    return roster;
}

Roster TwelveUnitsVeteranGroup()
{
    Roster roster = TwelveUnits(0);
    // No unit is veteran on its own, yet this group and the always-veteran one count all three
    // units each: 6 veteran units, over max 5.
    roster.combatGroups[1].veteran = true;
    roster.combatGroups[2].flags[GroupDef::AlwaysVeteranFlag] = true;
    return roster;
}

// A group that only counts as veteran does not make its units veteran.
Roster TwelveUnitsCountingAsVeteran()
{
    Roster roster = TwelveUnits(1);
    // With max 1 passing, only the single veteran unit counts; the three units of this group do
    // not.
    roster.combatGroups[3].flags[GroupDef::CountAsVeteranFlag] = true;
    return roster;
}

Roster StatTwoAndThree()
{
    // The pts values are 2, none and 3, so statCount sums to 5: it fails max 4 and passes max 5.
    // Over 3 units, minratio 1 passes (5 >= 3) and maxratio 1 fails (5 > 3).
    return MakeRoster({MakeGroup(
        "A", "Core", {MakeUnit("P", {{"pts", "2"}}), MakeUnit("Q"), MakeUnit("R", {{"pts", "3"}})})});
}

Roster HugeStats()
{
    // The sum 4294967294 exceeds the max of 2147483647, so the rule fails; summed in 32 bits it
    // would wrap to -2 and pass.
    return MakeRoster({MakeGroup(
        "A", "Core", {MakeUnit("P", {{"pts", "2147483647"}}), MakeUnit("R", {{"pts", "2147483647"}})})});
}

Roster StatValues()
{
    // Sizes 2, 4 and 5 against max 3: two units fail, yet only one message comes out.
    return MakeRoster({MakeGroup(
        "A", "Core",
        {MakeUnit("P", {{"size", "2"}}), MakeUnit("Q", {{"size", "4"}}), MakeUnit("R", {{"size", "5"}})})});
}

Roster StatValuesAllSmall()
{
    // Sizes 2 and 3 pass max 3 and still pass with mod 5, so statValue leaves mod out; 2 + 5 would
    // exceed 3.
    return MakeRoster(
        {MakeGroup("A", "Core", {MakeUnit("P", {{"size", "2"}}), MakeUnit("Q", {{"size", "3"}})})});
}

Roster NoUnitHasTheStat()
{
    // No unit has size, and min 1 with mod 2 still gives no message.
    return MakeRoster({MakeGroupOfSize("A", "Core", 2)});
}

Roster PerkGroups()
{
    // Two groups count (Empty and All), so max 1 fails and max 2 passes; minratio 1 over the three
    // groups fails because 2 < 3.
    Unit withPerk = MakeUnit("P");
    // The card's perk is "Stealth" while the rule names "stealth", yet the All group still counts.
    withPerk.datacard.AddPerk(MakePerk("Stealth"));
    Unit without = MakeUnit("Q");
    // Counted: a group without units and a group whose every card has the perk; not counted: a mixed group.
    return MakeRoster({MakeGroup("Empty", "Core", {}), MakeGroup("All", "Core", {withPerk, withPerk}),
                       MakeGroup("Mixed", "Core", {withPerk, without})});
}

Roster OptionUnits()
{
    Option option;
    option.text = "Jump Pack";
    Unit taken = MakeUnit("P");
    taken.options.push_back(option);
    // Three of the five units chose Jump Pack. So max 2 fails and max 3 passes, maxratio 2 fails
    // (6 > 5) and maxratio 1 passes (3 <= 5).
    return MakeRoster({MakeGroup("A", "Core", {taken, MakeUnit("Q")}),
                       MakeGroup("B", "Core", {taken, taken, MakeUnit("R")})});
}

Roster EmptyRoster()
{
    // No units at all, so minratio 4 over a total of 0 passes.
    return Roster();
}

// Groups for the group-scope rules: "Small" (2 units, user name "Red Team"), "Big" (4 units, veteran).
Roster SizedGroups()
{
    CombatGroup small = MakeGroupOfSize("Small", "Core", 2);
    // Small's messages end in "(Red Team)", while Big's end in its definition name.
    small.customName = "Red Team";
    CombatGroup big = MakeGroupOfSize("Big", "Core", 4);
    big.veteran = true;
    // unitCount min 3 fails Small only, and max 1 fails both. vet true keeps Big and vet non keeps
    // Small. The ignore list {Small} and groupName Big each leave Big alone. mod 5 does not lift
    // Small's 2 to 7.
    return MakeRoster({small, big});
}

Roster SizedGroupsTagged()
{
    Roster roster = SizedGroups();
    // A group rule with tag Raid applies only when the roster has the tag: without it nothing
    // fails, and with it Big's 4 units exceed max 3.
    roster.tags.insert("Raid");
    return roster;
}

Roster SizedGroupsCountAsVeteran()
{
    Roster roster = SizedGroups();
    // Small only counts as veteran, but vet true selects it along with Big.
    roster.combatGroups[0].flags[GroupDef::CountAsVeteranFlag] = true;
    return roster;
}

// One group "Mix": a card named X, a card swapped to X (alias), a card listing X under countAs, a card Y.
Roster CardGroups()
{
    // A max 0 rule on name X fails and max 1 passes, so exactly one card in the group matches by
    // name.
    Unit named = MakeUnit("x");
    Unit alias = MakeUnit("Z");
    alias.datacard.aliasName = "X";
    // Three of the four cards count by basename X, so max 2 fails and max 3 passes.
    Unit listed = MakeUnit("W", {{"countAs", "V,X"}});
    return MakeRoster({MakeGroup("Mix", "Core", {named, alias, listed, MakeUnit("Y")})});
}

// Units for the unit-scope rules, in order: stat 2, no stat, stat "abc", stat -99; skills on the first two.
Roster UnitStats()
{
    Unit first = MakeUnit("P", {{"armor", "2"}});
    first.skills["att"] = 4;
    Unit second = MakeUnit("Q");
    second.skills["att"] = 2;
    // For armor min 1, Q (no stat, read as 0) and S (-99) fail and R's "abc" is skipped; ignoring
    // Q and S leaves nothing. Max -99 fails P and Q. For the skill att, max 3 fails P (4) only,
    // and min 1 fails R and S, which have no att.
    return MakeRoster(
        {MakeGroup("A", "Core", {first, second}),
         MakeGroup("B", "Core", {MakeUnit("R", {{"armor", "abc"}}), MakeUnit("S", {{"armor", "-99"}})})});
}

// MakeRestriction takes the attributes, then the value set, then in some cases the ignored
// definitions or cards. The traces at the builders above show how each case reaches its messages.
const RuleCase ruleCases[] = {
    // Scope.
    {"ScopeIsCaseSensitive",
     ThreeCountedGroups,
     MakeRestriction(
         {{"scope", "Roster"}, {"variable", "cgCount"}, {"function", "max"}, {"value", "0"}, {"text", "m"}},
         {"A"}),
     {}},
    {"WithoutScopeNothing",
     ThreeCountedGroups,
     MakeRestriction({{"variable", "cgCount"}, {"function", "max"}, {"value", "0"}, {"text", "m"}}, {"A"}),
     {}},
    // cgCount: by definition name or sub-group; the value children are no limit.
    {"CgCountAbove",
     ThreeCountedGroups,
     MakeRestriction({{"scope", "roster"},
                      {"variable", "cgCount"},
                      {"function", "max"},
                      {"value", "2"},
                      {"text", "Too many"}},
                     {"A", "B"}),
     {"Too many"}},
    {"CgCountAtLimit",
     TwoCountedGroups,
     MakeRestriction({{"scope", "roster"},
                      {"variable", "cgCount"},
                      {"function", "max"},
                      {"value", "2"},
                      {"text", "Too many"}},
                     {"A", "B"}),
     {}},
    {"CgCountBySubGroup",
     WithSubGroupB,
     MakeRestriction({{"scope", "roster"},
                      {"variable", "cgCount"},
                      {"function", "max"},
                      {"value", "2"},
                      {"text", "Too many"}},
                     {"A", "B"}),
     {"Too many"}},
    {"CgCountWithMod",
     ThreeCountedGroups,
     MakeRestriction({{"scope", "roster"},
                      {"variable", "cgCount"},
                      {"function", "max"},
                      {"value", "2"},
                      {"mod", "-1"},
                      {"text", "Too many"}},
                     {"A", "B"}),
     {}},
    // flagCount: one flagged group per 500 points of the TV limit.
    {"FlagCountOneIn750",
     [] { return FlaggedGroups(1); },
     MakeRestriction({{"scope", "roster"},
                      {"variable", "flagCount"},
                      {"flagname", "elite"},
                      {"function", "maxratio"},
                      {"value", "500"},
                      {"text", "Flags"}}),
     {}},
    {"FlagCountTwoIn750",
     [] { return FlaggedGroups(2); },
     MakeRestriction({{"scope", "roster"},
                      {"variable", "flagCount"},
                      {"flagname", "elite"},
                      {"function", "maxratio"},
                      {"value", "500"},
                      {"text", "Flags"}}),
     {"Flags"}},
    {"FlagCountWithoutFlagNameCountsNothing",
     [] { return FlaggedGroups(3); },
     MakeRestriction({{"scope", "roster"},
                      {"variable", "flagCount"},
                      {"function", "max"},
                      {"value", "0"},
                      {"text", "Flags"}}),
     {}},
    // veteranUnitCount: one in four of the roster's units.
    {"VeteranUnitsThreeOfTwelve",
     [] { return TwelveUnits(3); },
     MakeRestriction({{"scope", "roster"},
                      {"variable", "veteranUnitCount"},
                      {"function", "maxratio"},
                      {"value", "4"},
                      {"text", "Vets"}}),
     {}},
    {"VeteranUnitsFourOfTwelve",
     [] { return TwelveUnits(4); },
     MakeRestriction({{"scope", "roster"},
                      {"variable", "veteranUnitCount"},
                      {"function", "maxratio"},
                      {"value", "4"},
                      {"text", "Vets"}}),
     {"Vets"}},
    {"VeteranGroupsCountAllTheirUnits",
     TwelveUnitsVeteranGroup,
     MakeRestriction({{"scope", "roster"},
                      {"variable", "veteranUnitCount"},
                      {"function", "max"},
                      {"value", "5"},
                      {"text", "Vets"}}),
     {"Vets"}},
    {"CountingAsVeteranIsNotVeteran",
     TwelveUnitsCountingAsVeteran,
     MakeRestriction({{"scope", "roster"},
                      {"variable", "veteranUnitCount"},
                      {"function", "max"},
                      {"value", "1"},
                      {"text", "Vets"}}),
     {}},
    {"MinratioOnAnEmptyRosterPasses",
     EmptyRoster,
     MakeRestriction({{"scope", "roster"},
                      {"variable", "veteranUnitCount"},
                      {"function", "minratio"},
                      {"value", "4"},
                      {"text", "Vets"}}),
     {}},
    // optionCount: units that chose the option.
    {"OptionCountAbove",
     OptionUnits,
     MakeRestriction({{"scope", "roster"},
                      {"variable", "optionCount"},
                      {"varname", "Jump Pack"},
                      {"function", "max"},
                      {"value", "2"},
                      {"text", "Packs"}}),
     {"Packs"}},
    {"OptionCountAtLimit",
     OptionUnits,
     MakeRestriction({{"scope", "roster"},
                      {"variable", "optionCount"},
                      {"varname", "Jump Pack"},
                      {"function", "max"},
                      {"value", "3"},
                      {"text", "Packs"}}),
     {}},
    // The ratio functions measure optionCount against the roster's units (3 of 5 here).
    {"OptionCountRatioOverUnitsTooHigh",
     OptionUnits,
     MakeRestriction({{"scope", "roster"},
                      {"variable", "optionCount"},
                      {"varname", "Jump Pack"},
                      {"function", "maxratio"},
                      {"value", "2"},
                      {"text", "Packs"}}),
     {"Packs"}},
    {"OptionCountRatioOverUnitsWithin",
     OptionUnits,
     MakeRestriction({{"scope", "roster"},
                      {"variable", "optionCount"},
                      {"varname", "Jump Pack"},
                      {"function", "maxratio"},
                      {"value", "1"},
                      {"text", "Packs"}}),
     {}},
    // statCount sums the values.
    {"StatCountSumsValues",
     StatTwoAndThree,
     MakeRestriction({{"scope", "roster"},
                      {"variable", "statCount"},
                      {"varname", "pts"},
                      {"function", "max"},
                      {"value", "4"},
                      {"text", "Points"}}),
     {"Points"}},
    {"StatCountAtLimit",
     StatTwoAndThree,
     MakeRestriction({{"scope", "roster"},
                      {"variable", "statCount"},
                      {"varname", "pts"},
                      {"function", "max"},
                      {"value", "5"},
                      {"text", "Points"}}),
     {}},
    {"StatCountDoesNotWrapAround",
     HugeStats,
     MakeRestriction({{"scope", "roster"},
                      {"variable", "statCount"},
                      {"varname", "pts"},
                      {"function", "max"},
                      {"value", "2147483647"},
                      {"text", "Points"}}),
     {"Points"}},
    // statCount against the units: 5 points over 3 units.
    {"StatCountRatioAtLeastOnePerUnit",
     StatTwoAndThree,
     MakeRestriction({{"scope", "roster"},
                      {"variable", "statCount"},
                      {"varname", "pts"},
                      {"function", "minratio"},
                      {"value", "1"},
                      {"text", "Points"}}),
     {}},
    {"StatCountRatioAboveOnePerUnit",
     StatTwoAndThree,
     MakeRestriction({{"scope", "roster"},
                      {"variable", "statCount"},
                      {"varname", "pts"},
                      {"function", "maxratio"},
                      {"value", "1"},
                      {"text", "Points"}}),
     {"Points"}},
    // cgCount has no total, so a ratio over it always passes.
    {"CgCountRatioHasNoTotal",
     ThreeCountedGroups,
     MakeRestriction({{"scope", "roster"},
                      {"variable", "cgCount"},
                      {"function", "maxratio"},
                      {"value", "100"},
                      {"text", "Too many"}},
                     {"A", "B"}),
     {}},
    // statValue: the first failing unit ends the rule; a roster in which every unit passes is legal.
    {"StatValueFirstFailureOnly",
     StatValues,
     MakeRestriction({{"scope", "roster"},
                      {"variable", "statValue"},
                      {"varname", "size"},
                      {"function", "max"},
                      {"value", "3"},
                      {"text", "Too big"}}),
     {"Too big"}},
    {"StatValueAllPass",
     StatValuesAllSmall,
     MakeRestriction({{"scope", "roster"},
                      {"variable", "statValue"},
                      {"varname", "size"},
                      {"function", "max"},
                      {"value", "3"},
                      {"text", "Too big"}}),
     {}},
    {"StatValueAllPassModIgnored",
     StatValuesAllSmall,
     MakeRestriction({{"scope", "roster"},
                      {"variable", "statValue"},
                      {"varname", "size"},
                      {"function", "max"},
                      {"value", "3"},
                      {"mod", "5"},
                      {"text", "Too big"}}),
     {}},
    {"StatValueNoUnitHasTheStat",
     NoUnitHasTheStat,
     MakeRestriction({{"scope", "roster"},
                      {"variable", "statValue"},
                      {"varname", "size"},
                      {"function", "min"},
                      {"value", "1"},
                      {"mod", "2"},
                      {"text", "Too small"}}),
     {}},
    // cgsWithPerkCount.
    {"PerkGroupsCountEmptyAndAll",
     PerkGroups,
     MakeRestriction({{"scope", "roster"},
                      {"variable", "cgsWithPerkCount"},
                      {"perk", "stealth"},
                      {"function", "max"},
                      {"value", "1"},
                      {"text", "Stealthy"}}),
     {"Stealthy"}},
    {"PerkGroupsAtLimit",
     PerkGroups,
     MakeRestriction({{"scope", "roster"},
                      {"variable", "cgsWithPerkCount"},
                      {"perk", "stealth"},
                      {"function", "max"},
                      {"value", "2"},
                      {"text", "Stealthy"}}),
     {}},
    {"PerkGroupsRatioOverGroups",
     PerkGroups,
     MakeRestriction({{"scope", "roster"},
                      {"variable", "cgsWithPerkCount"},
                      {"perk", "stealth"},
                      {"function", "minratio"},
                      {"value", "1"},
                      {"text", "Stealthy"}}),
     {"Stealthy"}},
    // Unknown variables count 0, plus mod, and are still compared.
    {"UnknownVariableCountsZero",
     ThreeCountedGroups,
     MakeRestriction({{"scope", "roster"},
                      {"variable", "tankCount"},
                      {"function", "min"},
                      {"value", "1"},
                      {"text", "None"}}),
     {"None"}},
    {"UnknownVariablePlusMod",
     ThreeCountedGroups,
     MakeRestriction({{"scope", "roster"},
                      {"variable", "tankCount"},
                      {"function", "min"},
                      {"value", "1"},
                      {"mod", "1"},
                      {"text", "None"}}),
     {}},
    {"EmptyTextIsStillAMessage",
     ThreeCountedGroups,
     MakeRestriction({{"scope", "roster"}, {"variable", "tankCount"}, {"function", "min"}, {"value", "1"}}),
     {""}},

    // Group scope: one message per failing group, named by GetName.
    {"GroupUnitCount",
     SizedGroups,
     MakeRestriction({{"scope", "group"},
                      {"variable", "unitCount"},
                      {"function", "min"},
                      {"value", "3"},
                      {"text", "Small"}}),
     {"Small (Red Team)"}},
    {"GroupUnitCountEveryGroup",
     SizedGroups,
     MakeRestriction({{"scope", "group"},
                      {"variable", "unitCount"},
                      {"function", "max"},
                      {"value", "1"},
                      {"text", "Big"}}),
     {"Big (Red Team)", "Big (Big)"}},
    {"GroupIgnoredDefinition",
     SizedGroups,
     MakeRestriction({{"scope", "group"},
                      {"variable", "unitCount"},
                      {"function", "max"},
                      {"value", "1"},
                      {"text", "Big"}},
                     {}, {"Small"}),
     {"Big (Big)"}},
    {"GroupNameSelectsDefinition",
     SizedGroups,
     MakeRestriction({{"scope", "group"},
                      {"variable", "unitCount"},
                      {"groupName", "Big"},
                      {"function", "max"},
                      {"value", "1"},
                      {"text", "Big"}}),
     {"Big (Big)"}},
    {"GroupTagMissing",
     SizedGroups,
     MakeRestriction({{"scope", "group"},
                      {"variable", "unitCount"},
                      {"tag", "Raid"},
                      {"function", "max"},
                      {"value", "1"},
                      {"text", "Big"}}),
     {}},
    {"GroupTagPresent",
     SizedGroupsTagged,
     MakeRestriction({{"scope", "group"},
                      {"variable", "unitCount"},
                      {"tag", "Raid"},
                      {"function", "max"},
                      {"value", "3"},
                      {"text", "Big"}}),
     {"Big (Big)"}},
    {"GroupVeteranOnly",
     SizedGroups,
     MakeRestriction({{"scope", "group"},
                      {"variable", "unitCount"},
                      {"vet", "true"},
                      {"function", "max"},
                      {"value", "1"},
                      {"text", "Big"}}),
     {"Big (Big)"}},
    {"GroupNonVeteranOnly",
     SizedGroups,
     MakeRestriction({{"scope", "group"},
                      {"variable", "unitCount"},
                      {"vet", "non"},
                      {"function", "max"},
                      {"value", "1"},
                      {"text", "Big"}}),
     {"Big (Red Team)"}},
    {"GroupCountingAsVeteran",
     SizedGroupsCountAsVeteran,
     MakeRestriction({{"scope", "group"},
                      {"variable", "unitCount"},
                      {"vet", "true"},
                      {"function", "max"},
                      {"value", "1"},
                      {"text", "Big"}}),
     {"Big (Red Team)", "Big (Big)"}},
    {"GroupUnknownVariableCountsZero",
     SizedGroups,
     MakeRestriction({{"scope", "group"}, {"variable", "size"}, {"function", "min"}, {"value", "1"}}),
     {" (Red Team)", " (Big)"}},
    {"GroupModIsNotUsed",
     SizedGroups,
     MakeRestriction({{"scope", "group"},
                      {"variable", "unitCount"},
                      {"function", "min"},
                      {"value", "3"},
                      {"mod", "5"},
                      {"text", "Small"}}),
     {"Small (Red Team)"}},
    {"DatacardByNameCountsTheCardOnly",
     CardGroups,
     MakeRestriction({{"scope", "group"},
                      {"variable", "datacardCount"},
                      {"name", "X"},
                      {"function", "max"},
                      {"value", "0"},
                      {"text", "Xs"}}),
     {"Xs (Mix)"}},
    {"DatacardByNameOneCard",
     CardGroups,
     MakeRestriction({{"scope", "group"},
                      {"variable", "datacardCount"},
                      {"name", "X"},
                      {"function", "max"},
                      {"value", "1"},
                      {"text", "Xs"}}),
     {}},
    {"DatacardByBaseNameCountsAliasAndList",
     CardGroups,
     MakeRestriction({{"scope", "group"},
                      {"variable", "datacardCount"},
                      {"basename", "X"},
                      {"function", "max"},
                      {"value", "2"},
                      {"text", "Xs"}}),
     {"Xs (Mix)"}},
    {"DatacardByBaseNameThreeCards",
     CardGroups,
     MakeRestriction({{"scope", "group"},
                      {"variable", "datacardCount"},
                      {"basename", "X"},
                      {"function", "max"},
                      {"value", "3"},
                      {"text", "Xs"}}),
     {}},

    // Unit scope: the bare text for each failing unit, in roster order.
    {"UnitStatLackingCountsZero",
     UnitStats,
     MakeRestriction({{"scope", "unit"},
                      {"variable", "stat"},
                      {"varname", "armor"},
                      {"function", "min"},
                      {"value", "1"},
                      {"text", "Armour"}}),
     // Q lacks the stat (0) and S has -99; R's text is no number and is skipped.
     {"Armour", "Armour"}},
    {"UnitStatIgnoredCard",
     UnitStats,
     MakeRestriction({{"scope", "unit"},
                      {"variable", "stat"},
                      {"varname", "armor"},
                      {"function", "min"},
                      {"value", "1"},
                      {"text", "Armour"}},
                     {}, {"Q", "S"}),
     {}},
    {"UnitStatMinusNinetyNineIsAValue",
     UnitStats,
     MakeRestriction({{"scope", "unit"},
                      {"variable", "stat"},
                      {"varname", "armor"},
                      {"function", "max"},
                      {"value", "-99"},
                      {"text", "Armour"}}),
     // P (2) and Q (0) exceed -99; S (-99) does not; R is skipped.
     {"Armour", "Armour"}},
    {"UnitSkill",
     UnitStats,
     MakeRestriction({{"scope", "unit"},
                      {"variable", "skill"},
                      {"varname", "att"},
                      {"function", "max"},
                      {"value", "3"},
                      {"text", "Skilled"}}),
     {"Skilled"}},
    {"UnitSkillAbsentIsZero",
     UnitStats,
     MakeRestriction({{"scope", "unit"},
                      {"variable", "skill"},
                      {"varname", "att"},
                      {"function", "min"},
                      {"value", "1"},
                      {"text", "Unskilled"}}),
     {"Unskilled", "Unskilled"}},
};

} // namespace

// Each case's name becomes its test name.
INSTANTIATE_TEST_SUITE_P(Rules, RestrictionRule, testing::ValuesIn(ruleCases),
                         [](const testing::TestParamInfo<RuleCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(RestrictionEvaluation, NullRosterGivesNothing)
{
    const Restriction rule = MakeRestriction(
        {{"scope", "roster"}, {"variable", "x"}, {"function", "min"}, {"value", "1"}, {"text", "m"}});
    // A null roster, group or unit gives an empty list, even for a min 1 rule that a count of 0
    // would fail.
    EXPECT_TRUE(rule.Validate(nullptr).empty());
    EXPECT_TRUE(rule.ValidateGroup(nullptr, nullptr).empty());
    EXPECT_TRUE(rule.ValidateUnit(nullptr, nullptr).empty());
}

TEST(RestrictionEvaluation, LimitComesFromTheValueText)
{
    // The data reader puts the element's text in `value` when there is no value attribute.
    Restriction rule = MakeRestriction(
        {{"scope", "roster"}, {"variable", "cgCount"}, {"function", "max"}, {"text", "m"}}, {"A"});
    // Set after building: three A groups over max 1 give "m".
    rule.value = "1";
    const Roster roster = ThreeCountedGroups();
    EXPECT_EQ(rule.Validate(&roster), Messages{"m"});
}

TEST(RestrictionEvaluation, ReadingAddsNothing)
{
    const Restriction rule = MakeRestriction(
        {{"scope", "group"}, {"variable", "unitCount"}, {"vet", "non"}, {"function", "max"}, {"value", "9"}});
    Roster roster = SizedGroups();
    // Flags are cleared, so any entry added while reading vet would show.
    roster.combatGroups[0].flags.clear();
    const Roster before = roster;
    // The result is ignored; only side effects are checked.
    rule.Validate(&roster);
    // Still exactly the five attributes passed to MakeRestriction.
    EXPECT_EQ(rule.attributes.size(), 5u);
    EXPECT_TRUE(roster.combatGroups[0].flags.empty());
    EXPECT_EQ(roster.combatGroups[0].units.size(), before.combatGroups[0].units.size());
}
