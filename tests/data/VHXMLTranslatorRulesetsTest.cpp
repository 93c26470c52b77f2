/*
 * Checks the rule set queries of VHXMLTranslator against the fixture folder reader/basic: the rule
 * set names, lookup by hash link, factions with their pictures, extensions with their files and
 * description files, rule set info, and field guides with their details and tags. The fixture
 * constructs one reader over that folder. FindRulesetNode builds a RulesetIndex over the same
 * rulesets.xml on first use, so a test can inspect the raw element a name resolves to.
 */
#include "RecordingPlatform.h"
#include "TestPaths.h"
#include "data/RulesetIndex.h"
#include "data/VHXMLTranslator.h"
#include "data/VHXmlDocument.h"
#include "model/VHHelpers.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using Names = std::vector<std::string>;

class VHXMLTranslatorRulesets : public testing::Test {
protected:
    // The trailing slash matters, because file names are appended to this path directly.
    std::string folder = FixturesDir() + "/reader/basic/";
    RecordingPlatform platform;
    // Declared after folder so that folder is already initialized when the reader is constructed
    // from it. Reordering these members would pass an empty string.
    VHXMLTranslator reader{folder};
    // Stays null until FindRulesetNode first needs it.
    std::unique_ptr<RulesetIndex> index;

    // The rule set's element, from an index over the same rulesets.xml.
    pugi::xml_node FindRulesetNode(const std::string& ruleset)
    {
        // The index is built once. A failed load still builds it, but fails the test with the
        // document's error.
        if (!index) {
            auto document = std::make_unique<VHXmlDocument>();
            EXPECT_TRUE(document->Load(folder + "rulesets.xml")) << document->Error();
            index = std::make_unique<RulesetIndex>(std::move(document));
        }
        return index->FindRuleset(ruleset);
    }
};

TEST_F(VHXMLTranslatorRulesets, ListsRuleSetsOnlyFromArmiesElements)
{
    // Only armies elements count as rule sets, and they are listed in file order.
    EXPECT_EQ(reader.GetRulesetNames(), (Names{"Ironclash 2", "Ironclash 1"}));
    EXPECT_STREQ(FindRulesetNode("Ironclash 2").name(), "armies");
}

TEST_F(VHXMLTranslatorRulesets, UnknownOrEmptyRuleSetIsNotFound)
{
    // An unknown name and an empty name both give a null node.
    EXPECT_FALSE(FindRulesetNode("Ironclash 3"));
    EXPECT_FALSE(FindRulesetNode(""));
    Names images{"kept"};
    EXPECT_TRUE(reader.GetFactionNames("Ironclash 3", images).empty());
    // The unknown rule set leaves the pictures vector exactly as it was.
    EXPECT_EQ(images, Names{"kept"});
    EXPECT_TRUE(reader.GetExtensionNames("").empty());
    // The lookup is case-sensitive: "ironclash 2" in small letters finds no extensions.
    EXPECT_TRUE(reader.GetExtensions("ironclash 2").empty());
    EXPECT_EQ(reader.GetRulesetInfo("Ironclash 3"), "");
}

struct LinkCase {
    const char* name;
    std::string linkValue;
    const char* expected;
};

class VHXMLTranslatorRulesetLink : public VHXMLTranslatorRulesets,
                                   public testing::WithParamInterface<LinkCase> {};

TEST_P(VHXMLTranslatorRulesetLink, FindsByShortHashId)
{
    EXPECT_EQ(reader.FindRulesetByLinkName(GetParam().linkValue), GetParam().expected);
}

