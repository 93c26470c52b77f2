/*
 * Checks TagXmlReader's ReadTags and ReadValidation on the fixture validation.xml. Tags come back
 * in document order, restrictions keep all their attributes, and a wrong or null element gives
 * nothing. SetUp loads the document. Tags and Validation fetch its first tags or validation
 * element. ReportedElements collects the element of each report entry and checks that every entry
 * names this file.
 */
#include "RecordingPlatform.h"
#include "TestPaths.h"
#include "data/TagXmlReader.h"
#include "data/VHXmlDocument.h"
#include "data/VHXmlReading.h"

#include <gtest/gtest.h>

namespace {

class VHXMLTranslatorTags : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(document.Load(file)) << document.Error(); }

    pugi::xml_node Tags() { return FirstChildElement(document.Root(), "tags"); }
    pugi::xml_node Validation() { return FirstChildElement(document.Root(), "validation"); }
    std::vector<std::string> ReportedElements()
    {
        std::vector<std::string> elements;
        for (const VHLoadEntry& entry : report.Entries()) {
            EXPECT_EQ(entry.file, file);
            elements.push_back(entry.element);
        }
        return elements;
    }

    std::string file = FixturesDir() + "/reader/validation.xml";
    RecordingPlatform platform;
    VHLoadReport report;
    VHXmlDocument document;
};

TEST_F(VHXMLTranslatorTags, TagsInDocumentOrderATextlessOneReadAsEmpty)
{
    // The third tag has no text, and its value reads as "" without any report entry.
    const std::vector<VHTag> tags = TagXmlReader::ReadTags(Tags(), file, report);
    ASSERT_EQ(tags.size(), 3u);
    EXPECT_EQ(tags[0].name, "raid");
    EXPECT_EQ(tags[0].exclusionGroup, "mode");
    EXPECT_EQ(tags[0].value, "Raid");
    EXPECT_EQ(tags[1].name, "");
    EXPECT_EQ(tags[1].value, "Plain");
    EXPECT_EQ(tags[2].name, "blank");
    EXPECT_EQ(tags[2].value, "");
    EXPECT_TRUE(report.Empty());
}

TEST_F(VHXMLTranslatorTags, WrongOrMissingElementGivesNothing)
{
    // Handing each reader the other's element, or a null node, gives an empty result and reports
    // nothing.
    EXPECT_TRUE(TagXmlReader::ReadTags(Validation(), file, report).empty());
    EXPECT_TRUE(TagXmlReader::ReadTags(pugi::xml_node(), file, report).empty());
    EXPECT_TRUE(TagXmlReader::ReadValidation(Tags(), file, report).empty());
    EXPECT_TRUE(TagXmlReader::ReadValidation(pugi::xml_node(), file, report).empty());
    EXPECT_TRUE(report.Empty());
}

TEST_F(VHXMLTranslatorTags, RestrictionsKeepEveryAttributeInByteOrder)
{
    const std::vector<Restriction> restrictions = TagXmlReader::ReadValidation(Validation(), file, report);
    ASSERT_EQ(restrictions.size(), 7u);

    // Attributes are kept in a std::map, so they are ordered by key bytes. The value attribute
    // appears both here and as the restriction's value.
    const std::map<std::string, std::string> attributes{
        {"scope", "roster"}, {"value", "2"}, {"variable", "cgs"}};
    EXPECT_EQ(restrictions[0].attributes, attributes);
    EXPECT_EQ(restrictions[0].value, "2");

    EXPECT_EQ(restrictions[1].attributes, (std::map<std::string, std::string>{{"scope", "group"}}));
    EXPECT_EQ(restrictions[1].value, "3");

    EXPECT_EQ(restrictions[2].value, "Core");
    EXPECT_EQ(restrictions[2].values, std::set<std::string>{"A"});
    // The ignore set holds the empty string next to "X".
    EXPECT_EQ(restrictions[2].ignore, (std::set<std::string>{"", "X"}));
}

// What a restriction lacks reads as empty; none of it costs the restriction or the build.
TEST_F(VHXMLTranslatorTags, IncompleteRestrictionsReadAsEmpty)
{
    const std::vector<Restriction> restrictions = TagXmlReader::ReadValidation(Validation(), file, report);
    ASSERT_EQ(restrictions.size(), 7u);
    // The scope key exists with an empty value rather than being absent.
    EXPECT_EQ(restrictions[3].attributes.at("scope"), "");
    EXPECT_EQ(restrictions[4].value, "");
    EXPECT_EQ(restrictions[4].ignore, std::set<std::string>{"y"});
    EXPECT_EQ(restrictions[5].value, "");
    EXPECT_EQ(restrictions[6].value, "1");
    EXPECT_EQ(restrictions[6].values, std::set<std::string>{""});
    EXPECT_TRUE(report.Empty());
}

} // namespace
