/*
 * Checks how a Target changes a unit: RemoveFromUnit takes weapons, perks, armor boxes and
 * movement entries off the card, ModifyUnit adds to skills, stats, perks, weapons, tv and the
 * group type, and ModifyGroupUnits applies one target to a whole group. The fixture gives one unit
 * a card with a repeated weapon code, a gap in its damage boxes and three perks, and puts an extra
 * perk only in the catalogue, so tests can tell card data from catalogue data. Tests whose rows
 * each need a clean start build their own RulesWorld inside the loop.
 */
#include "TargetTestObjects.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

class TargetModificationsTest : public ::testing::Test {
protected:
    TargetModificationsTest()
    {
        Unit& hunter = world.AddUnit("Hunter");
        hunter.skills = {{"att", 3}};
        Datacard& card = hunter.datacard;
        card.SetStat("armor", "4");
        card.SetStat("damage1", "L");
        // damage2 is left unset; the removal test expects code LC to empty damage3 and damage5
        // while the H in damage4 stays.
        card.SetStat("damage3", "L");
        card.SetStat("damage4", "H");
        card.SetStat("damage5", "C");
        card.SetStat("movement1Type", "W");
        card.SetStat("movement1Min", "4");
        // LAC appears twice so a removal and a count-limited weapon change can show that only the
        // first LAC is touched.
        card.weapons = {MakeMount("LAC"), MakeMount("MRP"), MakeMount("LAC")};
        // CLU is a flaw without a value, which PerkCodes prints as CLU=.
        card.perks = {MakePerk("STB", "Stable", "", Perk::kPerk, "2"),
                      MakePerk("SEN", "Sensors", "", Perk::kPerk, "1"),
                      MakePerk("CLU", "Clumsy", "", Perk::kFlaw)};

        // Only the catalogue knows this perk; unlike ZZZ later, which ends up with an empty code,
        // the added ECM keeps its code, so the card entry is taken from the catalogue.
        world.catalog.AddPerk(MakePerk("ECM", "ECM", "", Perk::kPerk, "5"));
    }

    // A reference into group.units, taken anew on each call.
    Unit& Hunter() { return world.group.units[0]; }
    const Datacard& Card() { return Hunter().datacard; }

    // Applies the target to the fixture's unit with its group and catalogue; tests that pass
    // nullptr or a fresh world call the Target methods themselves.
    void Modify(const Target& target) { target.ModifyUnit(&Hunter(), &world.group, &world.catalog); }

    // Keeps card order, so the expected vectors also fix which of two equal codes was removed.
    static std::vector<std::string> Codes(const std::vector<WeaponRef>& weapons)
    {
        std::vector<std::string> codes;
        for (const WeaponRef& weapon : weapons)
            codes.push_back(weapon.code);
        return codes;
    }

    // code=value pairs in card order, so a test sees both value changes and where a changed perk
    // moved.
    static std::vector<std::string> PerkCodes(const std::vector<Perk>& perks)
    {
        std::vector<std::string> codes;
        for (const Perk& perk : perks)
            codes.push_back(perk.code + "=" + perk.value);
        return codes;
    }

    RulesWorld world;
};

TEST_F(TargetModificationsTest, RemovalsTakeOffWhatTheTargetNames)
{
    // Lower-case lac matches LAC, and only the first of the two goes, leaving MRP then the second
    // LAC.
    MakeTarget("weapon", {{"code", "lac"}}).RemoveFromUnit(&Hunter());
    EXPECT_EQ(Codes(Card().weapons), (std::vector<std::string>{"MRP", "LAC"}));

    MakeTarget("flaw", {{"code", "clu"}}).RemoveFromUnit(&Hunter());
    // With both name and code given, Stable goes and SEN stays, so the name is what picks the
    // perk.
    MakeTarget("perk", {{"name", "Stable"}, {"code", "SEN"}}).RemoveFromUnit(&Hunter());
    EXPECT_EQ(PerkCodes(Card().perks), (std::vector<std::string>{"SEN=1"}));

    MakeTarget("armor", {{"code", "LC"}}).RemoveFromUnit(&Hunter());
    EXPECT_EQ(Card().GetStat("damage5"), "");
    EXPECT_EQ(Card().GetStat("damage3"), "");
    EXPECT_EQ(Card().GetStat("damage4"), "H");

    // Removing the movement code clears both the type and the minimum of that movement entry.
    MakeTarget("movementType", {{"code", "W"}}).RemoveFromUnit(&Hunter());
    EXPECT_EQ(Card().GetStat("movement1Type"), "");
    EXPECT_EQ(Card().GetStat("movement1Min"), "");

    const Datacard before = Card();
    // Neither call is expected to change anything: datacard is not a kind removal acts on, and XYZ
    // is not on the card.
    MakeTarget("datacard", {{"name", "Hunter"}}).RemoveFromUnit(&Hunter());
    MakeTarget("weapon", {{"code", "XYZ"}}).RemoveFromUnit(&Hunter());
    EXPECT_EQ(Codes(Card().weapons), Codes(before.weapons));
    EXPECT_EQ(Card().stats, before.stats);
}

