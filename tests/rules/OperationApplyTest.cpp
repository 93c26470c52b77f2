/*
 * Tests Operation::Apply by building operations from a verb, targets and attributes, applying them
 * through a unit, section or group option, and checking the group's units, weapons, skills, limits
 * and type afterwards. The fixture world has four units: 0 is a Hunter in section "alpha" with an
 * "MRP" mount and att 3, 1 is a plain Hunter in "alpha", and 2 and 3 are Jaguars without a
 * section. Codes and Skills turn a unit's weapons, or one skill across the group, into vectors
 * that a single EXPECT_EQ can compare. Tests that need a different start build a fresh RulesWorld,
 * so no state passes between them.
 */
#include "TargetTestObjects.h"

#include <gtest/gtest.h>

namespace {

// Weapon codes in datacard order, so a test checks where an addition landed as well as what it
// added, for example LAC before MRP.
std::vector<std::string> Codes(const Unit& unit)
{
    std::vector<std::string> codes;
    for (const WeaponRef& weapon : unit.datacard.weapons)
        codes.push_back(weapon.code);
    return codes;
}

class OperationApplyTest : public ::testing::Test {
protected:
    // Jaguar and LAC are registered in the catalog here; the Hunter units and their section come
    // from AddUnit.
    OperationApplyTest()
    {
        world.catalog.AddCard("Jaguar");
        world.catalog.AddWeapon("LAC");
        Unit& hunter = world.AddUnit("Hunter", "alpha");
        hunter.datacard.weapons = {MakeMount("MRP")};
        hunter.skills = {{"att", 3}};
        world.AddUnit("Hunter", "alpha");
        world.AddUnit("Jaguar");
        world.AddUnit("Jaguar");
    }

    // An index of -1 passes a null unit, which is the group path. The pointer points into
    // world.group.units, so an addition that grows the vector can leave it stale.
    bool Apply(const Operation& operation, const Option& option, int unitIndex = 0)
    {
        Unit* unit = unitIndex < 0 ? nullptr : &world.group.units[static_cast<std::size_t>(unitIndex)];
        return operation.Apply(unit, &world.group, &option, &world.roster);
    }

    // One entry per unit in group order, with -1 where the unit lacks the skill, so an added unit
    // shows up as a longer vector.
    std::vector<int> Skills(const std::string& name) const
    {
        std::vector<int> values;
        for (const Unit& unit : world.group.units) {
            const auto skill = unit.skills.find(name);
            values.push_back(skill == unit.skills.end() ? -1 : skill->second);
        }
        return values;
    }

