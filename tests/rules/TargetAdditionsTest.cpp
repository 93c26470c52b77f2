/*
 * Checks what Target::AddToUnit does to one unit for each kind of target. The kinds covered are
 * weapon mounts and where they are inserted, datacard and variant exchanges, skills, stats, perks,
 * scope, tv, type and code, and adding a unit to the group. The fixture's catalogue holds a weapon
 * "NEW" and three cards. Its group holds a leading "Hunter" in section "alpha" and a second
 * "Hunter". Table-driven tests make a fresh unit or world for each case so changes cannot pile up
 * across cases. The other tests send several targets in turn through Add to the shared first unit
 * and check the combined result.
 */
#include "TargetTestObjects.h"

#include <gtest/gtest.h>

namespace {

// Collects the weapon codes of a card in mount order, so a whole expected order can be compared as
// one vector.
std::vector<std::string> Codes(const Datacard& card)
{
    std::vector<std::string> codes;
    for (const WeaponRef& weapon : card.weapons)
        codes.push_back(weapon.code);
    return codes;
}

class TargetAdditionsTest : public ::testing::Test {
protected:
    TargetAdditionsTest()
    {
        // A rate of fire of 2 lets the mount tests tell a mount bound to this catalogue weapon
        // from one whose code the catalogue lacks, which reads 0.
        world.catalog.AddWeapon("NEW").rateOfFire = 2;
        Datacard& jaguar = world.catalog.AddCard("Jaguar");
        jaguar.SetStat("armor", "7");
        jaguar.weapons = {MakeMount("MRP")};
        world.catalog.AddCard("Hunter Commander").SetStat("armor", "5");
        world.catalog.AddCard("Jaguar Commander");

        Unit& hunter = world.AddUnit("Hunter", "alpha");
        hunter.datacard.weapons = {MakeMount("A"), MakeMount("B")};
        // "Jaguar Commander" is listed before "Hunter Commander", so the variant cases can show
        // that a partial name picks by byte order rather than by list order.
        hunter.datacard.variantNames = {"Jaguar Commander", "Hunter Commander", "Headhunter"};
        // The tv, ld, leader flag and section set here are checked again after a datacard exchange
        // to show they belong to the unit, not to its card.
        hunter.skills = {{"att", 3}, {"ld", 8}};
        hunter.tv = 20;
        hunter.leader = true;
        // A second unit without a section, needed by the scope test to show the leader flag moving
        // between units.
        world.AddUnit("Hunter");
    }

    Unit& Hunter() { return world.group.units[0]; }
    // Applies the target to the unit at the given index of the shared group, with the fixture's
    // catalogue and roster.
    void Add(const Target& target, int position = 0)
    {
        target.AddToUnit(&world.group.units[position], &world.group, &world.catalog, &world.roster);
    }

    RulesWorld world;
};

// The table shows how "pos" is read against mounts A, B. No pos, pos 0 or a pos that is no number
// inserts at the front. A pos from 1 to the mount count inserts before that index, so pos 1 gives
// A, NEW, B. A pos past the end (7) or a negative one (-1) appends, giving A, B, NEW.
TEST_F(TargetAdditionsTest, WeaponAddPositions)
{
    struct Case {
        const char* name;
        AttributeList extra;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"without pos the weapon goes first", {}, {"NEW", "A", "B"}},
        {"pos 0", {{"pos", "0"}}, {"NEW", "A", "B"}},
        {"pos 1", {{"pos", "1"}}, {"A", "NEW", "B"}},
        {"pos at the end", {{"pos", "2"}}, {"A", "B", "NEW"}},
        {"pos past the end", {{"pos", "7"}}, {"A", "B", "NEW"}},
        {"negative pos", {{"pos", "-1"}}, {"A", "B", "NEW"}},
        {"pos that is no number", {{"pos", "x"}}, {"NEW", "A", "B"}},
    };
    // Each case starts from a fresh unit with exactly A and B, so insertions from earlier cases do
    // not shift the expected order.
    for (const Case& testCase : cases) {
        Target target = MakeTarget("weapon", {{"code", "NEW"}});
        // The extra attributes are laid over the base weapon target, so the case with no extras
        // has no "pos" at all.
        for (const auto& [name, value] : testCase.extra)
            target.attributes[name] = value;
        Unit unit = MakeUnit("Hunter");
        unit.datacard.weapons = {MakeMount("A"), MakeMount("B")};
        target.AddToUnit(&unit, &world.group, &world.catalog, &world.roster);
        EXPECT_EQ(Codes(unit.datacard), testCase.expected) << testCase.name;
    }
}

