/*
 * Checks Target::AddToGroup and Target::RemoveFromGroup, which apply a target to a whole group.
 * The cases cover adding units at a position, veteran and army-command scope, group type, army
 * code and flags, weapon mounts on each unit, the veteran slot cost, group definitions in the
 * roster's field guide, and removing weapons or units. The fixture's group holds Hunter, Hunter
 * and Jaguar, each with MRP and LAC mounts and ld 7. Its catalogue has a Jaguar card pictured by
 * "jaguar.png" and an LAC weapon of rate of fire 1. Table tests build a fresh RulesWorld per case,
 * while the other tests apply targets in sequence to the shared group; RecordingPlatform captures
 * a debug line for one check.
 */
#include "RecordingPlatform.h"
#include "TargetTestObjects.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

class TargetGroupChangesTest : public ::testing::Test {
protected:
    TargetGroupChangesTest()
    {
        Datacard& jaguar = world.catalog.AddCard("Jaguar");
        // The picture file name is what a new Jaguar unit should get as its image, as opposed to
        // the target's own "image" attribute.
        jaguar.picture.SetFileName("jaguar.png");
        // Rate of fire 1 lets the weapon test confirm the added mount is bound to this catalogue
        // entry even when the code is given in lower case.
        world.catalog.AddWeapon("LAC").rateOfFire = 1;
        for (const char* cardName : {"Hunter", "Hunter", "Jaguar"}) {
            Unit& unit = world.AddUnit(cardName);
            unit.datacard.weapons = {MakeMount("MRP"), MakeMount("LAC")};
            // Every unit starts with ld 7, so the leader test can show which unit has ld reset and
            // which keeps it.
            unit.skills = {{"ld", 7}};
        }
    }

    // Applies the target to the shared group, with the fixture's catalogue and roster and a null
    // third argument.
    void Add(const Target& target)
    {
        target.AddToGroup(&world.group, &world.catalog, nullptr, &world.roster);
    }

    std::vector<std::string> CardNames() const
    {
        std::vector<std::string> names;
        for (const Unit& unit : world.group.units)
            names.push_back(unit.GetName());
        return names;
    }

    RulesWorld world;
};

// Against three units, "0" inserts a Jaguar before the first and "1" before the second. No pos,
// "-1" and "3" (equal to the unit count) all append at the end.
TEST_F(TargetGroupChangesTest, UnitAdditionPositions)
{
    struct Case {
        const char* pos;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"0", {"Jaguar", "Hunter", "Hunter", "Jaguar"}},     {"1", {"Hunter", "Jaguar", "Hunter", "Jaguar"}},
        {nullptr, {"Hunter", "Hunter", "Jaguar", "Jaguar"}}, {"-1", {"Hunter", "Hunter", "Jaguar", "Jaguar"}},
        {"3", {"Hunter", "Hunter", "Jaguar", "Jaguar"}},
    };
    for (const Case& testCase : cases) {
        RulesWorld fresh;
        fresh.catalog = world.catalog;
        // Each case copies the fixture's units into a fresh world so earlier insertions do not
        // change the expected order.
        fresh.group.units = world.group.units;
        Target target = MakeTarget("unit", {{"name", "Jaguar"}});
        if (testCase.pos != nullptr)
            target.attributes["pos"] = testCase.pos;
        target.AddToGroup(&fresh.group, &fresh.catalog, nullptr, &fresh.roster);
        std::vector<std::string> names;
        for (const Unit& unit : fresh.group.units)
            names.push_back(unit.GetName());
        EXPECT_EQ(names, testCase.expected) << (testCase.pos != nullptr ? testCase.pos : "no pos");
    }
}

