/*
 * Checks CombatGroup's construction from a group definition, and its direct edits and queries
 * outside a rebuild. These cover AddUnit and RemoveUnit placement, SetGroupDef, the TV totals,
 * name and leader lookup, section partners, option searches and counts, and veteran status. Each
 * test builds an OptionWorld, whose definition holds a Captain and two Troopers, and constructs
 * the group straight from world.definition. Table cases run as gtest parameterised suites, named
 * by each case's name field.
 */
#include "OptionTestWorld.h"

#include <climits>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

TEST(CombatGroupConstructionTest, TakesTheDefinitionsUnitsInOrderWithFreshIds)
{
    OptionWorld world;
    const CombatGroup first(world.definition);
    const CombatGroup second(world.definition);

    ASSERT_EQ(first.units.size(), 3u);
    EXPECT_EQ(first.units[0].datacardName, "Captain");
    EXPECT_EQ(first.units[1].datacardName, "Trooper");
    // Seeds the set with the definition's own unit ids, so an id copied from the definition or
    // shared between the two groups fails the insert.
    std::set<std::string> ids;
    for (const Unit& unit : world.definition.units) {
        ids.insert(unit.id);
    }
    for (const CombatGroup* group : {&first, &second}) {
        for (const Unit& unit : group->units) {
            EXPECT_TRUE(ids.insert(unit.id).second) << "unit ids are never reused";
        }
    }
    EXPECT_NE(first.id, second.id);
}

TEST(CombatGroupConstructionTest, CarriesExactlyTheDefinitionsFlagsAndTexts)
{
    OptionWorld world;
    world.definition.options = {MakeOption("Flares")};
    world.definition.flags = {{"hover", true}};
    const CombatGroup group(world.definition);

    // The flags must equal the definition's map exactly, with no entries added by the constructor.
    EXPECT_EQ(group.flags, (std::map<std::string, bool>{{"hover", true}})) << "no scratch-group defaults";
    EXPECT_EQ(group.type, "Core");
    EXPECT_EQ(group.fieldGuideCode, "north");
    // The offered options come from the definition, but none is chosen at construction.
    ASSERT_EQ(group.availableOptions.size(), 1u);
    EXPECT_TRUE(group.groupOptions.empty());
}

TEST(CombatGroupConstructionTest, SetGroupDefDropsChosenGroupOptionsAndTheArmyCommandSwitch)
{
    OptionWorld world;
    CombatGroup group(world.definition);
    group.groupOptions.push_back(MakeOption("Flares", "group"));
    group.armyCommandGroup = true;
    group.customName = "Red";
    group.veteran = true;

    // Resetting to the same definition still clears the chosen group options and the army-command
    // switch. The user's name and veteran mark stay, and the units come back as the definition's
    // three.
    group.SetGroupDef(group.baseDef);

    EXPECT_TRUE(group.groupOptions.empty());
    EXPECT_FALSE(group.armyCommandGroup);
    EXPECT_EQ(group.customName, "Red");
    EXPECT_TRUE(group.veteran);
    EXPECT_EQ(group.units.size(), 3u);
}

struct AddUnitCase {
    const char* name;
    int index;
    int expectedPosition;
};

// Any index outside 0..size appends: 99, -1 and INT_MIN all land at position 3 of four, while 3
// itself appends as the last valid position.
const AddUnitCase kAddUnitCases[] = {
    {"IndexZeroPutsItFirst", 0, 0},    {"IndexOneInsertsBeforeTheSecond", 1, 1},
    {"IndexEqualToSizeAppends", 3, 3}, {"IndexPastTheEndAppends", 99, 3},
    {"NegativeIndexAppends", -1, 3},   {"MostNegativeIndexAppends", INT_MIN, 3},
};

class AddUnitTest : public testing::TestWithParam<AddUnitCase> {};

TEST_P(AddUnitTest, PlacesTheCopyWithAFreshId)
{
    OptionWorld world;
    CombatGroup group(world.definition);
    Unit added = MakeUnit("Scout");
    const std::string oldId = added.id;

    group.AddUnit(added, GetParam().index);

    ASSERT_EQ(group.units.size(), 4u);
    const Unit& placed = group.units[GetParam().expectedPosition];
    EXPECT_EQ(placed.datacardName, "Scout");
    EXPECT_NE(placed.id, oldId);
}

