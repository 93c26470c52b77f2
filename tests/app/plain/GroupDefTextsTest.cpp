// The group-definition browser's texts: category captions, entries, sub-groups and the preview.
#include "views/GroupDefTexts.h"

#include "GameDataBuilders.h"
#include "model/FieldGuide.h"
#include "model/GroupDef.h"

#include <gtest/gtest.h>

namespace {

// fmtv defaults to 0, so most definitions here set only a TV.
GroupDef definition(const std::string& name, const std::string& army, int tv, int fmtv = 0)
{
    GroupDef result;
    result.name = name;
    result.army = army;
    result.tv = tv;
    result.fmtv = fmtv;
    return result;
}

// Core and Elite append FieldGuide's limit text for the given count in parentheses. Auxiliary gets
// empty parentheses, Veteran and Other show the name alone, and cgtAll with an empty name gives a
// fixed fallback.
TEST(GroupDefTexts, CategoryCaptions)
{
    EXPECT_EQ(GroupDefTexts::categoryCaption(cgtCore, "Core", 1),
              "Core (" + FieldGuide::GetGroupLimitText(cgtCore, 1) + ")");
    EXPECT_EQ(GroupDefTexts::categoryCaption(cgtElite, "Elite", 3),
              "Elite (" + FieldGuide::GetGroupLimitText(cgtElite, 3) + ")");
    EXPECT_EQ(GroupDefTexts::categoryCaption(cgtAuxiliary, "Auxiliary", 9), "Auxiliary ()");
    EXPECT_EQ(GroupDefTexts::categoryCaption(cgtVeteran, "Veteran", 2), "Veteran");
    EXPECT_EQ(GroupDefTexts::categoryCaption(cgtOther, "Mercenary", 2), "Mercenary");
    EXPECT_EQ(GroupDefTexts::categoryCaption(cgtAll, "", 2), "Unknown category");
    // The limit text differs for counts 1 and 4, so the captions above do depend on the count.
    EXPECT_NE(FieldGuide::GetGroupLimitText(cgtCore, 1), FieldGuide::GetGroupLimitText(cgtCore, 4));
}

TEST(GroupDefTexts, EntryCaptions)
{
    EXPECT_EQ(GroupDefTexts::entryCaption(definition("Strike Lance", "NU", 350), "NU"), "350TV Strike Lance");
    // For an SO definition shown from NU with an fmtv of 300, the caption uses 300 and names the
    // army in parentheses.
    EXPECT_EQ(GroupDefTexts::entryCaption(definition("Strike Lance", "SO", 350, 300), "NU"),
              "300TV Strike Lance (SO)");
    // A negative TV reads as the number it is.
    EXPECT_EQ(GroupDefTexts::entryCaption(definition("Odd", "NU", -1), "NU"), "-1TV Odd");
    GroupDef grouped = definition("Strike Lance", "SO", 350);
    grouped.group = "Lances";
    // The sub-group caption adds the army only when it differs from the one given.
    EXPECT_EQ(GroupDefTexts::subGroupCaption(grouped, "NU"), "Lances (SO)");
    EXPECT_EQ(GroupDefTexts::subGroupCaption(grouped, "SO"), "Lances");
}

TEST(GroupDefTexts, PreviewListsUnitsWithTheirFirstFourWeapons)
{
    GroupDef lance = definition("Lance", "NU", 100);
    Unit armed;
    armed.datacardName = "Hunter";
    armed.datacard.SetName("Hunter");
    armed.datacard.weapons = {MakeMount("A"), MakeMount("B"), MakeMount("C"), MakeMount("D"), MakeMount("E")};
    Unit unarmed;
    unarmed.datacardName = "Jeep";
    lance.units = {armed, unarmed};
    // The army comes first, then each unit on a line indented two spaces. Each line holds the
    // unit's name, " - " and at most four weapon names joined by ", ", so E is dropped and the
    // unarmed Jeep's line ends at the dash.
    EXPECT_EQ(GroupDefTexts::previewText(lance),
              "NU\n  " + armed.GetName() + " - A, B, C, D\n  " + unarmed.GetName() + " - \n");
}

} // namespace
