#include "files/VHXmlElement.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <pugixml.hpp>

namespace {

TEST(XmlElement, IndentsWithTwoBlanksAndEndsLinesWithCrLf)
{
    VHXmlElement root("root");
    // b is set before a and is written first, so attributes keep insertion order rather than being
    // sorted.
    root.SetAttribute("b", "2");
    root.SetAttribute("a", "1");
    VHXmlElement& list = root.AddChild("list");
    list.AddChild("item").SetText("one");
    list.AddChild("empty");
    root.AddChild("last");

    EXPECT_EQ(root.ToDocument(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                                 "<root b=\"2\" a=\"1\">\r\n"
                                 "  <list>\r\n"
                                 "    <item>one</item>\r\n"
                                 "    <empty/>\r\n"
                                 "  </list>\r\n"
                                 "  <last/>\r\n"
                                 "</root>\r\n");
}

// Whatever a user types into a name or a description must come back from the file unchanged.
TEST(XmlElement, TextsAndAttributesSurviveAParser)
{
    // Covers the markup characters, ]]>, a closing tag, and CR, LF and tab. A parser normalises
    // literal CR, LF and tab, so these come back only if they are written as character references.
    const std::string hostile = "a & b < c > d \"e\" 'f' \r\n\tgh ]]> \xC3\xA9 </roster>";
    VHXmlElement root("roster");
    root.SetAttribute("name", hostile);
    root.AddChild("description").SetText(hostile);

    pugi::xml_document document;
    const std::string text = root.ToDocument();
    ASSERT_TRUE(document.load_buffer(text.data(), text.size()));
    EXPECT_EQ(std::string(document.child("roster").attribute("name").value()), hostile);
    EXPECT_EQ(std::string(document.child("roster").child_value("description")), hostile);
}

struct UnsafeCase {
    const char* name;
    std::string text;
    std::string read;
};

void PrintTo(const UnsafeCase& unsafeCase, std::ostream* out)
{
    *out << unsafeCase.name;
}

// What XML does not allow cannot be written at all, not even as a character reference: a strict reader
// would refuse the whole file. It is dropped, or replaced when it is not UTF-8; everything else stays.
class XmlElementUnsafeText : public testing::TestWithParam<UnsafeCase> {};

TEST_P(XmlElementUnsafeText, IsDroppedOrReplacedSoStrictReadersOpenTheDocument)
{
    VHXmlElement root("roster");
    root.SetAttribute("name", GetParam().text);
    root.AddChild("description").SetText(GetParam().text);
    const std::string text = root.ToDocument();

    // xmlReadMemory returns null on a well-formedness error; the flags forbid network access and
    // silence its messages.
    xmlDocPtr strict = xmlReadMemory(text.data(), static_cast<int>(text.size()), "roster.vhr", nullptr,
                                     XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    ASSERT_NE(strict, nullptr) << text;
    xmlFreeDoc(strict);
    pugi::xml_document document;
    ASSERT_TRUE(document.load_buffer(text.data(), text.size()));
    EXPECT_EQ(std::string(document.child("roster").attribute("name").value()), GetParam().read);
    EXPECT_EQ(std::string(document.child("roster").child_value("description")), GetParam().read);
}

// Each invalid UTF-8 byte, whether lone, Latin-1 or at a cut-off end, becomes the replacement
// character EF BF BD. Control characters, NUL and the noncharacter are dropped instead, since they
// are well-formed UTF-8 that XML forbids. Literals are split after an escape such as \x80 so the
// escape does not take in the following letter.
INSTANTIATE_TEST_SUITE_P(
    Texts, XmlElementUnsafeText,
    testing::Values(UnsafeCase{"ControlCharacters", std::string("Bell\x01\x07 Army\x1F\x0B\x0C"),
                               "Bell Army"},
                    UnsafeCase{"OnlyControlCharacters", std::string("\x01\x02"), ""},
                    UnsafeCase{"NulByte", std::string("a\0b", 3), "ab"},
                    UnsafeCase{"LoneContinuationByte",
                               "caf\x80"
                               "e",
                               "caf\xEF\xBF\xBD"
                               "e"},
                    UnsafeCase{"Latin1Byte", "Gr\xFCn", "Gr\xEF\xBF\xBDn"},
                    UnsafeCase{"CutSequence", "end\xC3", "end\xEF\xBF\xBD"},
                    UnsafeCase{"NonCharacter", "x\xEF\xBF\xBEy", "xy"},
                    UnsafeCase{"KeptAsItIs", "Tab\tCR\r\xE2\x82\xAC", "Tab\tCR\r\xE2\x82\xAC"}),
    [](const testing::TestParamInfo<UnsafeCase>& info) { return std::string(info.param.name); });

} // namespace
