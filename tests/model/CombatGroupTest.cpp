/*
 * Fixes CombatGroup's default state and its copy behaviour. The default test pins each field's
 * starting value, including the six flags with their defaults, and expects two default groups to
 * get different ids of 38 characters. The copy test changes each listed member on a copy and then
 * checks that the original kept its own values. The exception is the groupLimits and localLimits
 * of the group options, which the copy must share with the original.
 */
#include "model/CombatGroup.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

TEST(CombatGroupTest, Defaults)
{
    CombatGroup group;
    CombatGroup other;
    // Only the length is checked, so any id of 38 characters passes; the inequality below shows
    // that each default construction yields its own id.
    EXPECT_EQ(group.id.size(), 38u);
    EXPECT_NE(group.id, other.id);
    const std::map<std::string, bool> defaultFlags = {
        {"alwaysVeteran", false},  {"canBeArmycommander", true},   {"canBeVeteran", true},
        {"countAsVeteran", false}, {"countForRequirements", true}, {"useVeteranSlot", true},
    };
    EXPECT_EQ(group.flags, defaultFlags);
    EXPECT_TRUE(group.type.empty());
    EXPECT_TRUE(group.fieldGuideCode.empty());
    EXPECT_TRUE(group.customName.empty());
    EXPECT_TRUE(group.baseDef.name.empty());
    EXPECT_TRUE(group.currentDef.name.empty());
    EXPECT_TRUE(group.availableOptions.empty());
    EXPECT_TRUE(group.groupOptions.empty());
    EXPECT_TRUE(group.units.empty());
    EXPECT_TRUE(group.limits.empty());
    EXPECT_FALSE(group.armyCommandGroup);
    EXPECT_FALSE(group.veteran);
    EXPECT_FALSE(group.collapsed);
    EXPECT_EQ(group.veteranOptions, 0);
    EXPECT_FALSE(group.datacardSwapOnly);
}

// The copy must keep the original's id, unlike a default-constructed group, which gets a new one.
TEST(CombatGroupTest, CopiesDeeplyExceptTheOptionGroups)
{
    CombatGroup original;
    original.customName = "First";
    original.baseDef.name = "Strike";
    original.currentDef.units.emplace_back();
    Unit unit;
    unit.datacard.cardName = "Vanguard";
    original.units.push_back(unit);
    Option option;
    option.text = "Extra";
    original.groupOptions.push_back(option);
    original.availableOptions.push_back(option);
    Operation limit;
    limit.type = "limit";
    original.limits.push_back(limit);

    CombatGroup copy = original;
    EXPECT_EQ(copy.id, original.id);
    copy.customName = "Second";
    copy.baseDef.name = "Other";
    copy.currentDef.units.clear();
    copy.units[0].datacard.cardName = "Hunter";
    copy.units.emplace_back();
    // The option is edited in a local vector and then assigned back whole; the original's "Extra"
    // text checked below shows the assignment did not reach the original's options.
    std::vector<Option> groupOptions = copy.groupOptions;
    groupOptions[0].text = "Changed";
    copy.groupOptions = groupOptions;
    copy.availableOptions.clear();
    copy.limits[0].type = "add";
    // A key absent from the defaults is added on the copy only, and the count check below proves
    // the original's flag map is separate.
    copy.flags["custom"] = true;
    copy.veteranOptions = 2;

    EXPECT_EQ(original.customName, "First");
    EXPECT_EQ(original.baseDef.name, "Strike");
    EXPECT_EQ(original.currentDef.units.size(), 1u);
    ASSERT_EQ(original.units.size(), 1u);
    EXPECT_EQ(original.units[0].datacard.cardName, "Vanguard");
    EXPECT_EQ(original.groupOptions[0].text, "Extra");
    EXPECT_EQ(original.availableOptions.size(), 1u);
    EXPECT_EQ(original.limits[0].type, "limit");
    EXPECT_EQ(original.flags.count("custom"), 0u);
    EXPECT_EQ(original.veteranOptions, 0);

    // A chosen option and its copy stay one family.
    EXPECT_EQ(copy.groupOptions[0].groupLimits, original.groupOptions[0].groupLimits);
    EXPECT_EQ(copy.groupOptions[0].localLimits, original.groupOptions[0].localLimits);
}
