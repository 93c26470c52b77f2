/*
 * Exports the bundled-data roster of ExportGameDataRoster in each forum format, as the XML roster
 * document, and as HTML pages in each style. Forum texts are compared with golden files. The XML
 * document is parsed with libxml2 and its units compared with the roster's. The pages are searched
 * for every group, unit and chosen option, and for the caption set in SetUp. Each test starts from
 * the fixture, which stops at once when the roster could not be built.
 */
#include "ExportGameDataRoster.h"
#include "RecordingPlatform.h"
#include "TempFolder.h"
#include "TestPaths.h"
#include "data/VHXMLTranslator.h"
#include "files/VHFileHandler.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <string>
#include <vector>

// The exports of a roster of the bundled data set: real cards with their stats, weapons and perks, options
// chosen through the rules, the weapon catalogue of weapons.xml and the unit pictures.

namespace {

class ExportGameDataTest : public testing::Test {
protected:
    void SetUp() override
    {
        // A roster missing its groups or options would make every comparison below meaningless, so
        // the test stops here.
        ASSERT_TRUE(world.built) << "the bundled data set no longer has the groups or options of the roster";
        VHExportEnvironment environment;
        // The caption reappears in the pages as "Generated by Vornhald 1.0".
        environment.caption = "Vornhald 1.0";
        environment.styleSheetFolder = GameDataDir() + "/exported_rosters/";
        environment.imageFolders = VHImageFolders(GameDataDir() + "/images/", VHImageFolders::kLineArtFirst);
        handler.SetExportEnvironment(environment);
    }

    // world is declared first so that the references roster and reader bind to members already
    // constructed.
    ExportGameDataRoster world;
    Roster& roster = world.roster;
    VHXMLTranslator& reader = world.reader;
    VHFileHandler handler{""};
    RecordingPlatform platform;
    TempFolder target;
};

struct GoldenCase {
    const char* name;
    ForumFormat format;
    const char* golden;
};

class ExportGameDataForum : public ExportGameDataTest, public testing::WithParamInterface<GoldenCase> {};

TEST_P(ExportGameDataForum, MatchesGolden)
{
    const std::string golden = TempFolder::Read(FixturesDir() + "/forum/gamedata/" + GetParam().golden);
    // An empty read means the golden file is missing, which would otherwise show only as a bare
    // text mismatch.
    ASSERT_FALSE(golden.empty()) << GetParam().golden;
    EXPECT_EQ(handler.ExportForumText(&roster, GetParam().format), golden);
}

INSTANTIATE_TEST_SUITE_P(
    EveryFormatCode, ExportGameDataForum,
    testing::Values(GoldenCase{"PlainText", ForumFormat::PlainText, "plain.txt"},
                    GoldenCase{"ForumCompact", ForumFormat::ForumCompact, "forum-compact.txt"},
                    GoldenCase{"ForumFull", ForumFormat::ForumFull, "forum-full.txt"},
                    GoldenCase{"LinkAsBBCode", ForumFormat::LinkBBCode, "link-bbcode.txt"},
                    GoldenCase{"GenericPhpBB", ForumFormat::GenericPhpBB, "phpbb.txt"},
                    GoldenCase{"LinkAsUrl", ForumFormat::LinkUrl, "link-url.txt"}),
    [](const testing::TestParamInfo<GoldenCase>& info) { return info.param.name; });

TEST_F(ExportGameDataTest, DocumentIsWellFormedAndHoldsEveryUnit)
{
    const std::string documentPath = target / "patrol.xml";
    std::set<std::string> pictures;
    // pictures collects the file names of the unit pictures the document uses.
    const ExportResult result = handler.ExportHtmlFull(&roster, documentPath, &reader, &pictures, true);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result.warnings.empty());

