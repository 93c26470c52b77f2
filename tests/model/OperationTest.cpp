/*
 * Checks that Operation::IsCondition accepts exactly seven verbs and that Operation and
 * Restriction copy their containers by value. It also checks that Operation::Apply returns false
 * and leaves the group's limits alone when an object it needs is null. Each table case uses fresh
 * objects, except in the Apply test, which reuses one group to show it stays empty.
 */
#include "model/Operation.h"

#include "model/Restriction.h"
#include "model/Roster.h"

#include <gtest/gtest.h>

TEST(OperationTest, IsConditionForTheSevenTestedVerbsOnly)
{
    struct Case {
        const char* verb;
        bool isCondition;
    };
    // Verbs match whole and case-sensitively. "Require", "requireone" and "add " with a trailing
    // blank are not conditions, and neither are the empty text, "delete" or "modify".
    const Case cases[] = {
        {"forbid", true},    {"limit", true}, {"require", true},     {"requireOne", true}, {"remove", true},
        {"removeOne", true}, {"add", true},   {"delete", false},     {"modify", false},    {"", false},
        {"Require", false},  {"add ", false}, {"requireone", false},
    };
    for (const Case& testCase : cases) {
        Operation operation;
        operation.type = testCase.verb;
        EXPECT_EQ(operation.IsCondition(), testCase.isCondition) << "verb \"" << testCase.verb << "\"";
    }
}

TEST(OperationTest, StartsEmptyAndCopiesDeeply)
{
    Operation original;
    EXPECT_TRUE(original.targets.empty());
    EXPECT_TRUE(original.attributes.empty());
    EXPECT_TRUE(original.type.empty());

    original.type = "add";
    original.attributes["scope"] = "group";
    Target target;
    target.kind = "weapon";
    target.text = "text";
    target.attributes["code"] = "LAC";
    target.extraAttributes["x"] = "y";
    original.targets.push_back(target);

    // After the copy, every change goes to the copy's own type, attributes and targets. The checks
    // below prove the original keeps "add", its "group" scope and its single target with both
    // attribute maps intact.
    Operation copy = original;
    copy.type = "remove";
    copy.attributes["scope"] = "unit";
    copy.targets[0].kind = "perk";
    copy.targets[0].text = "changed";
    copy.targets[0].attributes["code"] = "AP";
    copy.targets[0].extraAttributes.clear();
    copy.targets.push_back(Target());

    EXPECT_EQ(original.type, "add");
    EXPECT_EQ(original.attributes.at("scope"), "group");
    ASSERT_EQ(original.targets.size(), 1u);
    EXPECT_EQ(original.targets[0].kind, "weapon");
    EXPECT_EQ(original.targets[0].text, "text");
    EXPECT_EQ(original.targets[0].attributes.at("code"), "LAC");
    EXPECT_EQ(original.targets[0].extraAttributes.at("x"), "y");
}

TEST(RestrictionTest, StartsEmptyAndCopiesDeeply)
{
    Restriction original;
    EXPECT_TRUE(original.attributes.empty());
    EXPECT_TRUE(original.ignore.empty());
    EXPECT_TRUE(original.values.empty());
    EXPECT_TRUE(original.value.empty());

    original.attributes["scope"] = "army";
    original.ignore.insert("Scout");
    original.values.insert("Core");
    original.value = "2";

    // Restriction copies the same way. Clearing ignore or adding to values in the copy leaves each
    // of the original's sets with its one entry.
    Restriction copy = original;
    copy.attributes["scope"] = "group";
    copy.ignore.clear();
    copy.values.insert("Elite");
    copy.value = "3";

    EXPECT_EQ(original.attributes.at("scope"), "army");
    EXPECT_EQ(original.ignore.count("Scout"), 1u);
    EXPECT_EQ(original.values.size(), 1u);
    EXPECT_EQ(original.value, "2");
}

TEST(OperationTest, ApplyWithoutItsObjectsChangesNothing)
{
    Operation limit;
    limit.type = "limit";
    Unit unit;
    CombatGroup group;
    Option unitOption;
    Roster roster;

    struct Case {
        const char* name;
        Unit* unit;
        CombatGroup* group;
        Option* option;
        Roster* roster;
    };
    // Each case leaves out one pointer, and the last leaves out the unit. A limit operation must
    // refuse all four and return false.
    const Case cases[] = {
        {"no group", &unit, nullptr, &unitOption, &roster},
        {"no option", &unit, &group, nullptr, &roster},
        {"no roster", &unit, &group, &unitOption, nullptr},
        {"no unit for a unit option", nullptr, &group, &unitOption, &roster},
    };
    for (const Case& testCase : cases) {
        EXPECT_FALSE(limit.Apply(testCase.unit, testCase.group, testCase.option, testCase.roster))
            << testCase.name;
        // One group object is shared by all cases, so an empty limits list after every case shows
        // that no refused call left a partial entry behind.
        EXPECT_TRUE(group.limits.empty()) << testCase.name;
    }
}
