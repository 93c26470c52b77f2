/*
 * Loads each data folder the program ships with, named by the test parameter. The folder must load
 * with an empty report, every card must have a type and name known weapons and perks, and every
 * ruleset must answer the faction, field guide and extension queries without adding to the report.
 * Only LoadsCleanly sets image folders and calls LoadBaseFiles; the other tests rely on lookups
 * loading the folder themselves.
 */
#include "RecordingPlatform.h"
#include "TestPaths.h"
#include "data/VHXMLTranslator.h"

#include <gtest/gtest.h>

namespace {

// The data folders the program ships with (standard and alternative threat values) must
// load without a single skipped entry.
class VHXMLTranslatorGameData : public testing::TestWithParam<const char*> {
protected:
    // The trailing slash is needed because the reader is given a folder path.
    std::string Folder() const { return GameDataDir() + "/" + GetParam() + "/"; }

    RecordingPlatform platform;
};

TEST_P(VHXMLTranslatorGameData, LoadsCleanly)
{
    VHXMLTranslator reader(Folder());
    reader.SetImageFolders(VHImageFolders(GameDataDir() + "/images/", VHImageFolders::kLineArtFirst));
    ASSERT_TRUE(reader.LoadBaseFiles());
    EXPECT_TRUE(reader.GetLoadReport().Messages().empty());
    EXPECT_TRUE(reader.GetLoadReport().Empty()) << reader.GetLoadReport().ToText();
    EXPECT_FALSE(reader.GetRulesetNames().empty());
    EXPECT_FALSE(reader.GetAllDatacards().empty());
    EXPECT_FALSE(reader.GetAllWeapons().empty());
    EXPECT_FALSE(reader.GetAllPerks().empty());
}

TEST_P(VHXMLTranslatorGameData, EveryCardNamesKnownWeaponsAndPerks)
{
    VHXMLTranslator reader(Folder());
    for (const auto& [name, card] : reader.GetAllDatacards()) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(card.type.empty());
        for (const WeaponRef& mount : card.weapons)
            EXPECT_FALSE(mount.GetWeapon().name.empty()) << mount.code;
        for (const Perk& perk : card.perks)
            EXPECT_FALSE(perk.code.empty() && perk.name.empty());
    }
}

TEST_P(VHXMLTranslatorGameData, EveryRuleSetAnswersItsQueries)
{
    VHXMLTranslator reader(Folder());
    for (const std::string& ruleset : reader.GetRulesetNames()) {
        SCOPED_TRACE(ruleset);
        std::vector<std::string> images;
        EXPECT_FALSE(reader.GetFactionNames(ruleset, images).empty());
        std::vector<std::string> codes;
        EXPECT_FALSE(reader.GetFieldGuideNames(ruleset, "", images, codes).empty());
        for (const Extension& extension : reader.GetExtensions(ruleset))
            reader.GetExtensionFileInfo(ruleset, extension.name);
    }
    EXPECT_TRUE(reader.GetLoadReport().Empty()) << reader.GetLoadReport().ToText();
}

// The parameter doubles as the test name and as the folder name under GameDataDir.
INSTANTIATE_TEST_SUITE_P(BundledFolders, VHXMLTranslatorGameData, testing::Values("xml", "xml_kb5"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

} // namespace
