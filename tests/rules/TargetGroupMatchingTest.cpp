/*
 * Checks Target::MatchesGroup, which decides whether a target's condition holds for a group as a
 * whole. One table covers each kind of target with its expected answer, and two further tests show
 * answers that follow changes to the group or its units. The fixture does not set the values the
 * true cases for type "Core", definition "Strike", sub-group "Hunters", army "north", pl 3 and
 * period "Rising" depend on, so those expectations rest on what RulesWorld itself sets up.
 */
#include "TargetTestObjects.h"

#include <gtest/gtest.h>

namespace {

// Two "Hunter" units (the first leads) and a "Jaguar" of section "alpha" that carries a cannon; one
// chosen group option and one flag.
class TargetGroupMatchingTest : public ::testing::Test {
protected:
    TargetGroupMatchingTest()
    {
        for (const char* cardName : {"Hunter", "Hunter"}) {
            Unit& hunter = world.AddUnit(cardName);
            hunter.datacard.type = "Gear";
            // The countAs stat lets both Hunters also count as "Scout" unless a target asks for
            // strict matching.
            hunter.datacard.SetStat("countAs", "Scout");
        }
        world.group.units[0].leader = true;
        Unit& jaguar = world.AddUnit("Jaguar", "alpha");
        jaguar.datacard.type = "Gear";
        jaguar.datacard.weapons = {MakeMount("LAC")};
        // One chosen group option and one roster tag give the option and tag cases something to
        // find.
        world.group.groupOptions = {MakeOption("Elite Training", "group")};
        world.group.flags["urbanExperts"] = true;
        world.roster.tags = {"Urban"};
    }

    // Tests against the fixture's group and roster.
    bool MatchesGroup(const Target& target) const { return target.MatchesGroup(&world.group, &world.roster); }