// On a card with no mounts, pos 3 is past the end, so the weapon is appended and becomes the
// single mount.
TEST_F(TargetAdditionsTest, AWeaponOnACardWithoutWeaponsIsTheOnlyOne)
{
    Unit unit = MakeUnit("Drone");
    MakeTarget("weapon", {{"code", "NEW"}, {"pos", "3"}})
        .AddToUnit(&unit, &world.group, &world.catalog, &world.roster);
    EXPECT_EQ(Codes(unit.datacard), (std::vector<std::string>{"NEW"}));
}

// Only the exact lower-case text "true" for "reloads" adds the 'R' trait; "TRUE" does not. The
// code "new" still finds catalogue weapon NEW (rate 2), so that lookup ignores case.
// accuracyOverride stays -99 unless "acc" is a number. A code the catalogue lacks still yields a
// mount, whose weapon has rate of fire 0.
TEST_F(TargetAdditionsTest, AMountedWeaponCarriesTheCatalogueWeaponAndTheMountValues)
{
    struct Case {
        const char* name;
        Target target;
        bool reloads;
        int accuracy;
        int rateOfFire;
    };
    const Case cases[] = {
        {"reloads exactly true", MakeTarget("weapon", {{"code", "new"}, {"reloads", "true"}}), true, -99, 2},
        {"reloads in capitals", MakeTarget("weapon", {{"code", "NEW"}, {"reloads", "TRUE"}}), false, -99, 2},
        {"acc given", MakeTarget("weapon", {{"code", "NEW"}, {"acc", "1"}}), false, 1, 2},
        {"acc that is no number", MakeTarget("weapon", {{"code", "NEW"}, {"acc", "x"}}), false, -99, 2},
        {"weapon the catalogue lacks", MakeTarget("weapon", {{"code", "ZZZ"}}), false, -99, 0},
    };
    for (const Case& testCase : cases) {
        Unit unit = MakeUnit("Hunter");
        testCase.target.AddToUnit(&unit, &world.group, &world.catalog, &world.roster);
        ASSERT_EQ(unit.datacard.weapons.size(), 1u) << testCase.name;
        const WeaponRef& mount = unit.datacard.weapons[0];
        EXPECT_EQ(mount.GetTraitsText().find('R') != std::string::npos, testCase.reloads) << testCase.name;
        EXPECT_EQ(mount.accuracyOverride, testCase.accuracy) << testCase.name;
        EXPECT_EQ(mount.GetWeapon().rateOfFire, testCase.rateOfFire) << testCase.name;
    }
}