    // XML_PARSE_NONET keeps libxml2 from fetching anything over the network while it checks that
    // the document is well formed.
    xmlDocPtr document = xmlReadFile(documentPath.c_str(), nullptr, XML_PARSE_NONET);
    ASSERT_NE(document, nullptr);
    std::vector<std::string> units;
    // Groups are the root's children and units are their unit elements; other nodes, such as
    // whitespace text, are skipped.
    for (xmlNodePtr group = xmlDocGetRootElement(document)->children; group; group = group->next) {
        for (xmlNodePtr unit = group->children; unit; unit = unit->next) {
            if (unit->type != XML_ELEMENT_NODE || !xmlStrEqual(unit->name, BAD_CAST "unit"))
                continue;
            xmlChar* name = xmlGetProp(unit, BAD_CAST "name");
            units.push_back(reinterpret_cast<const char*>(name));
            // xmlGetProp returns a copy owned by the caller, freed once it has been copied into
            // the vector.
            xmlFree(name);
        }
    }
    xmlFreeDoc(document);
    std::vector<std::string> expected;
    for (const CombatGroup& group : roster.combatGroups) {
        for (const Unit& unit : group.units)
            expected.push_back(unit.datacard.cardName);
    }
    // Units must appear in roster order, group by group.
    EXPECT_EQ(units, expected);
    EXPECT_EQ(units.size(), 10u);
    // The set keeps each picture once, so ten units give only five names.
    EXPECT_EQ(pictures,
              (std::set<std::string>{"Concord Pioneers.png", "Foundry Warden.jpg", "Gantry Spotter.png",
                                     "Kiln Tractor.jpg", "Vanguard Mk2.png"}));
}

struct PageCase {
    const char* name;
    const char* style;
    bool pictures;
};

class ExportGameDataPages : public ExportGameDataTest, public testing::WithParamInterface<PageCase> {};

TEST_P(ExportGameDataPages, PageShowsEveryGroupAndUnit)
{
    const std::string documentPath = target / "patrol.xml";
    const ExportResult result = handler.ExportHtml(&roster, documentPath, &reader, GetParam().style);
    ASSERT_TRUE(result) << result.error;
    // ExportHtml writes the page next to the document, under the same name with an html extension.
    const std::string page = TempFolder::Read(target / "patrol.html");
    for (const CombatGroup& group : roster.combatGroups) {
        EXPECT_NE(page.find(group.GetName()), std::string::npos) << group.GetName();
        // The angle brackets tie the TV to an element's whole text, so the number appearing inside
        // some other value does not count.
        EXPECT_NE(page.find(">" + std::to_string(group.GetTV()) + " TV<"), std::string::npos)
            << group.GetName();
        for (const Unit& unit : group.units) {
            EXPECT_NE(page.find(unit.datacard.cardName), std::string::npos) << unit.datacard.cardName;
            if (!unit.customName.empty()) {
                EXPECT_NE(page.find(unit.customName), std::string::npos) << unit.customName;
            }
        }
    }
    for (const char* text : {"Leave the Carbines", "Vanguard Mk2-&gt;Vanguard Mk2 Raider 15 TV",
                             "Rivet Gun 5TV", "Pneumatic Rivet Gun", "Generated by Vornhald 1.0"})
        EXPECT_NE(page.find(text), std::string::npos) << text;
    // The document's options text ends with ", "; the pages leave that out.
    EXPECT_EQ(page.find("Rivet Gun 5TV,"), std::string::npos);
    // Photos and line-art alike: every picture of the roster is in the bundled data set.
    for (const char* picture : {"Concord Pioneers.png", "Foundry Warden.jpg", "Gantry Spotter.png",
                                "Kiln Tractor.jpg", "Vanguard Mk2.png"})
        EXPECT_EQ(std::filesystem::exists(target / (std::string("images/") + picture)), GetParam().pictures)
            << picture;
}

// Only "short no pics" leaves the images folder without pictures; the other two styles copy all
// five.
INSTANTIATE_TEST_SUITE_P(TheThreeCommands, ExportGameDataPages,
                         testing::Values(PageCase{"DatacardStyle", "full", true},
                                         PageCase{"ShortStyle", "short", true},
                                         PageCase{"ShortStyleWithoutPictures", "short no pics", false}),
                         [](const testing::TestParamInfo<PageCase>& info) { return info.param.name; });

} // namespace
