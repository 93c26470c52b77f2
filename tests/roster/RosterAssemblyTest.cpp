/*
 * Checks how a Roster puts its combat groups together. AddCombatGroup appends each group to
 * combatGroups and stores a copy in groupsById. GetAllUnits and FindUnitById walk the groups in
 * display order. GetImage and GetImagePath derive the picture from the field guide, but only
 * GetImage fixes the picture's file name, on its first call.
 */
#include "data/VHImageFolders.h"
#include "model/Roster.h"

#include <gtest/gtest.h>

namespace {

// Builds a group from a definition holding unitCount default units, so the unit count is all the
// tests below rely on.
CombatGroup MakeGroup(const std::string& name, int unitCount)
{
    GroupDef definition;
    definition.name = name;
    definition.type = "Core";
    definition.units.resize(unitCount);
    return CombatGroup(definition);
}

TEST(RosterAssemblyTest, TheMapKeepsTheGroupAsItWasAppended)
{
    Roster roster;
    roster.AddCombatGroup(MakeGroup("Strike", 2));
    // Renaming the vector element after the append shows that the map entry is a separate copy,
    // taken when the group was added.
    roster.combatGroups[0].customName = "Renamed";

    const CombatGroup& stored = roster.groupsById.at(roster.combatGroups[0].id);
    EXPECT_EQ(stored.customName, "");
}

TEST(RosterAssemblyTest, TheSameIdTwiceGivesTwoGroupsAndTheSecondInTheMap)
{
    Roster roster;
    CombatGroup first = MakeGroup("Strike", 1);
    // Copying the group copies its id, so both appends share one key: the map keeps the later
    // group while the vector keeps both.
    CombatGroup second = first;
    second.customName = "Second";
    roster.AddCombatGroup(first);
    roster.AddCombatGroup(second);

    EXPECT_EQ(roster.combatGroups.size(), 2u);
    ASSERT_EQ(roster.groupsById.size(), 1u);
    EXPECT_EQ(roster.groupsById.begin()->second.customName, "Second");
}

TEST(RosterAssemblyTest, DuplicatingOneOfItsOwnGroupsAtCapacityIsSafe)
{
    Roster roster;
    roster.AddCombatGroup(MakeGroup("Strike", 2));
    // With capacity asked down to size, the next append has to reallocate while its argument still
    // refers into the old storage; the test checks that the new element still reads as Strike.
    roster.combatGroups.shrink_to_fit();
    roster.AddCombatGroup(roster.combatGroups[0]);
    ASSERT_EQ(roster.combatGroups.size(), 2u);
    EXPECT_EQ(roster.combatGroups[1].GetName(), "Strike");
}

TEST(RosterAssemblyTest, UnitsAreListedAndFoundInDisplayOrder)
{
    Roster roster;
    roster.AddCombatGroup(MakeGroup("Strike", 2));
    roster.AddCombatGroup(MakeGroup("Guard", 1));

    const std::vector<Unit*> all = roster.GetAllUnits();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0], &roster.combatGroups[0].units[0]);
    EXPECT_EQ(all[2], &roster.combatGroups[1].units[0]);
    // FindUnitById returns the very pointer GetAllUnits lists for that unit, and nullptr for an id
    // no unit has.
    EXPECT_EQ(roster.FindUnitById(roster.combatGroups[1].units[0].id), all[2]);
    EXPECT_EQ(roster.FindUnitById("{nobody}"), nullptr);
}

TEST(RosterAssemblyTest, ThePictureIsNamedOnceAfterTheFieldGuide)
{
    Roster roster;
    roster.fieldGuide.code = "ABC";
    const VHImageFolders folders("/pictures/", VHImageFolders::kLineArtFirst);

    VHImage* picture = roster.GetImage(folders);
    ASSERT_NE(picture, nullptr);
    // With no picture name in the field guide, the name is the code plus .jpg, placed in the
    // general folder.
    EXPECT_EQ(picture->GetFileName(), "ABC.jpg");
    EXPECT_EQ(picture->GetFolder(), folders.GetImageDir(VHImageFolders::kGeneral, ""));

    roster.fieldGuide.code = "XYZ";
    EXPECT_EQ(roster.GetImage(folders)->GetFileName(), "ABC.jpg");
}

TEST(RosterAssemblyTest, TheFieldGuidesPictureNameWins)
{
    Roster roster;
    roster.fieldGuide.image = "north.png";
    EXPECT_EQ(roster.GetImage(VHImageFolders())->GetFileName(), "north.png");
}

// The properties dialog asks where the picture is without naming it for good.
TEST(RosterAssemblyTest, ThePicturePathIsAQueryThatChangesNothing)
{
    Roster roster;
    roster.fieldGuide.code = "ABC";
    const VHImageFolders folders("/pictures/", VHImageFolders::kLineArtFirst);
    const std::string folder = folders.GetImageDir(VHImageFolders::kGeneral, "");

    EXPECT_EQ(roster.GetImagePath(folders), folder + "ABC.jpg");
    // Unlike GetImage, asking for the path leaves roster.image unnamed, so the field guide's later
    // picture name is still picked up.
    EXPECT_TRUE(roster.image.GetFileName().empty());
    roster.fieldGuide.image = "north.png";
    EXPECT_EQ(roster.GetImagePath(folders), folder + "north.png");

    roster.GetImage(folders);
    roster.fieldGuide.image = "south.png";
    EXPECT_EQ(roster.GetImagePath(folders), folder + "north.png") << "once named, the picture keeps its name";
}

} // namespace