// The card name fills datacardName, definedDatacardName and the card. The image comes from the
// catalogue card's picture, while the target's "image" attribute is stored as a card stat. "att"
// comes from the target and the other three skills appear with 0. Section, tv and fmtv are read
// from attributes. Role flags stay off, number and options are empty, and the new id differs from
// the first unit's.
TEST_F(TargetGroupChangesTest, ANewUnitTakesItsValuesFromTheTargetAndTheCatalogue)
{
    Add(MakeTarget("unit", {{"name", "Jaguar"},
                            {"att", "4"},
                            {"section", "beta"},
                            {"tv", "15"},
                            {"fmtv", "12"},
                            {"image", "custom.png"}}));
    const Unit& added = world.group.units.back();
    EXPECT_EQ(added.datacardName, "Jaguar");
    EXPECT_EQ(added.definedDatacardName, "Jaguar");
    EXPECT_EQ(added.datacard.cardName, "Jaguar");
    EXPECT_EQ(added.image.GetFileName(), "jaguar.png");
    EXPECT_EQ(added.datacard.GetStat("image"), "custom.png");
    EXPECT_EQ(added.skills, (std::map<std::string, int>{{"att", 4}, {"def", 0}, {"ew", 0}, {"ld", 0}}));
    EXPECT_EQ(added.section, "beta");
    EXPECT_EQ(added.tv, 15);
    EXPECT_EQ(added.fmtv, 12);
    EXPECT_FALSE(added.leader);
    EXPECT_FALSE(added.veteran);
    EXPECT_FALSE(added.armycommander);
    EXPECT_TRUE(added.number.empty());
    EXPECT_TRUE(added.options.empty());
    EXPECT_NE(added.id, world.group.units[0].id);
}

// Adding a unit with leader "true" clears the first unit's leader flag and resets its ld to 0,
// while the second unit keeps ld 7. The new unit keeps ld 9 from the target, and GetLeader then
// returns it.
TEST_F(TargetGroupChangesTest, ANewLeaderTakesTheRoleFromTheFirstUnit)
{
    Add(MakeTarget("unit", {{"name", "Jaguar"}, {"leader", "true"}, {"ld", "9"}}));
    EXPECT_EQ(world.group.units[0].skills.at("ld"), 0);
    EXPECT_FALSE(world.group.units[0].leader);
    EXPECT_EQ(world.group.units[1].skills.at("ld"), 7);
    EXPECT_TRUE(world.group.units.back().leader);
    EXPECT_EQ(world.group.units.back().skills.at("ld"), 9);
    EXPECT_EQ(world.group.GetLeader(), &world.group.units.back());
}

// A count sets veteranOptions to that number without making the group veteran, and a count that is
// no number gives 0. Type "datacardSwap" sets datacardSwapOnly. Without a count, the group itself
// becomes veteran with an allowance of 0.
TEST_F(TargetGroupChangesTest, VeteranScope)
{
    struct Case {
        const char* name;
        Target target;
        int allowance;
        bool swapOnly;
        bool veteran;
    };
    const Case cases[] = {
        {"an allowance of 2", MakeTarget("scope", {{"name", "veteran"}, {"count", "2"}}), 2, false, false},
        {"a count that is no number grants none", MakeTarget("scope", {{"name", "veteran"}, {"count", "x"}}),
         0, false, false},
        {"card swaps only",
         MakeTarget("scope", {{"name", "veteran"}, {"count", "1"}, {"type", "datacardSwap"}}), 1, true,
         false},
        {"without count the group becomes veteran", MakeTarget("scope", {{"name", "veteran"}}), 0, false,
         true},
    };
    for (const Case& testCase : cases) {
        RulesWorld fresh;
        testCase.target.AddToGroup(&fresh.group, &fresh.catalog, nullptr, &fresh.roster);
        EXPECT_EQ(fresh.group.veteranOptions, testCase.allowance) << testCase.name;
        EXPECT_EQ(fresh.group.datacardSwapOnly, testCase.swapOnly) << testCase.name;
        EXPECT_EQ(fresh.group.veteran, testCase.veteran) << testCase.name;
    }
}

