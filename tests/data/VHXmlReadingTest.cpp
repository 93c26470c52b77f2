/*
 * Checks the small readers over pugixml nodes: element text as a copy and as a view, single
 * attributes, and child walks. The one-pass helpers FirstChildElements and AttributeValues are
 * checked against the single lookups. Most helpers are also given a null node.
 */
#include "data/VHXmlReading.h"

#include "data/VHXmlDocument.h"

#include <gtest/gtest.h>
#include <iterator>

namespace {

// EXPECT rather than ASSERT lets a failed parse go on with an empty root. The node points into
// document, so document must outlive it.
pugi::xml_node Parse(VHXmlDocument& document, const std::string& xml)
{
    EXPECT_TRUE(document.LoadBytes(xml, "memory.xml")) << document.Error();
    return document.Root();
}

struct TextCase {
    const char* name;
    const char* xml;
    bool readable;
    const char* text;
};

class ElementTextRead : public testing::TestWithParam<TextCase> {};

TEST_P(ElementTextRead, TakesTextsAndRefusesElements)
{
    VHXmlDocument document;
    // Seeding the output shows that each read overwrites it, even when the element is refused.
    std::string text = "left over";
    const pugi::xml_node element = Parse(document, GetParam().xml);
    EXPECT_EQ(ElementText(element, text), GetParam().readable);
    EXPECT_EQ(text, GetParam().text);
    std::string buffer;
    // buffer is the view's scratch storage; for every case, the view's text must equal the copy's.
    EXPECT_EQ(ElementTextView(element, buffer), GetParam().text) << "the view reads what the copy reads";
}

// Whitespace is kept, CDATA joins the text around it, and comments are skipped. Any child element
// refuses the whole text and gives the empty string.
INSTANTIATE_TEST_SUITE_P(Elements, ElementTextRead,
                         testing::Values(TextCase{"PlainText", "<a> x y </a>", true, " x y "},
                                         TextCase{"Empty", "<a/>", true, ""},
                                         TextCase{"Cdata", "<a><![CDATA[<b>]]></a>", true, "<b>"},
                                         TextCase{"TextAroundCdata", "<a>x<![CDATA[y]]>z</a>", true, "xyz"},
                                         TextCase{"CommentInsideIsNoData", "<a>x<!-- c -->y</a>", true, "xy"},
                                         TextCase{"ChildElement", "<a>x<b/>y</a>", false, ""},
                                         TextCase{"ChildElementFirst", "<a><b/>y</a>", false, ""},
                                         TextCase{"EscapedCharacters", "<a>&lt;&amp;&gt;</a>", true, "<&>"}),
                         [](const testing::TestParamInfo<TextCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(VHXmlReading, MissingElementReadsAsEmptyText)
{
    std::string text = "left over";
    // A null node counts as readable, with empty text, not as a failure.
    EXPECT_TRUE(ElementText(pugi::xml_node(), text));
    EXPECT_EQ(text, "");
}

TEST(VHXmlReading, AttributesAreExactAndAbsentOnesEmpty)
{
    VHXmlDocument document;
    const pugi::xml_node root = Parse(document, "<a name='Alpha' Code='x'/>");
    EXPECT_EQ(AttributeText(root, "name"), "Alpha");
    // Names match case-sensitively, so code does not find Code.
    EXPECT_EQ(AttributeText(root, "code"), "");
    EXPECT_EQ(AttributeText(pugi::xml_node(), "name"), "");
}

TEST(VHXmlReading, ChildWalksTakeElementsOnly)
{
    VHXmlDocument document;
    const pugi::xml_node root = Parse(document, "<a>text<b n='1'/><!-- c --><c/><b n='2'/><B/></a>");
    const std::vector<pugi::xml_node> all = ChildElements(root);
    // The text and the comment are skipped, leaving b, c, b and B. The name filter is
    // case-sensitive, so B is not taken as a b.
    ASSERT_EQ(all.size(), 4u);
    EXPECT_STREQ(all[1].name(), "c");
    const std::vector<pugi::xml_node> named = ChildElements(root, "b");
    ASSERT_EQ(named.size(), 2u);
    EXPECT_EQ(AttributeText(named[1], "n"), "2");
    EXPECT_EQ(AttributeText(FirstChildElement(root, "b"), "n"), "1");
    EXPECT_FALSE(FirstChildElement(root, "d"));
    EXPECT_TRUE(ChildElements(pugi::xml_node()).empty());
}

TEST(VHXmlReading, OnePassFindsWhatTheSingleLookupsFind)
{
    VHXmlDocument document;
    const pugi::xml_node root =
        Parse(document, "<a>text<b n='1'/><!-- c --><c/><b n='2'/><B/><bb n='3'/></a>");
    static const char* const kNames[] = {"b", "B", "bb", "d", "c"};
    pugi::xml_node found[std::size(kNames)];
    // found is filled in step with kNames. B and bb stay apart from b, and a name with no element,
    // like d, gives a null node.
    FirstChildElements(root, kNames, found);
    for (std::size_t index = 0; index < std::size(kNames); ++index)
        EXPECT_EQ(found[index], FirstChildElement(root, kNames[index])) << kNames[index];
    EXPECT_FALSE(found[3]);

    pugi::xml_node none[std::size(kNames)];
    FirstChildElements(pugi::xml_node(), kNames, none);
    EXPECT_FALSE(none[0]);
}

TEST(VHXmlReading, OnePassReadsWhatAttributeTextReads)
{
    VHXmlDocument document;
    // A repeated attribute makes no well-formed file, but pugixml keeps both: the first counts.
    const pugi::xml_node root = Parse(document, "<a name='Alpha' Code='x' n='' nn='2' name='Beta'/>");
    static const char* const kNames[] = {"name", "code", "n", "nn", "missing"};
    const char* values[std::size(kNames)];
    // With the repeated name, the first value, Alpha, wins; an empty attribute and a missing one
    // both read as the empty text.
    AttributeValues(root, kNames, values);
    for (std::size_t index = 0; index < std::size(kNames); ++index)
        EXPECT_EQ(values[index], AttributeText(root, kNames[index])) << kNames[index];
    EXPECT_STREQ(values[0], "Alpha");

    AttributeValues(pugi::xml_node(), kNames, values);
    EXPECT_STREQ(values[0], "");
}

} // namespace