INSTANTIATE_TEST_SUITE_P(Units, AddUnitTest, testing::ValuesIn(kAddUnitCases),
                         [](const testing::TestParamInfo<AddUnitCase>& info) { return info.param.name; });

TEST(CombatGroupUnitsTest, AddUnitOfOneOfItsOwnUnitsAtCapacityIsSafe)
{
    OptionWorld world;
    CombatGroup group(world.definition);
    // Shrinking leaves the vector full, so inserting a copy of one of its own elements
    // reallocates. The test expects the Trooper copy intact at index 0.
    group.units.shrink_to_fit();
    group.AddUnit(group.units[1], 0);
    ASSERT_EQ(group.units.size(), 4u);
    EXPECT_EQ(group.units[0].datacardName, "Trooper");
}

struct RemoveUnitCase {
    const char* name;
    const char* cardName;
    bool allowLeader;
    // The units left, as card name and number; the group starts as "Captain 1", "Trooper 2", "Trooper 3".
    std::vector<std::string> left;
};

// Captain is the leader and stays unless allowLeader is set. With two Troopers only the first
// (number 2) goes, and an unknown card name changes nothing.
const RemoveUnitCase kRemoveUnitCases[] = {
    {"ALeaderStaysUnlessAllowed", "Captain", false, {"Captain 1", "Trooper 2", "Trooper 3"}},
    {"ALeaderGoesWhenAllowed", "Captain", true, {"Trooper 2", "Trooper 3"}},
    {"OnlyTheFirstOfTwoMatchesGoes", "Trooper", false, {"Captain 1", "Trooper 3"}},
    {"AMissingNameChangesNothing", "Nobody", true, {"Captain 1", "Trooper 2", "Trooper 3"}},
};

class RemoveUnitTest : public testing::TestWithParam<RemoveUnitCase> {};

TEST_P(RemoveUnitTest, RemovesTheFirstUnitOfThatCard)
{
    OptionWorld world;
    CombatGroup group(world.definition);
    // Numbers the units 1 to 3 by position so the remaining list shows which copy was removed.
    for (std::size_t index = 0; index < group.units.size(); ++index) {
        group.units[index].number = std::to_string(index + 1);
    }

    group.RemoveUnit(GetParam().cardName, GetParam().allowLeader);

    std::vector<std::string> left;
    for (const Unit& unit : group.units) {
        left.push_back(unit.datacardName + " " + unit.number);
    }
    EXPECT_EQ(left, GetParam().left);
}

INSTANTIATE_TEST_SUITE_P(Units, RemoveUnitTest, testing::ValuesIn(kRemoveUnitCases),
                         [](const testing::TestParamInfo<RemoveUnitCase>& info) { return info.param.name; });

struct TVCase {
    const char* name;
    int definitionTV;
    int definitionFmtv;
    int optionTV;
    int optionFmtv;
    bool groupOption;
    int expected;
};

// Traced: GroupOptionTV gives 100 + 10 = 110. With option fmtv 5 the total is 105; with fmtv 0 the
// option adds 0, giving 100. A -99 fmtv leaves the option's tv in use, and a definition fmtv of
// 120 replaces tv 100. NegativeOptionTV gives 100 − 130 = −30, with no floor at zero.
const TVCase kTVCases[] = {
    {"DefinitionTVAlone", 100, 0, 0, -99, true, 100},
    {"AlternativeDefinitionTV", 100, 120, 0, -99, true, 120},
    {"GroupOptionTV", 100, 0, 10, -99, true, 110},
    {"GroupOptionAlternativeTV", 100, 0, 10, 5, true, 105},
    {"GroupOptionAlternativeTVZero", 100, 0, 10, 0, true, 100},
    {"UnitOptionTV", 100, 0, 15, -99, false, 115},
    {"NegativeOptionTV", 100, 0, -130, -99, false, -30},
};

class GroupTVTest : public testing::TestWithParam<TVCase> {};