TEST_F(TargetModificationsTest, ModificationsOfNumbers)
{
    struct Case {
        const char* name;
        Target target;
        const char* stat;
        const char* expectedStat;
        int expectedAtt;
    };
    // Values are added: att 3 with -1 gives 2, armor 4 with 2 gives 6. A stat whose text is no
    // number, like H, is left alone, a stat the card lacks is not created, and adding INT_MAX to 3
    // is expected to stop at INT_MAX.
    const Case cases[] = {
        {"skill lowered", MakeTarget("skill", {{"name", "att"}, {"value", "-1"}}), "armor", "4", 2},
        {"skill at its ceiling", MakeTarget("skill", {{"name", "att"}, {"value", "2147483647"}}), "armor",
         "4", INT_MAX},
        {"stat raised", MakeTarget("stat", {{"name", "armor"}, {"value", "2"}}), "armor", "6", 3},
        {"stat that is no plain number", MakeTarget("stat", {{"name", "damage4"}, {"value", "2"}}), "damage4",
         "H", 3},
        {"stat the card lacks", MakeTarget("stat", {{"name", "sensors"}, {"value", "2"}}), "sensors", "", 3},
        {"unknown kind", MakeTarget("datacard", {{"name", "Jaguar"}, {"value", "2"}}), "armor", "4", 3},
    };
    for (const Case& testCase : cases) {
        // A fresh world per row, because every row changes the unit and each expectation assumes
        // the starting att 3 and armor 4.
        RulesWorld fresh;
        Unit& unit = fresh.AddUnit("Hunter");
        unit.skills = {{"att", 3}};
        unit.datacard.SetStat("armor", "4");
        unit.datacard.SetStat("damage4", "H");
        testCase.target.ModifyUnit(&unit, &fresh.group, &fresh.catalog);
        EXPECT_EQ(unit.datacard.GetStat(testCase.stat), testCase.expectedStat) << testCase.name;
        // Checked on every row, so no row may create the sensors stat as a side effect.
        EXPECT_FALSE(unit.datacard.HasStat("sensors")) << testCase.name;
        EXPECT_EQ(unit.skills["att"], testCase.expectedAtt) << testCase.name;
    }
}

TEST_F(TargetModificationsTest, ASkillTheUnitLacksStartsAtZero)
{
    Modify(MakeTarget("skill", {{"name", "ew"}, {"value", "-1"}}));
    // at() rather than [] so the check cannot itself create the skill; it throws and fails the
    // test if ew was not added.
    EXPECT_EQ(Hunter().skills.at("ew"), -1);
}

TEST_F(TargetModificationsTest, TvSetsBothValuesAndDefaultsToZero)
{
    Hunter().tv = 30;
    Hunter().fmtv = 25;
    // A missing value is taken as 0 and set rather than added, since 30 and 25 both become 0.
    Modify(MakeTarget("tv"));
    EXPECT_EQ(Hunter().tv, 0);
    EXPECT_EQ(Hunter().fmtv, 0);
    Modify(MakeTarget("tv", {{"value", "40"}}));
    EXPECT_EQ(Hunter().tv, 40);
    EXPECT_EQ(Hunter().fmtv, 40);
}