// A "datacard" target copies the named catalogue card, bringing Jaguar's MRP mount, and "countAs"
// fills aliasName. An unknown name or no name leaves an empty card with no weapons. A "variant"
// target looks for the text inside the unit's variantNames: "Commander" fits both commanders and
// yields "Hunter Commander", while "ar Comm" fits only "Jaguar Commander". A variant text that
// fits no name leaves the Hunter card and its A, B mounts as they were.
TEST_F(TargetAdditionsTest, DatacardExchange)
{
    struct Case {
        const char* name;
        Target target;
        std::string cardName;
        std::string aliasName;
        std::vector<std::string> weapons;
    };
    const Case cases[] = {
        {"a catalogue card", MakeTarget("datacard", {{"name", "Jaguar"}}), "Jaguar", "", {"MRP"}},
        {"a catalogue card counting as another",
         MakeTarget("datacard", {{"name", "Jaguar"}, {"countAs", "Ace"}}),
         "Jaguar",
         "Ace",
         {"MRP"}},
        {"a name the catalogue lacks", MakeTarget("datacard", {{"name", "Mamba"}}), "", "", {}},
        {"no name", MakeTarget("datacard"), "", "", {}},
        {"a variant by its full name",
         MakeTarget("variant", {{"name", "Hunter Commander"}}),
         "Hunter Commander",
         "",
         {}},
        {"a variant by one word, first in byte order",
         MakeTarget("variant", {{"name", "Commander"}}),
         "Hunter Commander",
         "",
         {}},
        {"a variant by a text with a blank",
         MakeTarget("variant", {{"name", "ar Comm"}}),
         "Jaguar Commander",
         "",
         {}},
        {"a variant the card lacks", MakeTarget("variant", {{"name", "Mamba"}}), "Hunter", "", {"A", "B"}},
    };
    for (const Case& testCase : cases) {
        // Each case copies the catalogue and the fixture's first unit into a fresh world, so one
        // exchange never becomes the starting card of the next.
        RulesWorld fresh;
        fresh.catalog = world.catalog;
        fresh.group.AddUnit(world.group.units[0], 99);
        Unit& unit = fresh.group.units[0];
        testCase.target.AddToUnit(&unit, &fresh.group, &fresh.catalog, &fresh.roster);
        EXPECT_EQ(unit.datacard.cardName, testCase.cardName) << testCase.name;
        EXPECT_EQ(unit.datacard.aliasName, testCase.aliasName) << testCase.name;
        EXPECT_EQ(Codes(unit.datacard), testCase.weapons) << testCase.name;
        // The unit's own fields outlast the exchange.
        EXPECT_EQ(unit.datacardName, "Hunter") << testCase.name;
        EXPECT_EQ(unit.tv, 20) << testCase.name;
        EXPECT_EQ(unit.skills.at("ld"), 8) << testCase.name;
        EXPECT_TRUE(unit.leader) << testCase.name;
        EXPECT_EQ(unit.section, "alpha") << testCase.name;
    }
}

// After exchanging to Jaguar counting as "Hunter", a datacard target named "HUNTER" matches, so
// the match against the count-as name ignores case.
TEST_F(TargetAdditionsTest, AnExchangedCardCountsAsItsCountAsNameInAnyCase)
{
    Add(MakeTarget("datacard", {{"name", "Jaguar"}, {"countAs", "Hunter"}}));
    EXPECT_TRUE(MakeTarget("datacard", {{"name", "HUNTER"}}).Matches(&Hunter(), &world.group, &world.roster));
}

TEST_F(TargetAdditionsTest, WithoutACatalogueTheCardStays)
{
    // With a null catalogue there is nothing to copy from, so the exchange is skipped and the unit
    // keeps its Hunter card.
    MakeTarget("datacard", {{"name", "Jaguar"}}).AddToUnit(&Hunter(), &world.group, nullptr, &world.roster);
    EXPECT_EQ(Hunter().datacard.cardName, "Hunter");
}

// A skill value that is no number ("x") is stored as 0. A stat with no value is still added, with
// empty text. A stat value is kept as written, sign included.
TEST_F(TargetAdditionsTest, SkillsAndStatsAreSet)
{
    Add(MakeTarget("skill", {{"name", "ld"}, {"value", "2"}}));
    Add(MakeTarget("skill", {{"name", "ew"}, {"value", "x"}}));
    Add(MakeTarget("stat", {{"name", "armor"}}));
    Add(MakeTarget("stat", {{"name", "sensors"}, {"value", "+2"}}));
    EXPECT_EQ(Hunter().skills.at("ld"), 2);
    EXPECT_EQ(Hunter().skills.at("ew"), 0);
    EXPECT_TRUE(Hunter().datacard.HasStat("armor"));
    EXPECT_EQ(Hunter().datacard.GetStat("armor"), "");
    EXPECT_EQ(Hunter().datacard.GetStat("sensors"), "+2");
}

