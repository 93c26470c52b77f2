/*
 * Checks that VHLoadReport keeps every added entry for its combined text, while only entries given
 * a fourth, user-facing text contribute to Messages.
 */
#include "data/VHLoadReport.h"

#include <gtest/gtest.h>

namespace {

// The texts the user is told of at once travel in the report, beside the entries shown together.
TEST(VHLoadReport, MessagesAreThoseOfTheEntriesThatHaveOne)
{
    VHLoadReport report;
    report.Add("rulesets.xml", "faction file a.xml", "file not found", "File not found: a.xml");
    // Size counts entries, not messages. MessagesSince(before) therefore skips the one message
    // added so far and returns only later ones.
    const std::size_t before = report.Size();
    report.Add("b.xml", "card", "no name");
    report.Add("c.xml", "option file", "cannot open the file", "Exception opening file: c.xml\ncannot open");

    EXPECT_EQ(report.Messages(), (std::vector<std::string>{"File not found: a.xml",
                                                           "Exception opening file: c.xml\ncannot open"}));
    EXPECT_EQ(report.MessagesSince(before),
              std::vector<std::string>{"Exception opening file: c.xml\ncannot open"});
    EXPECT_TRUE(report.MessagesSince(report.Size()).empty());
    // ToText writes file, element and reason for each entry on its own line, and leaves out the
    // user texts.
    EXPECT_EQ(report.ToText(), "rulesets.xml: faction file a.xml: file not found\nb.xml: card: no name\n"
                               "c.xml: option file: cannot open the file\n");

    VHLoadReport other;
    other.Add("d.xml", "", "broken", "Cannot load d.xml");
    // Append adds the other report's messages after the existing ones.
    report.Append(std::move(other));
    EXPECT_EQ(report.Messages().back(), "Cannot load d.xml");
}

} // namespace