TEST_F(TargetModificationsTest, PerkValuesAddUpAndTheChangedPerkGoesLast)
{
    // stb matches STB in any case; 2 plus 1 makes 3 and the changed perk moves behind SEN and CLU.
    Modify(MakeTarget("perk", {{"code", "stb"}, {"value", "1"}}));
    EXPECT_EQ(PerkCodes(Card().perks), (std::vector<std::string>{"SEN=1", "CLU=", "STB=3"}));

    // A perk only the catalogue knows starts from 0, not from its catalogue value.
    Modify(MakeTarget("perk", {{"code", "ECM"}, {"value", "2"}}));
    EXPECT_EQ(PerkCodes(Card().perks).back(), "ECM=2");

    // Neither the card nor the catalogue: the default perk is added with the value.
    Modify(MakeTarget("perk", {{"code", "ZZZ"}, {"value", "4"}}));
    EXPECT_EQ(Card().perks.back().value, "4");
    // The target's code ZZZ is not copied onto the default perk, so only the value shows the
    // change.
    EXPECT_EQ(Card().perks.back().code, "");
}

TEST_F(TargetModificationsTest, WeaponModificationsReachTheCard)
{
    // count 1 limits the change to the first LAC; the second LAC keeps its 0 rounds.
    Modify(MakeTarget("weapon", {{"code", "LAC"}, {"ammo", "3"}, {"count", "1"}}));
    EXPECT_EQ(Card().weapons[0].rounds, 3);
    EXPECT_EQ(Card().weapons[2].rounds, 0);
}

TEST_F(TargetModificationsTest, ANullUnitChangesNothing)
{
    world.group.type = "Core";
    const Target step = MakeTarget("type", {{"value", "1"}});
    // The type step acts on the group, yet with a null unit it is still expected to do nothing.
    step.ModifyUnit(nullptr, &world.group, &world.catalog);
    MakeTarget("weapon", {{"code", "LAC"}}).RemoveFromUnit(nullptr);
    EXPECT_EQ(world.group.type, "Core");
    EXPECT_EQ(Card().weapons.size(), 3u);
}

TEST(TargetTypeStepTest, TypesStepAcrossTheFourTypesAndNoFurther)
{
    struct Case {
        const char* from;
        const char* value;
        const char* expected;
    };
    // Steps move along Core, Auxiliary, Specialist, Elite and clamp at both ends, e.g. Auxiliary
    // +5 gives Elite and Elite -2 gives Auxiliary; INT_MAX and INT_MIN steps still land on Elite
    // and Core. Types outside the four, such as Veteran and Custom, and values that do not parse
    // stay as they are.
    const Case cases[] = {
        {"Core", "1", "Auxiliary"}, {"Core", "2", "Specialist"},     {"Auxiliary", "5", "Elite"},
        {"Core", "-1", "Core"},     {"Elite", "-2", "Auxiliary"},    {"Specialist", "0", "Specialist"},
        {"Elite", "1", "Elite"},    {"Veteran", "2", "Veteran"},     {"Veteran", "-2", "Veteran"},
        {"Custom", "1", "Custom"},  {"Core", "2147483647", "Elite"}, {"Elite", "-2147483648", "Core"},
        {"Core", "x", "Core"},      {"Auxiliary", "", "Auxiliary"},
    };
    for (const Case& testCase : cases) {
        // A fresh world per row, since the type lives on the group and each row starts from its
        // own type.
        RulesWorld world;
        Unit& unit = world.AddUnit("Hunter");
        world.group.type = testCase.from;
        MakeTarget("type", {{"value", testCase.value}}).ModifyUnit(&unit, &world.group, &world.catalog);
        EXPECT_EQ(world.group.type, testCase.expected) << testCase.from << " by " << testCase.value;
    }
}

TEST(TargetTypeStepTest, AGroupWideTypeChangeStepsOncePerTargetNotPerUnit)
{
    RulesWorld world;
    for (int index = 0; index < 3; ++index)
        world.AddUnit("Hunter");
    world.group.type = "Core";
    // Three units but one step: Core moves to Auxiliary, not three places on.
    MakeTarget("type", {{"value", "1"}}).ModifyGroupUnits(&world.group, &world.catalog);
    EXPECT_EQ(world.group.type, "Auxiliary");

    // Every other kind reaches each unit.
    MakeTarget("skill", {{"name", "att"}, {"value", "2"}}).ModifyGroupUnits(&world.group, &world.catalog);
    // att was never set on these units, so 2 shows a missing skill starting at 0 and each unit
    // getting the step exactly once.
    for (const Unit& unit : world.group.units)
        EXPECT_EQ(unit.skills.at("att"), 2);
}

} // namespace