// MakeHashId computes the link id from the name. "zzzzz" and "" match no rule set.
INSTANTIATE_TEST_SUITE_P(Links, VHXMLTranslatorRulesetLink,
                         testing::Values(LinkCase{"Second", MakeHashId("Ironclash 2"), "Ironclash 2"},
                                         LinkCase{"First", MakeHashId("Ironclash 1"), "Ironclash 1"},
                                         LinkCase{"Unknown", "zzzzz", ""}, LinkCase{"Empty", "", ""}),
                         [](const testing::TestParamInfo<LinkCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(VHXMLTranslatorRulesets, FactionNamesAppendTheirPictures)
{
    Names images{"earlier"};
    EXPECT_EQ(reader.GetFactionNames("Ironclash 2", images), (Names{"Hollow Crown", "Tessar League"}));
    // Pictures are appended after what the vector held, one per faction, with "" for the faction
    // that has none.
    EXPECT_EQ(images, (Names{"earlier", "crown.png", ""}));
}

TEST_F(VHXMLTranslatorRulesets, ExtensionsWithTheirFiles)
{
    EXPECT_EQ(reader.GetExtensionNames("Ironclash 2"),
              (Names{"Salvage", "Skyborne", "Abyss", "Ghost", "Hollow"}));
    // An extension link is looked up within one rule set only, so Ghost is not found under
    // Ironclash 1.
    EXPECT_EQ(reader.FindExtensionByLinkName(MakeHashId("Ghost"), "Ironclash 2"), "Ghost");
    EXPECT_EQ(reader.FindExtensionByLinkName(MakeHashId("Ghost"), "Ironclash 1"), "");

    const std::vector<Extension> extensions = reader.GetExtensions("Ironclash 2");
    ASSERT_EQ(extensions.size(), 5u);
    EXPECT_TRUE(extensions[0].selected);
    EXPECT_EQ(extensions[0].id, "1");
    EXPECT_EQ(extensions[0].exclude_ids, "2");
    ASSERT_EQ(extensions[0].files.size(), 2u);
    // File paths are kept as written, with forward slashes or backslashes.
    EXPECT_EQ(extensions[0].files[0].path, "ext/salvage-options.xml");
    EXPECT_EQ(extensions[0].files[0].type, "options");
    EXPECT_EQ(extensions[0].files[1].path, "ext\\salvage-faction.xml");
    EXPECT_FALSE(extensions[1].selected) << "only the exact text true selects";
    EXPECT_TRUE(extensions[1].files.empty());
}

struct DescriptionCase {
    const char* name;
    const char* extension;
    const char* expected;
    const char* reportedReason; // nullptr: nothing reported
};

class VHXMLTranslatorExtensionInfo : public VHXMLTranslatorRulesets,
                                     public testing::WithParamInterface<DescriptionCase> {};

TEST_P(VHXMLTranslatorExtensionInfo, ReadsTheDescriptionFileSafely)
{
    ASSERT_TRUE(reader.LoadBaseFiles());
    // A description that cannot be read gives "" and exactly one report entry, whose reason
    // contains the expected phrase. Paths leaving the folder, absolute paths, missing files and
    // files holding elements are rejected this way. An unknown extension gives "" without any
    // entry.
    EXPECT_EQ(reader.GetExtensionFileInfo("Ironclash 2", GetParam().extension), GetParam().expected);
    const std::vector<VHLoadEntry>& entries = reader.GetLoadReport().Entries();
    if (!GetParam().reportedReason) {
        EXPECT_TRUE(entries.empty()) << reader.GetLoadReport().ToText();
        return;
    }
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_NE(entries[0].reason.find(GetParam().reportedReason), std::string::npos) << entries[0].reason;
}

INSTANTIATE_TEST_SUITE_P(
    Descriptions, VHXMLTranslatorExtensionInfo,
    testing::Values(DescriptionCase{"Found", "Salvage", "Salvage teams recover wrecks.", nullptr},
                    DescriptionCase{"ClimbsOutOfTheDataFolder", "Skyborne", "", "leads out of its folder"},
                    DescriptionCase{"AbsolutePath", "Abyss", "", "absolute path"},
                    DescriptionCase{"MissingFile", "Ghost", "", "cannot open the file"},
                    DescriptionCase{"MarkupInsteadOfText", "Hollow", "", "holds elements"},
                    DescriptionCase{"UnknownExtension", "Nobody", "", nullptr}),
    [](const testing::TestParamInfo<DescriptionCase>& info) { return std::string(info.param.name); });

TEST_F(VHXMLTranslatorRulesets, RulesetInfo)
{
    // A rule set with info returns its text and reports nothing.
    EXPECT_EQ(reader.GetRulesetInfo("Ironclash 2"), "Second edition rules.");
    EXPECT_TRUE(reader.GetLoadReport().Empty());
    EXPECT_EQ(reader.GetRulesetInfo("Ironclash 1"), "");
    // Without info, the result is "" and one entry names rulesets.xml and the element "info".
    ASSERT_EQ(reader.GetLoadReport().Entries().size(), 1u);
    EXPECT_EQ(reader.GetLoadReport().Entries()[0].file, folder + "rulesets.xml");
    EXPECT_EQ(reader.GetLoadReport().Entries()[0].element, "info");
}

TEST_F(VHXMLTranslatorRulesets, FieldGuideNamesOfOneOrEveryFaction)
{
    Names images{"old"};
    Names codes{"old"};
    // An empty faction means every faction. The pictures and codes are replaced, not appended to:
    // "old" is gone. "CV" comes back as the name of a Tessar League army as well as a code.
    EXPECT_EQ(reader.GetFieldGuideNames("Ironclash 2", "", images, codes),
              (Names{"Crown Vanguard", "Crown Reserve", "League Host", "CV"}));
    EXPECT_EQ(images, (Names{"cv.jpg", "CR.jpg", "LH.jpg", "X1.jpg"}));
    EXPECT_EQ(codes, (Names{"CV", "CR", "LH", "X1"}));
    // One debug line is logged for each picture added.
    EXPECT_NE(
        std::find(platform.debugLines.begin(), platform.debugLines.end(), "Adding image nbr: 1 name: cv.jpg"),
        platform.debugLines.end());

    EXPECT_EQ(reader.GetFieldGuideNames("Ironclash 2", "Tessar League", images, codes),
              (Names{"League Host", "CV"}));
    EXPECT_EQ(codes, (Names{"LH", "X1"}));
    // An unknown faction gives no names and leaves the codes empty.
    EXPECT_TRUE(reader.GetFieldGuideNames("Ironclash 2", "Nobody", images, codes).empty());
    EXPECT_TRUE(codes.empty());
}

struct DetailsCase {
    const char* name;
    const char* faction;
    const char* fieldGuide;
    const char* pls;
    const char* note;
    // pls is the text returned. note and tagValues are what the out parameters must hold
    // afterwards.
    Names tagValues;
};

class VHXMLTranslatorFieldGuideDetails : public VHXMLTranslatorRulesets,
                                         public testing::WithParamInterface<DetailsCase> {};

TEST_P(VHXMLTranslatorFieldGuideDetails, PicksTheFirstMatch)
{
    // Both outputs are preset to "untouched", so a case can show whether the call wrote them.
    // NotFound and WrongFaction leave them as they were, while EmptyPlsElement clears them.
    std::string note = "untouched";
    std::vector<VHTag> tags(1);
    tags[0].value = "untouched";
    EXPECT_EQ(
        reader.GetFieldGuideDetails("Ironclash 2", GetParam().faction, GetParam().fieldGuide, note, tags),
        GetParam().pls);
    EXPECT_EQ(note, GetParam().note);
    Names values;
    for (const VHTag& tag : tags)
        values.push_back(tag.value);
    EXPECT_EQ(values, GetParam().tagValues);
}

INSTANTIATE_TEST_SUITE_P(
    FieldGuides, VHXMLTranslatorFieldGuideDetails,
    testing::Values(
        DetailsCase{"ByName", "Hollow Crown", "Crown Vanguard", "1,2", "Fast raiders.", {"Raid", "Siege"}},
        // "CV" is Crown Vanguard's code and, later, another army's name: the first wins.
        DetailsCase{"FirstMatchByCode", "", "CV", "1,2", "Fast raiders.", {"Raid", "Siege"}},
        DetailsCase{"WithinTheFaction", "Tessar League", "CV", "1,2,3,4", "", {}},
        DetailsCase{"EmptyPlsElement", "", "League Host", "", "", {}},
        DetailsCase{"NotFound", "", "Nobody", "", "untouched", {"untouched"}},
        DetailsCase{"WrongFaction", "Tessar League", "Crown Vanguard", "", "untouched", {"untouched"}}),
    [](const testing::TestParamInfo<DetailsCase>& info) { return std::string(info.param.name); });

TEST_F(VHXMLTranslatorRulesets, FieldGuideTagsKeepTheirAttributes)
{
    std::string note;
    std::vector<VHTag> tags;
    // A tag without attributes reads with an empty name and an empty exclusion group.
    reader.GetFieldGuideDetails("Ironclash 2", "Hollow Crown", "Crown Vanguard", note, tags);
    ASSERT_EQ(tags.size(), 2u);
    EXPECT_EQ(tags[0].name, "raid");
    EXPECT_EQ(tags[0].exclusionGroup, "mode");
    EXPECT_EQ(tags[1].name, "");
    EXPECT_EQ(tags[1].exclusionGroup, "");
}

} // namespace