TEST_P(GroupTVTest, SumsDefinitionAndChosenOptionsButNotUnitTVs)
{
    const TVCase& c = GetParam();
    OptionWorld world;
    world.definition.tv = c.definitionTV;
    world.definition.fmtv = c.definitionFmtv;
    // Unit 0 carries TV 40, yet DefinitionTVAlone expects just 100, so unit TVs stay out of the
    // group total.
    world.definition.units[0].tv = 40;
    CombatGroup group(world.definition);
    Option option = MakeOption("Upgrade", c.groupOption ? "group" : "");
    option.tv = c.optionTV;
    option.fmtv = c.optionFmtv;
    if (c.groupOption) {
        group.groupOptions.push_back(option);
    } else {
        group.units[1].options.push_back(option);
    }
    EXPECT_EQ(group.GetTV(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(TV, GroupTVTest, testing::ValuesIn(kTVCases),
                         [](const testing::TestParamInfo<TVCase>& info) { return info.param.name; });

TEST(CombatGroupTVTest, UnitTVIncludesTheUnitsBaseTV)
{
    OptionWorld world;
    CombatGroup group(world.definition);
    group.units[0].tv = 40;
    group.units[0].fmtv = 45;
    Option option = MakeOption("Upgrade");
    option.tv = 5;
    group.units[0].options.push_back(option);

    // 40 base plus 5 from the option gives 50, with the unit's fmtv 45 unused here; a null unit
    // gives 0.
    EXPECT_EQ(group.GetUnitTV(&group.units[0]), 50);
    EXPECT_EQ(group.GetUnitTV(nullptr), 0);
}

TEST(CombatGroupTVTest, HugeTVsSaturateInsteadOfWrapping)
{
    OptionWorld world;
    world.definition.tv = INT_MAX;
    CombatGroup group(world.definition);
    Option option = MakeOption("Upgrade", "group");
    option.tv = INT_MAX;
    group.groupOptions.push_back(option);
    // INT_MAX + INT_MAX would overflow an int; the test expects the total to stop at INT_MAX.
    EXPECT_EQ(group.GetTV(), INT_MAX);
}

TEST(CombatGroupQueriesTest, NameIsTheUsersElseTheDefinitions)
{
    OptionWorld world;
    CombatGroup group(world.definition);
    EXPECT_EQ(group.GetName(), "Strike");
    group.customName = "Red Wing";
    EXPECT_EQ(group.GetName(), "Red Wing");
}

TEST(CombatGroupQueriesTest, LeaderIsTheFirstFlaggedUnitElseTheFirstUnit)
{
    OptionWorld world;
    CombatGroup group(world.definition);
    group.units[0].leader = false;
    group.units[2].leader = true;
    // The first unit flagged as leader wins over index 0. With no flag the first unit is returned,
    // and an empty group gives null.
    EXPECT_EQ(group.GetLeader(), &group.units[2]);
    group.units[2].leader = false;
    EXPECT_EQ(group.GetLeader(), &group.units[0]);
    group.units.clear();
    EXPECT_EQ(group.GetLeader(), nullptr);
}

TEST(CombatGroupQueriesTest, SectionPartnerSharesTheSection)
{
    OptionWorld world;
    CombatGroup group(world.definition);
    group.AddUnit(MakeUnit("Scout", "b"), 99);

    // Units 1 and 2 share a section and point at each other; the Scout added with section b is
    // alone in it.
    EXPECT_EQ(group.GetSectionPartner(&group.units[1]), &group.units[2]);
    EXPECT_EQ(group.GetSectionPartner(&group.units[2]), &group.units[1]);
    EXPECT_EQ(group.GetSectionPartner(&group.units[3]), nullptr) << "a unique section has no partner";
    EXPECT_EQ(group.GetSectionPartner(nullptr), nullptr);
}

TEST(CombatGroupQueriesTest, UnitsWithoutASectionAreNobodysPartners)
{
    OptionWorld world;
    CombatGroup group(world.definition);
    // The Captain and this Scout both have empty sections, yet neither is taken as the other's
    // partner.
    group.AddUnit(MakeUnit("Scout"), 99);
    ASSERT_TRUE(group.units[0].section.empty());
    EXPECT_EQ(group.GetSectionPartner(&group.units[0]), nullptr);
    EXPECT_EQ(group.GetSectionPartner(&group.units[3]), nullptr);
}

TEST(CombatGroupQueriesTest, HasOptionSearchesTheUnitOrTheGroup)
{
    OptionWorld world;
    CombatGroup group(world.definition);
    group.units[1].options.push_back(MakeOption("Rockets"));
    group.groupOptions.push_back(MakeOption("Flares", "group"));

    // With a unit, only that unit's options are searched; with null, only the group options, so
    // Rockets is not found there.
    EXPECT_TRUE(group.HasOption("Rockets", &group.units[1]));
    EXPECT_FALSE(group.HasOption("Rockets", &group.units[0]));
    EXPECT_FALSE(group.HasOption("Rockets", nullptr));
    EXPECT_TRUE(group.HasOption("Flares", nullptr));
}

TEST(CombatGroupCountsTest, CountOptionsInGroupCountsTheUnitAllUnitsOrTheGroup)
{
    OptionWorld world;
    CombatGroup group(world.definition);
    Option rockets = MakeOption("Rockets");
    Option heavyRockets = rockets; // one family: copies share the option groups
    heavyRockets.text = "Heavy rockets";
    heavyRockets.takesUp = 2;
    Option flares = MakeOption("Flares", "group");
    group.units[1].options = {rockets};
    group.units[2].options = {heavyRockets, MakeOption("Other family")};
    group.groupOptions = {flares, flares};

    // Traced: unit 1's Rockets counts 1 and unit 2's Heavy rockets counts 2 (its takesUp), so the
    // whole group gives 3 with either flag. Other family is not counted, and the two Flares give
    // 2. CountOptionByName likewise counts the single Heavy rockets as 2.
    EXPECT_EQ(group.CountOptionsInGroup(rockets, &group.units[1], true), 1);
    EXPECT_EQ(group.CountOptionsInGroup(rockets, &group.units[2], true), 2);
    EXPECT_EQ(group.CountOptionsInGroup(rockets, nullptr, true), 3);
    EXPECT_EQ(group.CountOptionsInGroup(rockets, nullptr, false), 3);
    EXPECT_EQ(group.CountOptionsInGroup(flares, nullptr, true), 2);
    EXPECT_EQ(group.CountOptionsOfGroup(rockets), 3);
    EXPECT_EQ(group.CountOptionsOfGroup(flares), 2);
    EXPECT_EQ(group.CountOptionByName("Heavy rockets"), 2);
    EXPECT_EQ(group.CountOptionByName("Flares"), 2);
}

TEST(CombatGroupCountsTest, FamiliesAreRecognisedByIdAcrossSeparateObjects)
{
    OptionWorld world;
    CombatGroup group(world.definition);
    Option chosen = MakeOption("Rockets");
    Option asked = MakeOption("Rockets");
    // The asked option gets its own OptionGroup copied from chosen's, with the same id, and the
    // count still finds chosen: families match by id, not by pointer.
    asked.groupLimits = std::make_shared<OptionGroup>(*chosen.groupLimits);
    group.units[1].options = {chosen};
    EXPECT_EQ(group.CountOptionsOfGroup(asked), 1);
}

TEST(CombatGroupCountsTest, FamilyWithoutIdCountsNothing)
{
    OptionWorld world;
    CombatGroup group(world.definition);
    Option rockets = MakeOption("Rockets");
    // With the id cleared, even the option's own family counts 0.
    rockets.groupLimits->id.clear();
    group.units[1].options = {rockets};
    EXPECT_EQ(group.CountOptionsOfGroup(rockets), 0);
}

TEST(CombatGroupVeteranTest, AlwaysVeteranFlagMakesAGroupVeteran)
{
    OptionWorld world;
    CombatGroup group(world.definition);
    EXPECT_FALSE(group.IsVeteran());
    // AlwaysVeteranFlag makes IsVeteran true without SetVeteran. After clearing it,
    // SetVeteran(true) alone does the same, and CountsAsVeteran follows.
    group.flags[GroupDef::AlwaysVeteranFlag] = true;
    EXPECT_TRUE(group.IsVeteran());
    group.flags[GroupDef::AlwaysVeteranFlag] = false;
    group.SetVeteran(true);
    EXPECT_TRUE(group.IsVeteran());
    EXPECT_TRUE(group.CountsAsVeteran());
}

TEST(CombatGroupVeteranTest, CountAsVeteranFlagCountsWithoutVeteranStatus)
{
    OptionWorld world;
    CombatGroup group(world.definition);
    // CountAsVeteranFlag gives CountsAsVeteran while IsVeteran stays false.
    group.flags[GroupDef::CountAsVeteranFlag] = true;
    EXPECT_FALSE(group.IsVeteran());
    EXPECT_TRUE(group.CountsAsVeteran());
}

} // namespace
