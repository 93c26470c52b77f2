/*
 * Tests FieldGuide lookups of group definitions by name and army or by hashed key, the group-limit
 * captions, the parsing of the pls text into offered PLs, default values and deep copying;
 * Extension and AllySpec defaults are checked here too. SampleFieldGuide repeats names and armies
 * so that each lookup must return the first match. The lookup tests run tables of cases, and the
 * PL tests use a parameterised suite whose case names become test names.
 */
#include "model/FieldGuide.h"

#include "model/Extension.h"
#include "model/VHHelpers.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Each definition gets one default unit, so a hit yields a copy with one unit while the default
// GroupDef returned on a miss has none; the tests use this to tell a hit from a miss.
GroupDef Definition(const std::string& name, const std::string& army, int tv)
{
    GroupDef groupDef;
    groupDef.name = name;
    groupDef.army = army;
    groupDef.tv = tv;
    groupDef.units.emplace_back();
    return groupDef;
}

// Alpha of F1 comes twice; the first (tv 1) is the one every lookup must find.
FieldGuide SampleFieldGuide()
{
    FieldGuide fieldGuide;
    fieldGuide.faction = "F1";
    // Order matters: Beta at index 4 is checked directly by the pointer test.
    fieldGuide.groupDefs = {Definition("Alpha", "", 10), Definition("Alpha", "F2", 20),
                            Definition("Alpha", "F1", 1), Definition("Alpha", "F1", 2),
                            Definition("Beta", "F1", 3)};
    return fieldGuide;
}

} // namespace

TEST(FieldGuideTest, Defaults)
{
    FieldGuide fieldGuide;
    // The text members default to fixed non-empty words rather than empty strings; the number and
    // flag start at zero and false, and every list starts empty.
    EXPECT_EQ(fieldGuide.name, "field guide");
    EXPECT_EQ(fieldGuide.code, "code");
    EXPECT_EQ(fieldGuide.faction, "faction");
    EXPECT_EQ(fieldGuide.ruleset, "ruleset");
    EXPECT_EQ(fieldGuide.period, "period");
    EXPECT_TRUE(fieldGuide.pls.empty());
    EXPECT_TRUE(fieldGuide.note.empty());
    EXPECT_TRUE(fieldGuide.image.empty());
    EXPECT_EQ(fieldGuide.extraCpPerPl, 0);
    EXPECT_FALSE(fieldGuide.definitionsChanged);
    EXPECT_TRUE(fieldGuide.groupDefs.empty());
    EXPECT_TRUE(fieldGuide.options.empty());
    EXPECT_TRUE(fieldGuide.restrictions.empty());
    EXPECT_TRUE(fieldGuide.tags.empty());
    EXPECT_TRUE(fieldGuide.allies.empty());
}

TEST(FieldGuideTest, FindGroupDefAndGetGroupDef)
{
    struct Case {
        const char* description;
        const char* name;
        const char* army;
        int expectedTV; // -1: nothing found
    };
    // An empty army is replaced by the guide's faction F1, so it finds the tv 1 definition rather
    // than the one stored with an empty army (tv 10). Names and armies compare with case. On a
    // miss, FindGroupDef gives nullptr and GetGroupDef a default GroupDef.
    const Case cases[] = {
        {"an empty army means the field guide's faction", "Alpha", "", 1},
        {"the first of two equal definitions", "Alpha", "F1", 1},
        {"another army", "Alpha", "F2", 20},
        {"names are case-sensitive", "alpha", "F1", -1},
        {"armies are case-sensitive", "Alpha", "f1", -1},
        {"an unknown name", "Gamma", "F1", -1},
        {"an unknown army", "Beta", "F2", -1},
    };
    FieldGuide fieldGuide = SampleFieldGuide();
    const FieldGuide& constFieldGuide = fieldGuide;
    for (const Case& testCase : cases) {
        GroupDef* found = fieldGuide.FindGroupDef(testCase.name, testCase.army);
        const GroupDef copy = constFieldGuide.GetGroupDef(testCase.name, testCase.army);
        if (testCase.expectedTV < 0) {
            EXPECT_EQ(found, nullptr) << testCase.description;
            EXPECT_EQ(constFieldGuide.FindGroupDef(testCase.name, testCase.army), nullptr)
                << testCase.description;
            EXPECT_TRUE(copy.name.empty()) << testCase.description;
            EXPECT_TRUE(copy.units.empty()) << testCase.description;
        } else {
            ASSERT_NE(found, nullptr) << testCase.description;
            EXPECT_EQ(found->tv, testCase.expectedTV) << testCase.description;
            // The const overload must point at the same element as the non-const one.
            EXPECT_EQ(constFieldGuide.FindGroupDef(testCase.name, testCase.army), found)
                << testCase.description;
            EXPECT_EQ(copy.tv, testCase.expectedTV) << testCase.description;
            EXPECT_EQ(copy.units.size(), 1u) << testCase.description;
        }
    }
}

