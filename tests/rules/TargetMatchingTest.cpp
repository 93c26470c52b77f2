/*
 * Checks how a Target decides whether it matches a unit, its combat group and the roster, and how
 * Target parses numbers and compares identities. The fixture builds one world through RulesWorld
 * and fills its single unit with a card, weapons, a perk, skills and an option, so every target
 * kind has something to find. Matches always asks about the first unit of the group. The main test
 * walks a table of cases and names each failing row in its message, while the later fixture tests
 * change one field between two checks to show what that field alone decides. The last three tests
 * need no world and call Target directly.
 */
#include "TargetTestObjects.h"

#include <gtest/gtest.h>

namespace {

// One unit with something of every kind a target can ask about, the leader of the army command group.
class TargetMatchingTest : public ::testing::Test {
protected:
    // The values set here are the ones the case table relies on, so changing any of them changes
    // which rows are expected to match.
    TargetMatchingTest()
    {
        // The second argument puts the unit in section alpha, which the section case asks for.
        Unit& hunter = world.AddUnit("Hunter", "alpha");
        Datacard& card = hunter.datacard;
        card.type = "Gear";
        card.baseName = "Hunter";
        // The table expects entries of this list to compare exactly (Scout matches, scout does
        // not), while the card's own name matches in any case.
        card.SetStat("countAs", "Scout,Jäger");
        card.SetStat("armor", "6");
        // damage1 and damage2 give two L boxes and damage3 one H box, which the armor cases count:
        // L with count 2 matches, L with count 3 does not, and H alone matches with the default
        // count.
        card.SetStat("damage1", "L");
        card.SetStat("damage2", "L");
        card.SetStat("damage3", "H");
        card.SetStat("movement1Type", "W");
        // Hunter Commander is here so a variant target naming only the word Commander can be shown
        // to match.
        card.variantNames = {"Headhunter", "Hunter Commander"};
        // The mount is adjusted before it goes into weapons, so the card's first weapon carries
        // the 2 rounds the ammo case asks for, while MRP stays as MakeMount builds it.
        WeaponRef cannon = MakeMount("LAC");
        cannon.rounds = 2;
        card.weapons = {cannon, MakeMount("MRP")};
        // Its value 2 is what the perk-with-value case expects, and its name Stable is what the
        // flaw case finds, so the table expects a flaw target to match this kind-kPerk perk by
        // name.
        card.perks = {MakePerk("STB", "Stable", "", Perk::kPerk, "2")};
        // No ew skill is given, so the case asking for ew with value 0 shows that a missing skill
        // reads as 0.
        hunter.skills = {{"att", 3}, {"def", 2}};
        // The unit is leader but is not flagged armycommander; together with armyCommandGroup
        // below this is what makes the scope armycommander case match.
        hunter.leader = true;
        Option rocketPack = MakeOption("Rocket Pack");
        // The option is veteran, not the unit or the group, so option veteran=true matches while
        // scope veteran does not.
        rocketPack.veteran = true;
        hunter.options = {rocketPack};

        world.group.armyCommandGroup = true;
        // The roster tag the army tag case looks for.
        world.roster.tags = {"Urban"};
    }

    // Always tests the first unit of the group with the world's group and roster; tests about
    // another unit or a missing pointer call Target::Matches themselves.
    bool Matches(const Target& target) const
    {
        return target.Matches(&world.group.units[0], &world.group, &world.roster);
    }