    RulesWorld world;
};

// On the unit path and on the section path alike (two units share the section there).
TEST_F(OperationApplyTest, VerbsWithoutTargets)
{
    // storedLimitsPerUnit is how many entries each acting unit adds to group.limits; only "limit"
    // stores one, even without targets.
    struct Case {
        const char* verb;
        bool result;
        std::size_t storedLimitsPerUnit;
    };
    const Case cases[] = {
        {"remove", false, 0},  {"delete", false, 0}, {"removeOne", false, 0},
        {"add", false, 0},     {"modify", false, 0}, {"limit", true, 1},
        {"require", false, 0}, {"forbid", false, 0}, {"ask", false, 0},
    };
    // The empty scope is the unit path with one unit. "section" uses two alpha units so that
    // section verbs act on both, which doubles the stored limits to 2.
    for (const char* scope : {"", "section"}) {
        Option veteranOption = MakeOption("Veteran upgrade", scope);
        veteranOption.veteran = true;
        const std::size_t unitCount = std::string(scope).empty() ? 1 : 2;
        for (const Case& testCase : cases) {
            RulesWorld fresh;
            for (std::size_t added = 0; added < unitCount; ++added)
                fresh.AddUnit("Hunter", "alpha");
            // An allowance of 2 with a veteran option lets the check at the end show that no verb
            // spends it.
            fresh.group.veteranOptions = 2;
            // A copy taken before the call, because the stats check compares them after Apply has
            // run.
            const Unit before = fresh.group.units[0];
            EXPECT_EQ(MakeOperation(testCase.verb)
                          .Apply(&fresh.group.units[0], &fresh.group, &veteranOption, &fresh.roster),
                      testCase.result)
                << testCase.verb << " scope '" << scope << "'";
            EXPECT_EQ(fresh.group.limits.size(), testCase.storedLimitsPerUnit * unitCount) << testCase.verb;
            EXPECT_EQ(fresh.group.units[0].datacard.stats, before.datacard.stats) << testCase.verb;
            EXPECT_EQ(fresh.group.units.size(), unitCount) << testCase.verb;
            EXPECT_EQ(fresh.group.veteranOptions, 2) << testCase.verb;
        }
    }
}

TEST_F(OperationApplyTest, TheVeteranAllowanceIsLeftToTheOption)
{
    // One applied option uses one allowance, whatever number of its operations act; the option's own
    // effects loop counts it, so an operation alone never does.
    Option veteranOption = MakeOption("Veteran upgrade");
    veteranOption.veteran = true;
    world.group.veteranOptions = 2;
    EXPECT_TRUE(
        Apply(MakeOperation("add", {MakeTarget("skill", {{"name", "ld"}, {"value", "2"}})}), veteranOption));
    EXPECT_TRUE(Apply(MakeOperation("modify", {MakeTarget("skill", {{"name", "ld"}, {"value", "1"}})}),
                      veteranOption));
    EXPECT_EQ(world.group.veteranOptions, 2);
}

TEST_F(OperationApplyTest, UnitPathByVerb)
{
    // add puts LAC in front of MRP, modify adds 2 to att 3 to give 5, and remove takes LAC out
    // again.
    const Option option = MakeOption("Upgrade");
    EXPECT_TRUE(Apply(MakeOperation("add", {MakeTarget("weapon", {{"code", "LAC"}}),
                                            MakeTarget("skill", {{"name", "ew"}, {"value", "1"}})}),
                      option));
    EXPECT_EQ(Codes(world.group.units[0]), (std::vector<std::string>{"LAC", "MRP"}));
    EXPECT_EQ(world.group.units[0].skills.at("ew"), 1);

    EXPECT_TRUE(
        Apply(MakeOperation("modify", {MakeTarget("skill", {{"name", "att"}, {"value", "2"}})}), option));
    EXPECT_EQ(world.group.units[0].skills.at("att"), 5);

    EXPECT_TRUE(Apply(MakeOperation("remove", {MakeTarget("weapon", {{"code", "LAC"}})}), option));
    EXPECT_EQ(Codes(world.group.units[0]), (std::vector<std::string>{"MRP"}));

    const Operation limit =
        MakeOperation("limit", {MakeTarget("unit", {{"name", "Jaguar"}})}, {{"max", "1"}});
    // limit stores its own attributes in group.limits and changes nothing else.
    EXPECT_TRUE(Apply(limit, option));
    ASSERT_EQ(world.group.limits.size(), 1u);
    EXPECT_EQ(world.group.limits[0].attributes, limit.attributes);
}

TEST_F(OperationApplyTest, RemoveOneRemovesTheFirstMatchingTargetOnly)
{
    world.group.units[0].datacard.weapons = {MakeMount("MRP"), MakeMount("LAC")};
    const Option option = MakeOption("Trade");
    // Targets are tried in order: XYZ is absent and skipped, LAC is removed, and MRP is then left
    // alone, which leaves {MRP}.
    const Operation removeOne = MakeOperation("removeOne", {MakeTarget("weapon", {{"code", "XYZ"}}),
                                                            MakeTarget("weapon", {{"code", "LAC"}}),
                                                            MakeTarget("weapon", {{"code", "MRP"}})});
    EXPECT_TRUE(Apply(removeOne, option));
    EXPECT_EQ(Codes(world.group.units[0]), (std::vector<std::string>{"MRP"}));

    // Only an absent target, so nothing is removed and the call answers false.
    const Operation nothing = MakeOperation("removeOne", {MakeTarget("weapon", {{"code", "XYZ"}})});
    EXPECT_FALSE(Apply(nothing, option));
    EXPECT_EQ(Codes(world.group.units[0]), (std::vector<std::string>{"MRP"}));
}

TEST_F(OperationApplyTest, GroupPathIsAlwaysFalse)
{
    // On the group path Apply answers false even when it acts.
    const Option groupOption = MakeOption("Reinforcements", "group");
    EXPECT_FALSE(Apply(MakeOperation("add", {MakeTarget("unit", {{"name", "Jaguar"}})}), groupOption, -1));
    // The four fixture units plus one added Jaguar make 5.
    EXPECT_EQ(world.group.units.size(), 5u);
    // count 3 removes three Jaguars: the two from the fixture and the one just added, so 5 becomes
    // 2.
    EXPECT_FALSE(Apply(MakeOperation("remove", {MakeTarget("unit", {{"name", "Jaguar"}, {"count", "3"}})}),
                       groupOption, -1));
    EXPECT_EQ(world.group.units.size(), 2u);
    // An untargeted limit on the group path stores nothing, unlike the unit path.
    EXPECT_FALSE(Apply(MakeOperation("limit", {MakeTarget("unit")}), groupOption, -1));
    EXPECT_TRUE(world.group.limits.empty());
}

TEST_F(OperationApplyTest, AGroupWideTypeChangeStepsOncePerTarget)
{
    const Option groupOption = MakeOption("Promotion", "group");
    // Each target with value 1 moves the type one step, so one target gives "Auxiliary" and a
    // second operation with the target twice moves two steps further, to "Elite".
    const Target step = MakeTarget("type", {{"value", "1"}});
    Apply(MakeOperation("modify", {step}), groupOption, -1);
    EXPECT_EQ(world.group.type, "Auxiliary");
    Apply(MakeOperation("modify", {step, step}), groupOption, -1);
    EXPECT_EQ(world.group.type, "Elite");
}

TEST_F(OperationApplyTest, ASectionAdditionAddsOneUnitAndReachesEveryUnitOfTheSection)
{
    // Applied to unit 1: the Jaguar joins "alpha" at the end as unit 4, the Mamba target adds no
    // unit, and ew 2 reaches units 0, 1 and 4 but not the Jaguars without a section.
    const Option sectionOption = MakeOption("Section support", "section");
    const Operation add =
        MakeOperation("add", {MakeTarget("unit", {{"name", "Jaguar"}, {"section", "alpha"}}),
                              MakeTarget("skill", {{"name", "ew"}, {"value", "2"}}),
                              MakeTarget("unit", {{"name", "Mamba"}})});
    EXPECT_TRUE(Apply(add, sectionOption, 1));
    ASSERT_EQ(world.group.units.size(), 5u);
    EXPECT_EQ(world.group.units[4].datacard.cardName, "Jaguar");
    EXPECT_EQ(Skills("ew"), (std::vector<int>{2, 2, -1, -1, 2}));
}

TEST_F(OperationApplyTest, AUnitPlacedFirstInTheSectionDoesNotMakeAnotherUnitReceiveTheAdditionTwice)
{
    const Option sectionOption = MakeOption("Section support", "section");
    // pos 0 inserts the Jaguar first, so the Hunters move to 1 and 2 and the old Jaguars move to 3
    // and 4. LAC at pos 9 lands at the end of each list, so the Hunter with MRP gets {MRP, LAC}.
    // Each alpha unit holds exactly one LAC.
    const Operation add =
        MakeOperation("add", {MakeTarget("unit", {{"name", "Jaguar"}, {"section", "alpha"}, {"pos", "0"}}),
                              MakeTarget("weapon", {{"code", "LAC"}, {"pos", "9"}})});
    EXPECT_TRUE(Apply(add, sectionOption, 0));
    ASSERT_EQ(world.group.units.size(), 5u);
    EXPECT_EQ(Codes(world.group.units[0]), (std::vector<std::string>{"LAC"}));
    EXPECT_EQ(Codes(world.group.units[1]), (std::vector<std::string>{"MRP", "LAC"}));
    EXPECT_EQ(Codes(world.group.units[2]), (std::vector<std::string>{"LAC"}));
    EXPECT_TRUE(Codes(world.group.units[3]).empty());
    EXPECT_TRUE(Codes(world.group.units[4]).empty());
}

TEST_F(OperationApplyTest, ASectionOptionOnAUnitWithoutSectionActsOnThatUnitAlone)
{
    // Unit 2 has no section, so ew 2 reaches it alone. modify on unit 3, which lacks ew, leaves it
    // at the added value 1.
    const Option sectionOption = MakeOption("Section support", "section");
    EXPECT_TRUE(Apply(MakeOperation("add", {MakeTarget("skill", {{"name", "ew"}, {"value", "2"}})}),
                      sectionOption, 2));
    EXPECT_EQ(Skills("ew"), (std::vector<int>{-1, -1, 2, -1}));
    EXPECT_TRUE(Apply(MakeOperation("modify", {MakeTarget("skill", {{"name", "ew"}, {"value", "1"}})}),
                      sectionOption, 3));
    EXPECT_EQ(Skills("ew"), (std::vector<int>{-1, -1, 2, 1}));
}

TEST_F(OperationApplyTest, OtherSectionVerbsAnswerForEveryUnit)
{
    const Option sectionOption = MakeOption("Section drill", "section");
    // att rises from 3 to 4 on unit 0, and unit 1 gets att 1 from nothing.
    EXPECT_TRUE(Apply(MakeOperation("modify", {MakeTarget("skill", {{"name", "att"}, {"value", "1"}})}),
                      sectionOption, 0));
    EXPECT_EQ(Skills("att"), (std::vector<int>{4, 1, -1, -1}));
    // The first unit has the cannon, its partner has none.
    EXPECT_FALSE(
        Apply(MakeOperation("removeOne", {MakeTarget("weapon", {{"code", "MRP"}})}), sectionOption, 0));
    // The answer is false because the partner lacks MRP, yet unit 0 still lost its MRP.
    EXPECT_TRUE(Codes(world.group.units[0]).empty());
}

// A unit option whose addition adds a unit while the units fill their vector to capacity: the addition
// moves every unit, and the targets after it must still reach the chosen unit (found again by its id).
// The sanitizer build turns a stale reference into a failure.
TEST_F(OperationApplyTest, TargetsAfterAUnitAdditionReachTheChosenUnitAfterTheUnitsMoved)
{
    const Option option = MakeOption("Escort");
    const Operation add = MakeOperation("add", {MakeTarget("unit", {{"name", "Jaguar"}, {"pos", "0"}}),
                                                MakeTarget("weapon", {{"code", "LAC"}}),
                                                MakeTarget("skill", {{"name", "ld"}, {"value", "5"}})});
    // Each of the four fixture units is chosen in turn, with the Jaguar inserted at index 0 every
    // time.
    for (int chosen = 0; chosen < 4; ++chosen) {
        RulesWorld fresh;
        fresh.catalog = world.catalog;
        fresh.group.units = world.group.units;
        // With capacity equal to size, the insert has to reallocate, which moves every unit; the
        // assert confirms that the library honoured the request.
        fresh.group.units.shrink_to_fit();
        ASSERT_EQ(fresh.group.units.capacity(), fresh.group.units.size());
        // The id is kept because the insert at pos 0 shifts the chosen unit up by one index;
        // FindUnitIndex finds it again afterwards.
        const std::string chosenId = fresh.group.units[static_cast<std::size_t>(chosen)].id;
        EXPECT_TRUE(add.Apply(&fresh.group.units[static_cast<std::size_t>(chosen)], &fresh.group, &option,
                              &fresh.roster));
        ASSERT_EQ(fresh.group.units.size(), 5u);
        const Unit& unit = fresh.group.units[static_cast<std::size_t>(fresh.group.FindUnitIndex(chosenId))];
        EXPECT_EQ(Codes(unit).front(), "LAC") << "unit " << chosen;
        EXPECT_EQ(unit.skills.at("ld"), 5) << "unit " << chosen;
        // The new Jaguar gets no LAC: on the unit path only the chosen unit receives the targets
        // that follow.
        EXPECT_EQ(fresh.group.units[0].datacard.cardName, "Jaguar");
        EXPECT_TRUE(Codes(fresh.group.units[0]).empty());
    }
}

TEST_F(OperationApplyTest, ASectionAdditionAtCapacityReachesEveryUnitOfTheSection)
{
    // At capacity, the Jaguar inserted at pos 1 reallocates the units and pushes Hunter 1 to index
    // 2.
    world.group.units.shrink_to_fit();
    const Option sectionOption = MakeOption("Section support", "section");
    const Operation add =
        MakeOperation("add", {MakeTarget("skill", {{"name", "def"}, {"value", "4"}}),
                              MakeTarget("unit", {{"name", "Jaguar"}, {"section", "alpha"}, {"pos", "1"}}),
                              MakeTarget("skill", {{"name", "ew"}, {"value", "2"}})});
    EXPECT_TRUE(Apply(add, sectionOption, 0));
    // The expected vectors put ew on 0, on the new Jaguar at 1 and on the old Hunter at 2. def,
    // whose target comes before the addition, ends on the same three units.
    EXPECT_EQ(Skills("ew"), (std::vector<int>{2, 2, 2, -1, -1}));
    EXPECT_EQ(Skills("def"), (std::vector<int>{4, 4, 4, -1, -1}));
}

TEST_F(OperationApplyTest, TheDataReadersUnitOutsideTheGroupKeepsReceivingTargets)
{
    // The data reader applies a unit definition's operations to the unit it is reading, with a scratch
    // group: the unit is not a member, and an added unit goes to the scratch group.
    CombatGroup scratch;
    scratch.currentDef.reader = &world.catalog;
    // read is built outside scratch, so Apply receives a unit that is not a member of the group it
    // is given.
    Unit read = MakeUnit("Hunter");
    Option defaultOption;
    Roster defaultRoster;
    const Operation add = MakeOperation("add", {MakeTarget("unit", {{"name", "Jaguar"}}),
                                                MakeTarget("skill", {{"name", "ld"}, {"value", "6"}})});
    EXPECT_TRUE(add.Apply(&read, &scratch, &defaultOption, &defaultRoster));
    // The skill reaches read itself, and the Jaguar goes into scratch as its only unit.
    EXPECT_EQ(read.skills.at("ld"), 6);
    ASSERT_EQ(scratch.units.size(), 1u);
    EXPECT_EQ(scratch.units[0].datacard.cardName, "Jaguar");
}

TEST(GetUnitsInSectionTest, UnitsOfExactlyThatSectionInOrder)
{
    // The name match is exact: "Alpha" is excluded. Members come back in group order as pointers
    // into group.units, and a null group yields an empty list.
    RulesWorld world;
    world.AddUnit("Hunter", "alpha");
    world.AddUnit("Jaguar", "Alpha");
    world.AddUnit("Mamba", "alpha");
    const std::vector<Unit*> members = GetUnitsInSection("alpha", &world.group);
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0], &world.group.units[0]);
    EXPECT_EQ(members[1], &world.group.units[2]);
    EXPECT_TRUE(GetUnitsInSection("alpha", nullptr).empty());
}

} // namespace