TEST(FieldGuideTest, FindGroupDefPointsIntoTheFieldGuide)
{
    FieldGuide fieldGuide = SampleFieldGuide();
    GroupDef* found = fieldGuide.FindGroupDef("Beta", "F1");
    ASSERT_NE(found, nullptr);
    // Writing through the returned pointer changes the stored definition, so it points into
    // groupDefs itself.
    found->type = "Elite";
    EXPECT_EQ(fieldGuide.groupDefs[4].type, "Elite");

    // The copy that GetGroupDef hands out does not reach back.
    GroupDef copy = fieldGuide.GetGroupDef("Beta", "F1");
    copy.type = "Core";
    EXPECT_EQ(fieldGuide.groupDefs[4].type, "Elite");
}

TEST(FieldGuideTest, GetGroupDefByKeyHashesNameFollowedByArmy)
{
    struct Case {
        const char* description;
        std::string key;
        int expectedTV; // -1: a default definition
    };
    // The key is MakeHashId of the name directly followed by the army as stored, so Alpha alone
    // finds the definition whose army is empty. Unlike FindGroupDef, an empty army is not replaced
    // by the faction, so Beta alone finds nothing, and a blank between name and army also misses.
    const Case cases[] = {
        {"name and army without separator", MakeHashId("AlphaF2"), 20},
        {"the first of two equal definitions", MakeHashId("AlphaF1"), 1},
        {"a definition with an empty army", MakeHashId("Alpha"), 10},
        {"the faction is not put in for an empty army", MakeHashId("Beta"), -1},
        {"a separator is not part of the key", MakeHashId("Beta F1"), -1},
        {"the empty key", "", -1},
    };
    const FieldGuide fieldGuide = SampleFieldGuide();
    for (const Case& testCase : cases) {
        const GroupDef found = fieldGuide.GetGroupDefByKey(testCase.key);
        if (testCase.expectedTV < 0) {
            EXPECT_TRUE(found.name.empty()) << testCase.description;
            EXPECT_TRUE(found.units.empty()) << testCase.description;
        } else {
            EXPECT_EQ(found.tv, testCase.expectedTV) << testCase.description;
        }
    }
}

TEST(FieldGuideTest, GroupLimitCaptions)
{
    struct Case {
        int type;
        int pl;
        const char* expected;
    };
    // Captions exist for types 0 to 4 at PLs 1 to 4; any other type or PL gives the empty string.
    // At PLs 3 and 4, type 0 ties its limit to auxiliary and specialist counts. Type 1 becomes
    // unlimited from PL 3, and type 4 allows as many veterans as the PL.
    const Case cases[] = {
        {0, 1, "At least 1"},
        {0, 2, "At least 2"},
        {0, 3, "Up to 1 per each Auxiliary taken"},
        {0, 4, "Up to 1 per each Specialist taken"},
        {1, 1, "Up to 2"},
        {1, 2, "Up to 3"},
        {1, 3, "Unlimited"},
        {1, 4, "Unlimited"},
        {2, 1, "1, but 2 Core grps reqd"},
        {2, 2, "Up to 2"},
        {2, 3, "1 to 3"},
        {2, 4, "Up to 4"},
        {3, 1, "None allowed"},
        {3, 2, "1, but 3 Core grps reqd"},
        {3, 3, "Up to 2"},
        {3, 4, "1 to 3"},
        {4, 1, "1 Veteran allowed"},
        {4, 2, "2 Veterans allowed"},
        {4, 3, "3 Veterans allowed"},
        {4, 4, "4 Veterans allowed"},
        {5, 2, ""},
        {7, 2, ""},
        {-1, 2, ""},
        {0, 0, ""},
        {0, 5, ""},
        {0, -1, ""},
    };
    for (const Case& testCase : cases) {
        // The int is cast to TdCombatGroupTypes, so numbers such as -1 and 7 also reach
        // GetGroupLimitText.
        EXPECT_EQ(FieldGuide::GetGroupLimitText(static_cast<TdCombatGroupTypes>(testCase.type), testCase.pl),
                  testCase.expected)
            << "type " << testCase.type << " at PL " << testCase.pl;
    }
}

