#include "ExportTempFolder.h"
#include "ExportTestRoster.h"
#include "RecordingPlatform.h"
#include "TestPaths.h"
#include "data/VHXMLTranslator.h"
#include "files/VHFileHandler.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <string>

// The exports on units of the bundled data set: real cards with their stats, weapons and perks, the
// weapon catalogue of weapons.xml and the unit pictures. The groups are put together here as the faction
// file defines them.

namespace {

class ExportGameDataTest : public testing::Test {
protected:
    void SetUp() override
    {
        roster.name = "Foundry Host Patrol";
        roster.fieldGuide.name = "Foundry Host";
        roster.fieldGuide.code = "AC-FH";
        roster.fieldGuide.faction = "Ashen Concord";
        roster.fieldGuide.ruleset = "Ironclash";
        roster.tvLimit = 1000;
        roster.pl = 3;

        CombatGroup command;
        command.currentDef.name = "Foundry Command Lance";
        command.currentDef.tv = 190;
        command.type = "Core";
        command.armyCommandGroup = true;
        command.units.push_back(MakeUnit("Foundry Warden", true, 80, 5, 5, 4, 3));
        command.units.push_back(MakeUnit("Vanguard Mk2", false, 50, 4, 4, 3, 1));
        command.units.push_back(MakeUnit("Gantry Spotter", false, 30, 3, 3, 5, 1));
        command.units[1].options.push_back(ExportTestWorld::MakeOption("Extra Armor", 5));
        roster.combatGroups.push_back(command);

        CombatGroup siege;
        siege.currentDef.name = "Brakk Siege Lance";
        siege.currentDef.tv = 170;
        siege.type = "Core";
        siege.units.push_back(MakeUnit("Brakk", true, 85, 4, 5, 2, 2));
        siege.units.push_back(MakeUnit("Brakk", false, 85, 4, 5, 2, 1));
        roster.combatGroups.push_back(siege);

        VHExportEnvironment environment;
        environment.caption = "Vornhald 1.0";
        environment.styleSheetFolder = GameDataDir() + "/exported_rosters/";
        environment.pictureFolder = GameDataDir() + "/images/units/";
        handler.SetExportEnvironment(environment);
    }

    Unit MakeUnit(const std::string& card, bool leader, int tv, int att, int def, int ew, int ld)
    {
        Unit unit = ExportTestWorld::MakeUnit(reader.GetDatacard(card), tv, att, def, ew, ld);
        unit.leader = leader;
        return unit;
    }

    VHXMLTranslator reader{GameDataDir() + "/xml/"};
    Roster roster;
    VHFileHandler handler{""};
    RecordingPlatform platform;
    ExportTempFolder target;
};

struct GoldenCase {
    const char* name;
    int formatCode;
    const char* golden;
};

class ExportGameDataForum : public ExportGameDataTest, public testing::WithParamInterface<GoldenCase> {};

TEST_P(ExportGameDataForum, MatchesGolden)
{
    const std::string golden = ExportTempFolder::Read(FixturesDir() + "/forum/gamedata/" + GetParam().golden);
    ASSERT_FALSE(golden.empty()) << GetParam().golden;
    EXPECT_EQ(handler.ExportForumText(&roster, GetParam().formatCode), golden);
}

INSTANTIATE_TEST_SUITE_P(EveryFormatCode, ExportGameDataForum,
                         testing::Values(GoldenCase{"PlainText", 0, "plain.txt"},
                                         GoldenCase{"ForumCompact", 1, "forum-compact.txt"},
                                         GoldenCase{"ForumFull", 2, "forum-full.txt"},
                                         GoldenCase{"LinkAsBBCode", 3, "link-bbcode.txt"},
                                         GoldenCase{"GenericPhpBB", 4, "phpbb.txt"},
                                         GoldenCase{"LinkAsUrl", 7, "link-url.txt"}),
                         [](const testing::TestParamInfo<GoldenCase>& info) { return info.param.name; });

TEST_F(ExportGameDataTest, DocumentIsWellFormedAndHoldsEveryUnit)
{
    const std::string documentPath = target / "patrol.xml";
    std::set<std::string> pictures;
    ASSERT_TRUE(handler.ExportHtmlFull(&roster, documentPath, &reader, &pictures, true));
    EXPECT_TRUE(handler.GetExportWarnings().empty());

    xmlDocPtr document = xmlReadFile(documentPath.c_str(), nullptr, XML_PARSE_NONET);
    ASSERT_NE(document, nullptr);
    int units = 0;
    for (xmlNodePtr group = xmlDocGetRootElement(document)->children; group; group = group->next) {
        for (xmlNodePtr unit = group->children; unit; unit = unit->next)
            units += unit->type == XML_ELEMENT_NODE && xmlStrEqual(unit->name, BAD_CAST "unit");
    }
    xmlFreeDoc(document);
    EXPECT_EQ(units, 5);
    EXPECT_EQ(pictures, (std::set<std::string>{"Brakk.png", "Foundry Warden.jpg", "Gantry Spotter.png",
                                               "Vanguard Mk2.png"}));
}

TEST_F(ExportGameDataTest, HtmlPageShowsEveryGroupAndUnitWithPictures)
{
    const std::string documentPath = target / "patrol.xml";
    ASSERT_TRUE(handler.ExportHtml(&roster, documentPath, &reader, "full")) << handler.GetExportError();
    const std::string page = ExportTempFolder::Read(target / "patrol.html");
    for (const char* name : {"Foundry Command Lance", "Brakk Siege Lance", "Foundry Warden", "Vanguard Mk2",
                             "Gantry Spotter", "Brakk"})
        EXPECT_NE(page.find(name), std::string::npos) << name;
    EXPECT_TRUE(std::filesystem::exists(target / "images/Foundry Warden.jpg"));
}

} // namespace
