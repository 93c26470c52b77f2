#include "files/VHXmlElement.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

namespace {

TEST(XmlElement, IndentsWithTwoBlanksAndEndsLinesWithCrLf)
{
    VHXmlElement root("root");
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
    const std::string hostile = "a & b < c > d \"e\" 'f' \r\n\tg\x01h ]]> \xC3\xA9 </roster>";
    VHXmlElement root("roster");
    root.SetAttribute("name", hostile);
    root.AddChild("description").SetText(hostile);

    pugi::xml_document document;
    const std::string text = root.ToDocument();
    ASSERT_TRUE(document.load_buffer(text.data(), text.size()));
    EXPECT_EQ(std::string(document.child("roster").attribute("name").value()), hostile);
    EXPECT_EQ(std::string(document.child("roster").child_value("description")), hostile);
}

} // namespace