    RulesWorld world;
};

struct MatchCase {
    const char* name;
    Target target;
    bool expected;
};

// The unit count is a minimum: two Hunters meet 2 but not 3. Count 0 is met even for a card no
// unit has, and op=not turns that into false. A count that is no number asks for 1. "type" counts
// card types, so three Gear units meet 3 but not 4. Scope cases succeed when any unit has the
// leader flag or a section.
TEST_F(TargetGroupMatchingTest, EveryKindOnAGroup)
{
    // op=not inverts weapon and flag answers, but an army target with op=not gives false. Scope
    // "leader" does not match on a group. Unit-only kinds such as datacard give false, and op=not
    // turns that into true.
    const MatchCase cases[] = {
        {"two units of a card", MakeTarget("unit", {{"name", "Hunter"}, {"count", "2"}}), true},
        {"three units of a card", MakeTarget("unit", {{"name", "Hunter"}, {"count", "3"}}), false},
        {"count 0 is always met", MakeTarget("unit", {{"name", "Mamba"}, {"count", "0"}}), true},
        {"count 0 with op=not", MakeTarget("unit", {{"name", "Mamba"}, {"count", "0"}, {"op", "not"}}),
         false},
        {"a count that is no number asks for 1", MakeTarget("unit", {{"name", "Jaguar"}, {"count", "x"}}),
         true},
        {"countAs entries count", MakeTarget("unit", {{"name", "Scout"}, {"count", "2"}}), true},
        {"strict asks for the card's own name", MakeTarget("unit", {{"name", "Scout"}, {"strict", "true"}}),
         false},
        {"a leader", MakeTarget("unit", {{"scope", "leader"}}), true},
        {"a unit with a section", MakeTarget("unit", {{"scope", "section"}}), true},
        {"an army commander", MakeTarget("unit", {{"scope", "armycommander"}}), false},
        {"units of a card type", MakeTarget("unit", {{"type", "Gear"}, {"count", "3"}}), true},
        {"too many of a card type", MakeTarget("unit", {{"type", "Gear"}, {"count", "4"}}), false},
        {"roster pl", MakeTarget("roster", {{"pl", "3"}}), true},
        {"roster without pl", MakeTarget("roster"), false},
        {"army command group", MakeTarget("scope", {{"name", "armycommandgroup"}}), false},
        {"non-veteran group", MakeTarget("scope", {{"name", "non-veteran"}}), true},
        {"scope leader is a unit word", MakeTarget("scope", {{"name", "leader"}}), false},
        {"chosen group option", MakeTarget("option", {{"text", "Elite Training"}}), true},
        {"any group option", MakeTarget("option", {{"text", "*"}}), true},
        {"group option not chosen", MakeTarget("option", {{"text", "Recon"}}), false},
        {"group type", MakeTarget("type", {{"name", "Core"}}), true},
        {"group by definition name", MakeTarget("group", {{"name", "Strike"}}), true},
        {"group by sub-group text", MakeTarget("group", {{"name", "Hunters"}}), true},
        {"group without name compares no name", MakeTarget("group"), true},
        {"group without name, wrong type", MakeTarget("group", {{"type", "Elite"}}), false},
        {"group of another name", MakeTarget("group", {{"name", "Recon"}}), false},
        {"weapon on a unit's card", MakeTarget("weapon", {{"code", "LAC"}}), true},
        {"weapon on no card", MakeTarget("weapon", {{"code", "XYZ"}}), false},
        {"weapon on no card, op=not", MakeTarget("weapon", {{"code", "XYZ"}, {"op", "not"}}), true},
        {"weapon on a card, op=not", MakeTarget("weapon", {{"code", "LAC"}, {"op", "not"}}), false},
        {"army code", MakeTarget("army", {{"code", "north"}}), true},
        {"army op=not is no tag", MakeTarget("army", {{"code", "north"}, {"op", "not"}}), false},
        {"pl value", MakeTarget("pl", {{"value", "3"}}), true},
        {"period", MakeTarget("period", {{"name", "Rising"}}), true},
        {"roster tag", MakeTarget("tag", {{"name", "Urban"}}), true},
        {"roster tag not set", MakeTarget("tag", {{"name", "Night"}}), false},
        {"flag set", MakeTarget("flag", {{"name", "urbanExperts"}}), true},
        {"flag never set", MakeTarget("flag", {{"name", "jumpers"}}), false},
        {"flag never set, op=not", MakeTarget("flag", {{"name", "jumpers"}, {"op", "not"}}), true},
        {"a unit-only kind", MakeTarget("datacard", {{"name", "Hunter"}}), false},
        {"a unit-only kind, op=not", MakeTarget("skill", {{"name", "att"}, {"op", "not"}}), true},
    };
    for (const MatchCase& testCase : cases)
        EXPECT_EQ(MatchesGroup(testCase.target), testCase.expected) << testCase.name;
}

TEST_F(TargetGroupMatchingTest, AGroupTargetWithoutNameMatchesWhateverTheDefinitionIsCalled)
{
    // The name is not compared at all, so a definition with a name and a sub-group text matches too,
    // exactly as the same target does on a unit.
    const Target anyGroup = MakeTarget("group");
    // The same unnamed group target matches both on the group and on one of its units.
    EXPECT_TRUE(MatchesGroup(anyGroup));
    EXPECT_TRUE(anyGroup.Matches(&world.group.units[0], &world.group, &world.roster));
}

TEST_F(TargetGroupMatchingTest, AWeaponTargetFollowsTheUnitsCards)
{
    const Target cannon = MakeTarget("weapon", {{"code", "LAC"}});
    // With Jaguar's cannon removed, no card carries LAC, so the target fails.
    world.group.units[2].datacard.weapons.clear();
    EXPECT_FALSE(MatchesGroup(cannon));
    // Giving the first unit a lower-case "lac" makes it match again: the answer is read from the
    // units' current cards, and the code comparison ignores case.
    world.group.units[0].datacard.weapons = {MakeMount("lac")};
    EXPECT_TRUE(MatchesGroup(cannon));
}

} // namespace
