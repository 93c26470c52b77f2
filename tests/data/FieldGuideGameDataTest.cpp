#include "RecordingPlatform.h"
#include "TestPaths.h"
#include "data/VHXMLTranslator.h"

#include <gtest/gtest.h>

namespace {

// Every field guide of the bundled data folders builds cleanly: for every rule set, with no
// extension, with each extension alone and with all of them, with no tag and with each tag.
class FieldGuideGameData : public testing::TestWithParam<const char*> {
protected:
    std::string Folder() const { return GameDataDir() + "/" + GetParam() + "/"; }

    RecordingPlatform platform;
};

TEST_P(FieldGuideGameData, EveryFieldGuideBuildsWithAnEmptyLoadReport)
{
    VHXMLTranslator reader(Folder());
    reader.SetImageFolders(VHImageFolders(GameDataDir() + "/images/", VHImageFolders::kLineArtFirst));
    ASSERT_TRUE(reader.LoadBaseFiles());
    int builds = 0;
    for (const std::string& ruleset : reader.GetRulesetNames()) {
        std::vector<std::set<std::string>> extensionChoices{{}};
        std::set<std::string> allExtensions;
        for (const std::string& extension : reader.GetExtensionNames(ruleset)) {
            extensionChoices.push_back({extension});
            allExtensions.insert(extension);
        }
        extensionChoices.push_back(allExtensions);
        std::vector<std::string> images;
        std::vector<std::string> codes;
        reader.GetFieldGuideNames(ruleset, "", images, codes);
        for (const std::string& code : codes) {
            std::string note;
            std::vector<VHTag> tags;
            reader.GetFieldGuideDetails(ruleset, "", code, note, tags);
            std::vector<std::set<std::string>> tagChoices{{}};
            for (const VHTag& tag : tags)
                tagChoices.push_back({tag.name});
            for (const std::set<std::string>& extensions : extensionChoices) {
                for (const std::set<std::string>& rosterTags : tagChoices) {
                    SCOPED_TRACE(ruleset + " / " + code + " / " + std::to_string(extensions.size()) +
                                 " extensions / tag " + (rosterTags.empty() ? "-" : *rosterTags.begin()));
                    FieldGuide fieldGuide;
                    ASSERT_TRUE(reader.BuildFieldGuide(ruleset, code, extensions, rosterTags, fieldGuide))
                        << reader.GetLoadReport().ToText();
                    ++builds;
                    EXPECT_EQ(fieldGuide.code, code);
                    EXPECT_EQ(fieldGuide.ruleset, ruleset);
                    EXPECT_FALSE(fieldGuide.period.empty());
                    EXPECT_FALSE(fieldGuide.groupDefs.empty());
                    for (const GroupDef& definition : fieldGuide.groupDefs) {
                        EXPECT_FALSE(definition.units.empty()) << definition.name;
                        EXPECT_FALSE(definition.options.empty()) << definition.name;
                        for (const Unit& unit : definition.units)
                            EXPECT_FALSE(unit.datacard.cardName.empty())
                                << definition.name << ": " << unit.datacardName;
                    }
                }
            }
        }
    }
    EXPECT_GT(builds, 8);
    EXPECT_TRUE(reader.GetLoadReport().Empty()) << reader.GetLoadReport().ToText();
    EXPECT_TRUE(platform.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(BundledFolders, FieldGuideGameData, testing::Values("xml", "xml_kb5"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

} // namespace