// Perk and flaw targets copy the catalogue entry for their code. An "aux" target whose name
// matches an existing perk ("Jammer", from ECM) replaces that perk in place, taking its value 4,
// arc and valueType, so the list ends with three entries, not four. An aux target without a name
// is appended as a nameless perk.
TEST_F(TargetAdditionsTest, PerksComeFromTheCatalogueAndReplaceTheirNamesake)
{
    world.catalog.AddPerk(MakePerk("ECM", "Jammer", "", Perk::kPerk, "1"));
    world.catalog.AddPerk(MakePerk("SLW", "Slow", "", Perk::kFlaw));

    Add(MakeTarget("perk", {{"code", "ECM"}, {"value", "3"}}));
    Add(MakeTarget("aux", {{"name", "Jammer"}, {"value", "4"}, {"arc", "F"}, {"valueType", "in"}}));
    Add(MakeTarget("flaw", {{"code", "SLW"}}));
    Add(MakeTarget("aux", {{"value", "9"}, {"arc", "R"}}));

    const std::vector<Perk>& perks = Hunter().datacard.perks;
    ASSERT_EQ(perks.size(), 3u);
    EXPECT_EQ(perks[0].name, "Jammer");
    EXPECT_EQ(perks[0].value, "4");
    EXPECT_EQ(perks[0].arc, "F");
    EXPECT_EQ(perks[0].valueType, "in");
    EXPECT_EQ(perks[1].name, "Slow");
    EXPECT_EQ(perks[1].type, Perk::kFlaw);
    EXPECT_EQ(perks[2].name, "");
    EXPECT_EQ(perks[2].value, "9");
    EXPECT_EQ(perks[2].arc, "R");
}

// A leader scope moves the leader flag to the chosen unit and clears it on the other one, so one
// unit leads after each call. A veteran scope marks only the chosen unit.
TEST_F(TargetAdditionsTest, ScopeMovesTheLeaderOrMakesTheUnitVeteran)
{
    const Target leader = MakeTarget("scope", {{"name", "leader"}});
    Add(leader, 0);
    EXPECT_TRUE(world.group.units[0].leader);
    EXPECT_FALSE(world.group.units[1].leader);
    Add(leader, 1);
    EXPECT_FALSE(world.group.units[0].leader);
    EXPECT_TRUE(world.group.units[1].leader);

    Add(MakeTarget("scope", {{"name", "veteran"}}), 1);
    EXPECT_TRUE(world.group.units[1].veteran);
    EXPECT_FALSE(world.group.units[0].veteran);
}

TEST_F(TargetAdditionsTest, TvTypeAndCode)
{
    // The code target's value comes from its text, not an attribute, and is stored as the card's
    // "code" stat.
    Target code = MakeTarget("code");
    code.text = "HNT-2";
    Add(code);
    // A tv target sets both tv and fmtv to the same number.
    Add(MakeTarget("tv", {{"value", "25"}}));
    Add(MakeTarget("type", {{"name", "Elite"}}));
    EXPECT_EQ(Hunter().datacard.GetStat("code"), "HNT-2");
    EXPECT_EQ(Hunter().tv, 25);
    EXPECT_EQ(Hunter().fmtv, 25);
    EXPECT_EQ(world.group.type, "Elite");
}

// A unit target applied through a unit appends a new unit built from the catalogue card after the
// two existing ones.
TEST_F(TargetAdditionsTest, AUnitTargetAddsAUnitToTheGroup)
{
    Add(MakeTarget("unit", {{"name", "Jaguar"}}));
    ASSERT_EQ(world.group.units.size(), 3u);
    EXPECT_EQ(world.group.units[2].datacard.cardName, "Jaguar");
}

TEST_F(TargetAdditionsTest, ANullUnitChangesNothingNotEvenTheGroup)
{
    // Unit, type and scope targets all need a unit here. With a null unit, the group keeps its two
    // units, its "Core" type and its first unit as leader, even though the group itself was
    // passed.
    for (const Target& target :
         {MakeTarget("unit", {{"name", "Jaguar"}}), MakeTarget("type", {{"name", "Elite"}}),
          MakeTarget("scope", {{"name", "leader"}})}) {
        target.AddToUnit(nullptr, &world.group, &world.catalog, &world.roster);
        EXPECT_EQ(world.group.units.size(), 2u) << target.kind;
        EXPECT_EQ(world.group.type, "Core") << target.kind;
        EXPECT_TRUE(world.group.units[0].leader) << target.kind;
    }
}

} // namespace