// With useSlot "false", the group becomes veteran, useVeteranSlot is off and alwaysVeteran is on.
// Each attribute is also stored as a flag that is true only when its text is "true": canBeVeteran
// is true, while name ("veteran") and useSlot ("false") are false.
TEST_F(TargetGroupChangesTest, VeteranWithoutASlotBecomesAlwaysVeteranAndWritesEveryAttributeAsAFlag)
{
    Add(MakeTarget("scope", {{"name", "veteran"}, {"useSlot", "false"}, {"canBeVeteran", "true"}}));
    EXPECT_TRUE(world.group.veteran);
    EXPECT_FALSE(world.group.flags.at("useVeteranSlot"));
    EXPECT_TRUE(world.group.flags.at("alwaysVeteran"));
    EXPECT_TRUE(world.group.flags.at("canBeVeteran"));
    EXPECT_FALSE(world.group.flags.at("name"));
    EXPECT_FALSE(world.group.flags.at("useSlot"));
}

TEST_F(TargetGroupChangesTest, ArmycommanderScopeMakesTheArmyCommandGroup)
{
    Add(MakeTarget("scope", {{"name", "armycommander"}}));
    EXPECT_TRUE(world.group.armyCommandGroup);
}

TEST_F(TargetGroupChangesTest, TypeGroupArmyAndFlag)
{
    RecordingPlatform platform;
    // An empty type leaves the group's "Core" type. The group target's other attributes become
    // flags: "type" is written as false since its text is not "true".
    Add(MakeTarget("group", {{"type", ""}, {"jumpers", "true"}}));
    EXPECT_EQ(world.group.type, "Core");
    EXPECT_TRUE(world.group.flags.at("jumpers"));
    EXPECT_FALSE(world.group.flags.at("type"));
    // A type target takes the new type from "name"; its own "type" attribute is ignored.
    Add(MakeTarget("type", {{"name", "Specialist"}, {"type", "Elite"}}));
    EXPECT_EQ(world.group.type, "Specialist");
    Add(MakeTarget("group", {{"type", "Elite"}}));
    EXPECT_EQ(world.group.type, "Elite");

    // An empty army code leaves fieldGuideCode at "north"; a non-empty one replaces it.
    Add(MakeTarget("army", {{"code", ""}}));
    EXPECT_EQ(world.group.fieldGuideCode, "north");
    Add(MakeTarget("army", {{"code", "south"}}));
    EXPECT_EQ(world.group.fieldGuideCode, "south");

    Add(MakeTarget("flag", {{"name", "urban"}}));
    EXPECT_TRUE(world.group.flags.at("urban"));
    // Setting a flag also logs one debug line naming the flag and the group, here "Strike".
    EXPECT_EQ(platform.debugLines, (std::vector<std::string>{"Added flag urban = true to cg Strike"}));
}

TEST_F(TargetGroupChangesTest, AWeaponGoesToTheEndOfEveryUnitsCard)
{
    // On a group, pos 0 does not put the weapon first: each unit gets it appended as the third
    // mount. The lower-case code still binds to the LAC catalogue weapon.
    Add(MakeTarget("weapon", {{"code", "lac"}, {"pos", "0"}}));
    for (const Unit& unit : world.group.units) {
        ASSERT_EQ(unit.datacard.weapons.size(), 3u);
        EXPECT_EQ(unit.datacard.weapons[2].code, "lac");
        EXPECT_EQ(unit.datacard.weapons[2].GetWeapon().rateOfFire, 1);
    }
}