TEST(FieldGuideTest, CopiesDeeply)
{
    FieldGuide original = SampleFieldGuide();
    Restriction restriction;
    restriction.value = "1";
    original.restrictions.push_back(restriction);
    VHTag tag;
    tag.name = "Desert";
    original.tags.push_back(tag);
    AllySpec ally;
    ally.parentCode = "P";
    AllyArmy army;
    army.code = "A1";
    ally.allyArmies.push_back(army);
    original.allies.push_back(ally);

    // Every nested container is changed on the copy, down to an AllyArmy inside an AllySpec, and
    // the original must keep its five definitions and each old value.
    FieldGuide copy = original;
    copy.groupDefs[0].name = "Changed";
    copy.groupDefs.pop_back();
    copy.restrictions[0].value = "2";
    copy.tags[0].name = "Jungle";
    copy.allies[0].allyArmies[0].code = "A2";
    copy.allies[0].allyArmies[0].plMaxEqual = true;
    copy.code = "other";
    copy.definitionsChanged = true;

    EXPECT_EQ(original.groupDefs.size(), 5u);
    EXPECT_EQ(original.groupDefs[0].name, "Alpha");
    EXPECT_EQ(original.restrictions[0].value, "1");
    EXPECT_EQ(original.tags[0].name, "Desert");
    EXPECT_EQ(original.allies[0].allyArmies[0].code, "A1");
    EXPECT_FALSE(original.allies[0].allyArmies[0].plMaxEqual);
    EXPECT_EQ(original.code, "code");
    EXPECT_FALSE(original.definitionsChanged);
}

// Extension and ExtensionFile start empty and unselected, and copying an extension copies its file
// list rather than sharing it.
TEST(ExtensionTest, DefaultsAndDeepCopies)
{
    Extension original;
    EXPECT_TRUE(original.name.empty());
    EXPECT_FALSE(original.selected);
    EXPECT_TRUE(original.extraText.empty());
    EXPECT_TRUE(original.id.empty());
    EXPECT_TRUE(original.exclude_ids.empty());
    EXPECT_TRUE(original.files.empty());

    ExtensionFile file;
    EXPECT_TRUE(file.path.empty());
    EXPECT_TRUE(file.type.empty());
    file.path = "extra/options.xml";
    original.files.push_back(file);

    Extension copy = original;
    copy.files[0].path = "other.xml";
    copy.files.emplace_back();
    EXPECT_EQ(original.files.size(), 1u);
    EXPECT_EQ(original.files[0].path, "extra/options.xml");
}

// AllySpec, AllyArmy and VHTag start with empty strings and lists, and plMaxEqual starts false.
TEST(AllySpecTest, Defaults)
{
    AllySpec ally;
    EXPECT_TRUE(ally.parentCode.empty());
    EXPECT_TRUE(ally.parentTag.empty());
    EXPECT_TRUE(ally.allyMaxRatio.empty());
    EXPECT_TRUE(ally.allyArmies.empty());
    AllyArmy army;
    EXPECT_TRUE(army.code.empty());
    EXPECT_TRUE(army.tag.empty());
    EXPECT_FALSE(army.plMaxEqual);
    VHTag tag;
    EXPECT_TRUE(tag.exclusionGroup.empty());
    EXPECT_TRUE(tag.name.empty());
    EXPECT_TRUE(tag.value.empty());
}

namespace {

struct PLCase {
    const char* name;
    std::string pls;
    std::vector<int> expected;
};

// Lets gtest print a failing parameter by its case name.
void PrintTo(const PLCase& plCase, std::ostream* out)
{
    *out << plCase.name;
}

class FieldGuidePLs : public testing::TestWithParam<PLCase> {};

TEST_P(FieldGuidePLs, AreTheNumbersOfTheList)
{
    FieldGuide fieldGuide;
    fieldGuide.pls = GetParam().pls;
    EXPECT_EQ(fieldGuide.GetPLs(), GetParam().expected);
    // OffersPL is checked for PLs 0 to 5 against membership in the expected list, so it must agree
    // with GetPLs, including the 1 to 4 default for an empty pls.
    for (int pl = 0; pl <= 5; ++pl) {
        const bool offered = std::find(GetParam().expected.begin(), GetParam().expected.end(), pl) !=
                             GetParam().expected.end();
        EXPECT_EQ(fieldGuide.OffersPL(pl), offered) << pl;
    }
}

// pls is split at commas and blanks. Empty items and items that are not numbers are dropped, the
// order is kept as written, and an empty text yields 1, 2, 3, 4.
INSTANTIATE_TEST_SUITE_P(Lists, FieldGuidePLs,
                         testing::Values(PLCase{"NoneNamedMeansOneToFour", "", {1, 2, 3, 4}},
                                         PLCase{"CommaSeparated", "2,3,4", {2, 3, 4}},
                                         PLCase{"BlanksSplitToo", "1, 2 3", {1, 2, 3}},
                                         PLCase{"WhatIsNoNumberIsLeftOut", "1,x,,3", {1, 3}},
                                         PLCase{"OrderAsWritten", "3,1", {3, 1}}),
                         [](const testing::TestParamInfo<PLCase>& info) {
                             // gtest accepts only letters, digits and underscores in these
                             // generated names, which the case names keep to.
                             return std::string(info.param.name);
                         });

} // namespace