    // Members are built before the constructor body runs, so the group Strike of type Core,
    // sub-group Hunters, faction NOR, field guide north, period Rising and pl 3 named by the cases
    // are already in place.
    RulesWorld world;
};

// One row of the table; name is printed with a failing expectation so the row can be found.
struct MatchCase {
    const char* name;
    Target target;
    bool expected;
};

TEST_F(TargetMatchingTest, EveryKindOnAUnit)
{
    // Several rows pin down precedence or defaults rather than plain lookups: a datacard name that
    // fails decides even when the type would match, a stat asked without value matches only when
    // absent, an unknown kind is false and its op=not form true, and scope=group makes card kinds
    // fail. Empty values differ by kind: an army target with empty code and faction matches, an
    // option with empty text does not.
    const MatchCase cases[] = {
        {"datacard by own name, any case", MakeTarget("datacard", {{"name", "hunter"}}), true},
        {"datacard by an entry of countAs", MakeTarget("datacard", {{"name", "Scout"}}), true},
        {"datacard countAs entries compare exactly", MakeTarget("datacard", {{"name", "scout"}}), false},
        {"datacard name decides before type", MakeTarget("datacard", {{"name", "Other"}, {"type", "Gear"}}),
         false},
        {"datacard by type", MakeTarget("datacard", {{"type", "Gear"}}), true},
        {"datacard by base name", MakeTarget("datacard", {{"basename", "Hunter"}}), true},
        {"datacard base name is case-sensitive", MakeTarget("datacard", {{"basename", "hunter"}}), false},
        {"datacard without attributes", MakeTarget("datacard"), false},
        {"variant by full name", MakeTarget("variant", {{"name", "Headhunter"}}), true},
        {"variant by one word", MakeTarget("variant", {{"name", "Commander"}}), true},
        {"variant not on the card", MakeTarget("variant", {{"name", "Jaguar"}}), false},
        {"variant honours op=not", MakeTarget("variant", {{"name", "Headhunter"}, {"op", "not"}}), false},
        {"weapon by code, any case", MakeTarget("weapon", {{"code", "lac"}}), true},
        {"weapon count over every code", MakeTarget("weapon", {{"count", "2"}}), true},
        {"weapon count too high", MakeTarget("weapon", {{"count", "3"}}), false},
        {"weapon with rounds", MakeTarget("weapon", {{"code", "LAC"}, {"ammo", "2"}}), true},
        {"weapon the card lacks", MakeTarget("weapon", {{"code", "XYZ"}}), false},
        {"skill equal", MakeTarget("skill", {{"name", "att"}, {"value", "3"}}), true},
        {"skill with a plus sign", MakeTarget("skill", {{"name", "att"}, {"value", "+3"}}), true},
        {"skill with a leading zero", MakeTarget("skill", {{"name", "att"}, {"value", "03"}}), true},
        {"skill different", MakeTarget("skill", {{"name", "att"}, {"value", "2"}}), false},
        {"skill the unit lacks reads 0", MakeTarget("skill", {{"name", "ew"}, {"value", "0"}}), true},
        {"skill without value", MakeTarget("skill", {{"name", "att"}}), false},
        {"skill with a value that is no number", MakeTarget("skill", {{"name", "att"}, {"value", "x"}}),
         false},
        {"perk by code", MakeTarget("perk", {{"code", "STB"}}), true},
        {"perk with its value", MakeTarget("perk", {{"code", "STB"}, {"value", "2"}}), true},
        {"perk with another value", MakeTarget("perk", {{"code", "STB"}, {"value", "3"}}), false},
        {"flaw by name", MakeTarget("flaw", {{"name", "Stable"}}), true},
        {"stat equal", MakeTarget("stat", {{"name", "armor"}, {"value", "6"}}), true},
        {"absent stat without value", MakeTarget("stat", {{"name", "sensors"}}), true},
        {"present stat without value", MakeTarget("stat", {{"name", "armor"}}), false},
        {"option by text", MakeTarget("option", {{"text", "Rocket Pack"}}), true},
        {"option star with a chosen option", MakeTarget("option", {{"text", "*"}}), true},
        {"option star of type further", MakeTarget("option", {{"text", "*"}, {"type", "further"}}), false},
        {"option by scope", MakeTarget("option", {{"scope", "section"}}), false},
        {"option by veteran true", MakeTarget("option", {{"veteran", "true"}}), true},
        {"option by veteran false", MakeTarget("option", {{"veteran", "false"}}), false},
        {"option with an empty text asks nothing", MakeTarget("option", {{"text", ""}}), false},
        {"armor boxes", MakeTarget("armor", {{"code", "L"}, {"count", "2"}}), true},
        {"armor boxes, count 1 by default", MakeTarget("armor", {{"code", "H"}}), true},
        {"armor boxes too few", MakeTarget("armor", {{"code", "L"}, {"count", "3"}}), false},
        {"scope leader", MakeTarget("scope", {{"name", "leader"}}), true},
        {"scope armycommander", MakeTarget("scope", {{"name", "armycommander"}}), true},
        {"scope armycommandgroup", MakeTarget("scope", {{"name", "armycommandgroup"}}), true},
        {"scope veteran", MakeTarget("scope", {{"name", "veteran"}}), false},
        {"scope of another name", MakeTarget("scope", {{"name", "boss"}}), false},
        {"section equal", MakeTarget("section", {{"name", "alpha"}}), true},
        {"section empty", MakeTarget("section"), false},
        {"army by code", MakeTarget("army", {{"code", "north"}}), true},
        {"army by faction", MakeTarget("army", {{"faction", "NOR"}}), true},
        {"army of another faction", MakeTarget("army", {{"faction", "SOU"}}), false},
        {"army by roster tag", MakeTarget("army", {{"tag", "Urban"}}), true},
        {"army with empty values asks nothing", MakeTarget("army", {{"code", ""}, {"faction", ""}}), true},
        {"army op=not is no tag", MakeTarget("army", {{"faction", "NOR"}, {"op", "not"}}), false},
        {"army op=not of another faction", MakeTarget("army", {{"faction", "SOU"}, {"op", "not"}}), true},
        {"group without attributes", MakeTarget("group"), true},
        {"group by definition name", MakeTarget("group", {{"name", "Strike"}}), true},
        {"group by sub-group text", MakeTarget("group", {{"name", "Hunters"}}), true},
        {"group of another name", MakeTarget("group", {{"name", "Recon"}}), false},
        {"group by type", MakeTarget("group", {{"type", "Core"}}), true},
        {"group name and wrong type", MakeTarget("group", {{"name", "Strike"}, {"type", "Elite"}}), false},
        {"movement type", MakeTarget("movementType", {{"code", "W"}}), true},
        {"movement type the card lacks", MakeTarget("movementType", {{"code", "T"}}), false},
        {"group type", MakeTarget("type", {{"name", "Core"}}), true},
        {"pl equal", MakeTarget("pl", {{"value", "3"}}), true},
        {"pl different", MakeTarget("pl", {{"value", "2"}}), false},
        {"period", MakeTarget("period", {{"name", "Rising"}}), true},
        {"roster pl", MakeTarget("roster", {{"pl", "3"}}), true},
        {"roster without pl", MakeTarget("roster"), false},
        {"roster without pl, op=not", MakeTarget("roster", {{"op", "not"}}), true},
        {"unknown kind", MakeTarget("colour", {{"name", "red"}}), false},
        {"unknown kind, op=not", MakeTarget("colour", {{"op", "not"}}), true},
        {"op=not negates", MakeTarget("skill", {{"name", "att"}, {"value", "3"}, {"op", "not"}}), false},
        {"scope=group tests the group", MakeTarget("type", {{"name", "Core"}, {"scope", "group"}}), true},
        {"scope=group knows no card kinds", MakeTarget("datacard", {{"name", "Hunter"}, {"scope", "group"}}),
         false},
    };
    // EXPECT rather than ASSERT, so every row is checked in one run and each mismatch reports its
    // row name.
    for (const MatchCase& testCase : cases)
        EXPECT_EQ(Matches(testCase.target), testCase.expected) << testCase.name;
}

// The table shows a star of type further failing on this unit; once an option literally named * is
// added it matches, so with type further the star is read as text and not as any chosen option.
TEST_F(TargetMatchingTest, AStarOfTypeFurtherAsksForAnOptionCalledStar)
{
    const Target further = MakeTarget("option", {{"text", "*"}, {"type", "further"}});
    EXPECT_FALSE(Matches(further));
    world.group.units[0].options.push_back(MakeOption("*"));
    EXPECT_TRUE(Matches(further));
}

// Either the unit or the group being veteran is expected to satisfy scope veteran on its own.
TEST_F(TargetMatchingTest, ScopeVeteranMatchesAVeteranGroupOrUnit)
{
    const Target veteran = MakeTarget("scope", {{"name", "veteran"}});
    world.group.units[0].veteran = true;
    EXPECT_TRUE(Matches(veteran));
    // Clearing the unit first makes the second check depend on the group alone.
    world.group.units[0].veteran = false;
    world.group.SetVeteran(true);
    EXPECT_TRUE(Matches(veteran));
}

TEST_F(TargetMatchingTest, ArmycommanderNeedsTheLeaderOfTheArmyCommandGroup)
{
    const Target armycommander = MakeTarget("scope", {{"name", "armycommander"}});
    // AddUnit appends, so this unit is units[1]; it carries the armycommander flag but is not the
    // leader.
    Unit& second = world.AddUnit("Jaguar");
    second.armycommander = true;
    // The flag alone is expected not to be enough.
    EXPECT_FALSE(armycommander.Matches(&world.group.units[1], &world.group, &world.roster));
    // With the group no longer the army command group even the leader fails, although its leader
    // flag is unchanged.
    world.group.armyCommandGroup = false;
    EXPECT_FALSE(Matches(armycommander));
}

// A missing unit, a missing roster or, for the group-level call, a missing group gives false, and
// op=not does not turn that into true, unlike the unknown-kind and roster-without-pl rows of the
// table.
TEST_F(TargetMatchingTest, NothingMatchesWithoutAUnitOrARosterNotEvenANegation)
{
    const Target negated = MakeTarget("roster", {{"op", "not"}});
    EXPECT_FALSE(negated.Matches(nullptr, &world.group, &world.roster));
    EXPECT_FALSE(negated.Matches(&world.group.units[0], &world.group, nullptr));
    EXPECT_FALSE(negated.MatchesGroup(nullptr, &world.roster));
}

// Reading a missing key returns an empty string and the given default 7, and the attribute count
// staying 1 shows the target is left unchanged by the reads.
TEST(TargetAttributeTest, ReadingNeverAddsAnAttribute)
{
    const Target target = MakeTarget("skill", {{"name", "att"}});
    EXPECT_EQ(target.GetAttribute("value"), "");
    EXPECT_EQ(target.GetIntAttribute("value", 7), 7);
    EXPECT_EQ(target.attributes.size(), 1u);
}

// ParseInteger accepts only an optional sign followed by decimal digits that fit in int; leading
// zeros are fine, while a lone sign, trailing letters, leading blanks, a hex prefix or a value
// beyond the int range give nullopt.
TEST(TargetAttributeTest, NumbersAreDecimalWithAnOptionalSign)
{
    struct Case {
        const char* text;
        std::optional<int> expected;
    };
    // INT_MIN is spelled -2147483647 - 1 because the literal 2147483648 is not an int, and
    // negating it would not initialise the optional<int> in braces.
    const Case cases[] = {
        {"3", 3},
        {"+3", 3},
        {"03", 3},
        {"-12", -12},
        {"", std::nullopt},
        {"+", std::nullopt},
        {"3x", std::nullopt},
        {" 3", std::nullopt},
        {"0x10", std::nullopt},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    // The text is printed in quotes so the empty and leading-blank rows stay visible in a failure
    // message.
    for (const Case& testCase : cases)
        EXPECT_EQ(Target::ParseInteger(testCase.text), testCase.expected) << '"' << testCase.text << '"';
}

// The rows show that SameIdentity ignores the kind (perk AP and weapon AP share identity) while
// Equals does not, that a missing value equals any value but an empty one does not, that a name
// attribute is used as the key over code, and that two targets with no key are neither the same
// nor equal.
TEST(TargetIdentityTest, SameIdentityAndEquality)
{
    struct Case {
        const char* name;
        Target forbidden;
        Target added;
        bool sameIdentity;
        bool equal;
    };
    const Case cases[] = {
        {"skill without value equals any value", MakeTarget("skill", {{"name", "ld"}}),
         MakeTarget("skill", {{"name", "ld"}, {"value", "2"}}), true, true},
        {"skill values must agree when given", MakeTarget("skill", {{"name", "ld"}, {"value", "1"}}),
         MakeTarget("skill", {{"name", "ld"}, {"value", "2"}}), true, false},
        {"an empty value asks for an empty value", MakeTarget("skill", {{"name", "ld"}, {"value", ""}}),
         MakeTarget("skill", {{"name", "ld"}, {"value", "2"}}), true, false},
        {"different kinds are never equal", MakeTarget("perk", {{"code", "AP"}}),
         MakeTarget("weapon", {{"code", "AP"}}), true, false},
        {"identity by option text", MakeTarget("option", {{"text", "Jump"}}),
         MakeTarget("option", {{"text", "Jump"}}), true, true},
        {"name chooses the key", MakeTarget("perk", {{"name", "Stable"}, {"code", "STB"}}),
         MakeTarget("perk", {{"code", "STB"}}), false, false},
        {"nothing to compare", MakeTarget("perk"), MakeTarget("perk"), false, false},
    };
    for (const Case& testCase : cases) {
        // Called on forbidden with added as argument; the rows fix only this direction, which
        // matters for the row where only the first target lacks a value.
        EXPECT_EQ(testCase.forbidden.SameIdentity(testCase.added), testCase.sameIdentity) << testCase.name;
        EXPECT_EQ(testCase.forbidden.Equals(testCase.added), testCase.equal) << testCase.name;
    }
}

} // namespace