// The vetcost value is added to currentDef's additionalVeteranSlotCost: 1 + 2 = 3, then 3 - 5 =
// -2. A value that is no number changes nothing. INT_MAX + 1 stays at INT_MAX rather than
// wrapping. baseDef is never touched and stays 0.
TEST_F(TargetGroupChangesTest, VeteranSlotCostAddsUpWithoutWrapping)
{
    world.group.currentDef.additionalVeteranSlotCost = 1;
    Add(MakeTarget("vetcost", {{"value", "2"}}));
    EXPECT_EQ(world.group.currentDef.additionalVeteranSlotCost, 3);
    Add(MakeTarget("vetcost", {{"value", "-5"}}));
    EXPECT_EQ(world.group.currentDef.additionalVeteranSlotCost, -2);
    Add(MakeTarget("vetcost", {{"value", "x"}}));
    EXPECT_EQ(world.group.currentDef.additionalVeteranSlotCost, -2);
    world.group.currentDef.additionalVeteranSlotCost = INT_MAX;
    Add(MakeTarget("vetcost", {{"value", "1"}}));
    EXPECT_EQ(world.group.currentDef.additionalVeteranSlotCost, INT_MAX);
    EXPECT_EQ(world.group.baseDef.additionalVeteranSlotCost, 0);
}

TEST_F(TargetGroupChangesTest, AnyOtherKindReachesEveryUnit)
{
    // A kind with no group-level handling, such as skill, is passed on to each unit, so all three
    // get att 5.
    Add(MakeTarget("skill", {{"name", "att"}, {"value", "5"}}));
    for (const Unit& unit : world.group.units)
        EXPECT_EQ(unit.skills.at("att"), 5);
}

TEST_F(TargetGroupChangesTest, GroupDefChangesTheRostersFieldGuide)
{
    // Index 0 of the field guide is a copy of the group's own definition, "Strike"; index 1 is a
    // separate "Recon" definition.
    GroupDef strike = world.group.currentDef;
    GroupDef recon;
    recon.name = "Recon";
    recon.army = "NOR";
    recon.type = "Core";
    world.roster.fieldGuide.groupDefs = {strike, recon};

    // Found by name, Recon takes the new type, and the remaining attributes become flags. The
    // definitionsChanged mark is set, and the group's own type is not affected.
    Add(MakeTarget("groupdef", {{"name", "Recon"}, {"type", "Elite"}, {"fast", "true"}}));
    EXPECT_EQ(world.roster.fieldGuide.groupDefs[1].type, "Elite");
    EXPECT_TRUE(world.roster.fieldGuide.groupDefs[1].flags.at("fast"));
    EXPECT_TRUE(world.roster.fieldGuide.definitionsChanged);
    EXPECT_EQ(world.group.type, "Core");

    // No such definition: the group's own one is changed; without a type the browser is not told.
    world.roster.fieldGuide.definitionsChanged = false;
    // "Mamba" is not in the field guide, so the copy of the group's definition at index 0 takes
    // the flag.
    Add(MakeTarget("groupdef", {{"name", "Mamba"}, {"faction", "SOU"}, {"heavy", "true"}}));
    EXPECT_TRUE(world.roster.fieldGuide.groupDefs[0].flags.at("heavy"));
    EXPECT_FALSE(world.roster.fieldGuide.definitionsChanged);
    // The group's currentDef is a separate object from the copy in the field guide, so it stays
    // without the flag.
    EXPECT_EQ(world.group.currentDef.flags.count("heavy"), 0u);

    // Nothing found at all: nothing changes.
    world.roster.fieldGuide.groupDefs.clear();
    Add(MakeTarget("groupdef", {{"name", "Mamba"}, {"type", "Elite"}}));
    EXPECT_FALSE(world.roster.fieldGuide.definitionsChanged);
}

TEST_F(TargetGroupChangesTest, RemovingAWeaponFromEveryCard)
{
    // The code "mrp" removes the MRP mount from each card, leaving only LAC, so the removal
    // ignores case.
    MakeTarget("weapon", {{"code", "mrp"}}).RemoveFromGroup(world.group);
    for (const Unit& unit : world.group.units)
        EXPECT_EQ(unit.datacard.weapons.size(), 1u);
}

