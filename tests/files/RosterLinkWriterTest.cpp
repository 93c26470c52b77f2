#include "FilesTestData.h"
#include "files/VHFileHandler.h"

#include <gtest/gtest.h>

namespace {

const std::string kExampleLink =
    "roster$rs=ywr,a=SRF,tv=750,pl=2,ex=183w,t=Mercenary,cg=7pj,cgv=1,cgac=1,cgo=6wj,"
    "u=1,o=19b2,o=i0s,cg=kac,u=2,o=jpw,e";

TEST(RosterLinkWriter, WritesTheExampleLink)
{
    MemoryGameData data = ExampleGameData();
    const Roster roster = ExampleRoster(data);
    VHFileHandler handler("data/");

    EXPECT_EQ(handler.RosterToLink(&roster, false), "vornhald://" + kExampleLink);
    EXPECT_EQ(handler.RosterToLink(&roster, true),
              "[vh=\"" + kExampleLink + "\"] Click here to open roster in Vornhald[/vh]");
}

TEST(RosterLinkWriter, AnEmptyRosterGivesFiveItems)
{
    Roster roster;
    roster.fieldGuide.ruleset = "Standard";
    roster.fieldGuide.code = "SRF";
    roster.SetTVLimit(1500);
    roster.pl = 3;
    EXPECT_EQ(VHFileHandler("").RosterToLink(&roster, false),
              "vornhald://roster$rs=ywr,a=SRF,tv=1500,pl=3,e");
}

TEST(RosterLinkWriter, EmptyNamesAreWrittenAsKeyZero)
{
    Roster roster;
    roster.fieldGuide.ruleset = "";
    roster.fieldGuide.code = "X";
    roster.extensions = {""};
    EXPECT_EQ(VHFileHandler("").RosterToLink(&roster, false),
              "vornhald://roster$rs=0,a=X,tv=750,pl=2,ex=0,e");
}

TEST(RosterLinkWriter, OnlyUnitsWithOptionsGetAPositionItem)
{
    MemoryGameData data = ExampleGameData();
    Roster roster;
    roster.fieldGuide = data.Build("Standard", "SRF");
    GroupDef definition = *roster.fieldGuide.FindGroupDef("Fire Support Cadre", "SRF");
    definition.units.push_back(MakeUnit("Gunner"));
    roster.AddCombatGroup(CombatGroup(definition));
    CombatGroup& group = roster.combatGroups.back();
    group.SelectOptionByName("Extra Armor", &group.units[3], &roster);
    group.Refresh(&roster);
    group.SelectOptionByName("Rocket Pack", &group.units[3], &roster);
    group.Refresh(&roster);

    EXPECT_EQ(VHFileHandler("").RosterToLink(&roster, false),
              "vornhald://roster$rs=ywr,a=SRF,tv=750,pl=2,cg=kac,u=3,o=jpw,o=19b2,e");
}

TEST(RosterLinkWriter, QuotesItemsThatWouldBreakTheList)
{
    Roster roster;
    roster.fieldGuide.ruleset = "Standard";
    roster.fieldGuide.code = "A,B";
    roster.tags = {"Night Raiders", "Say \"hi\""};
    // The BBCode form shows the quoted comma text as it is; the URL form encodes it into one word.
    EXPECT_EQ(VHFileHandler("").RosterToLink(&roster, true),
              "[vh=\"roster$rs=ywr,\"a=A,B\",tv=750,pl=2,\"t=Night Raiders\",\"t=Say \"\"hi\"\"\",e\"] "
              "Click here to open roster in Vornhald[/vh]");
    EXPECT_EQ(VHFileHandler("").RosterToLink(&roster, false),
              "vornhald://roster$rs=ywr,%22a=A,B%22,tv=750,pl=2,%22t=Night%20Raiders%22,"
              "%22t=Say%20%22%22hi%22%22%22,e");
}

} // namespace
