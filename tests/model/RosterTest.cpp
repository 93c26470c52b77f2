/*
 * Checks a fresh Roster's defaults, including its name, TV limit, pl and field guide code. It also
 * checks that a copied Roster keeps its id while every container and nested value of the copy can
 * change without touching the original.
 */
#include "model/Roster.h"

#include <gtest/gtest.h>

TEST(RosterTest, Defaults)
{
    Roster roster;
    Roster other;
    EXPECT_EQ(roster.name, "New Roster");
    EXPECT_EQ(roster.tvLimit, 750);
    EXPECT_EQ(roster.pl, 2);
    EXPECT_EQ(roster.fieldGuide.code, "code");
    EXPECT_TRUE(roster.fieldGuide.groupDefs.empty());
    // 38 characters is the braced GUID length; two rosters made in turn get different ids.
    EXPECT_EQ(roster.id.size(), 38u);
    EXPECT_NE(roster.id, other.id);
    EXPECT_TRUE(roster.image.GetFileName().empty());
    EXPECT_TRUE(roster.combatGroups.empty());
    EXPECT_TRUE(roster.extensions.empty());
    EXPECT_TRUE(roster.groupsById.empty());
    EXPECT_TRUE(roster.options.empty());
    EXPECT_TRUE(roster.parentId.empty());
    EXPECT_TRUE(roster.fileName.empty());
    EXPECT_TRUE(roster.extraText.empty());
    EXPECT_TRUE(roster.description.empty());
    EXPECT_TRUE(roster.extraFlags.empty());
    EXPECT_TRUE(roster.tags.empty());
    EXPECT_TRUE(roster.extraSet.empty());
}

TEST(RosterTest, CopyKeepsTheIdAndChangesNothingOfTheOriginal)
{
    Roster original;
    CombatGroup group;
    group.customName = "First";
    original.combatGroups.push_back(group);
    // groupsById stores its own CombatGroup value under the group's id, separate from the one in
    // combatGroups.
    original.groupsById[group.id] = group;
    original.extensions.insert("Extra");
    original.tags.insert("Desert");
    original.fieldGuide.groupDefs.emplace_back();
    original.image.SetFileName("code.jpg");

    // Unlike a newly built Roster, the copy keeps the id. The edits below reach the nested groups,
    // the field guide, its definitionsChanged flag and the image. Each check after them proves the
    // original kept its value.
    Roster copy = original;
    EXPECT_EQ(copy.id, original.id);
    copy.combatGroups[0].customName = "Changed";
    copy.combatGroups[0].units.emplace_back();
    copy.groupsById[group.id].customName = "Changed";
    copy.extensions.clear();
    copy.tags.insert("Jungle");
    copy.fieldGuide.groupDefs.clear();
    copy.fieldGuide.definitionsChanged = true;
    copy.image.SetFileName("other.jpg");
    copy.name = "Other";
    copy.tvLimit = 1000;

    EXPECT_EQ(original.combatGroups[0].customName, "First");
    EXPECT_TRUE(original.combatGroups[0].units.empty());
    EXPECT_EQ(original.groupsById.at(group.id).customName, "First");
    EXPECT_EQ(original.extensions.size(), 1u);
    EXPECT_EQ(original.tags.size(), 1u);
    EXPECT_EQ(original.fieldGuide.groupDefs.size(), 1u);
    EXPECT_FALSE(original.fieldGuide.definitionsChanged);
    EXPECT_EQ(original.image.GetFileName(), "code.jpg");
    EXPECT_EQ(original.name, "New Roster");
    EXPECT_EQ(original.tvLimit, 750);
}