// Units are matched by display name, which is "Max (Hunter)" when a custom name is set. Count
// defaults to 1, a count below 1 removes one, and a huge count stops once no match is left. The
// leading Jaguar goes only when leader is "true". A name no unit has, or a kind other than unit,
// removes nothing. Survivors keep their order.
TEST_F(TargetGroupChangesTest, RemovingUnitsByDisplayName)
{
    struct Case {
        const char* name;
        Target target;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"count 2", MakeTarget("unit", {{"name", "Hunter"}, {"count", "2"}}), {"Max (Hunter)", "Jaguar"}},
        {"count 1 by default",
         MakeTarget("unit", {{"name", "Hunter"}}),
         {"Max (Hunter)", "Hunter", "Jaguar"}},
        {"the leader only when allowed",
         MakeTarget("unit", {{"name", "Jaguar"}}),
         {"Max (Hunter)", "Hunter", "Hunter", "Jaguar"}},
        {"the leader allowed",
         MakeTarget("unit", {{"name", "Jaguar"}, {"leader", "true"}}),
         {"Max (Hunter)", "Hunter", "Hunter"}},
        {"a custom name is part of the display name",
         MakeTarget("unit", {{"name", "Max (Hunter)"}}),
         {"Hunter", "Hunter", "Jaguar"}},
        {"a huge count stops when nothing is left to remove",
         MakeTarget("unit", {{"name", "Hunter"}, {"count", "2147483647"}}),
         {"Max (Hunter)", "Jaguar"}},
        {"a count below 1 removes one",
         MakeTarget("unit", {{"name", "Hunter"}, {"count", "0"}}),
         {"Max (Hunter)", "Hunter", "Jaguar"}},
        {"a name no unit has",
         MakeTarget("unit", {{"name", "Mamba"}, {"count", "3"}}),
         {"Max (Hunter)", "Hunter", "Hunter", "Jaguar"}},
        {"another kind",
         MakeTarget("perk", {{"name", "Hunter"}}),
         {"Max (Hunter)", "Hunter", "Hunter", "Jaguar"}},
    };
    for (const Case& testCase : cases) {
        RulesWorld fresh;
        // The custom name makes this unit's display name "Max (Hunter)", so a target named
        // "Hunter" does not remove it.
        fresh.AddUnit("Hunter").customName = "Max";
        fresh.AddUnit("Hunter");
        fresh.AddUnit("Hunter");
        fresh.AddUnit("Jaguar").leader = true;
        testCase.target.RemoveFromGroup(fresh.group);
        std::vector<std::string> names;
        for (const Unit& unit : fresh.group.units)
            names.push_back(unit.GetName());
        EXPECT_EQ(names, testCase.expected) << testCase.name;
    }
}

TEST_F(TargetGroupChangesTest, RemovingEveryUnitStopsAtAnEmptyGroup)
{
    // With leader "true" and a huge count, every Hunter and then every Jaguar is removed. A
    // further removal on the emptied group leaves it empty.
    MakeTarget("unit", {{"name", "Hunter"}, {"count", "2147483647"}, {"leader", "true"}})
        .RemoveFromGroup(world.group);
    MakeTarget("unit", {{"name", "Jaguar"}, {"count", "2147483647"}, {"leader", "true"}})
        .RemoveFromGroup(world.group);
    EXPECT_TRUE(world.group.units.empty());
    MakeTarget("unit", {{"name", "Jaguar"}, {"count", "5"}}).RemoveFromGroup(world.group);
    EXPECT_TRUE(world.group.units.empty());
}

TEST_F(TargetGroupChangesTest, ANullGroupChangesNothing)
{
    // With a null group the target has nowhere to add, so the fixture's group keeps its three
    // units.
    MakeTarget("unit", {{"name", "Jaguar"}}).AddToGroup(nullptr, &world.catalog, nullptr, &world.roster);
    EXPECT_EQ(world.group.units.size(), 3u);
}

} // namespace
