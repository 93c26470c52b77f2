/*
 * Tests VHLinkItems, the comma-text helpers behind links. Split breaks text into items by commas,
 * blanks and double quotes, up to a limit. Quote wraps an item only when Split would not give it
 * back as it is. PercentEncode and PercentDecode turn a link into its URL form and back. One test
 * joins quoted items with commas and expects Split to return them unchanged.
 */
#include "files/VHLinkItems.h"

#include <gtest/gtest.h>

namespace {

// The limit of 100 lies far above any case's item count, so it never cuts a case short.
std::vector<std::string> Texts(const std::string& text)
{
    std::vector<std::string> texts;
    for (const VHLinkItems::Item& item : VHLinkItems::Split(text, 100)) {
        texts.push_back(item.text);
    }
    return texts;
}

struct SplitCase {
    const char* name;
    std::string text;
    std::vector<std::string> items;
};

class LinkItemSplitting : public testing::TestWithParam<SplitCase> {};

TEST_P(LinkItemSplitting, FollowsTheCommaTextRules)
{
    EXPECT_EQ(Texts(GetParam().text), GetParam().items);
}

// A blank outside quotes ends an item as a comma does, but a comma followed only by blanks adds no
// item: "a=1, " gives one item while "a=1," gives two. Inside quotes a doubled quote stands for
// one quote, and commas are text. The NUL case builds a 10-byte string, yet Split stops at the
// NUL, so =2 and c are lost.
INSTANTIATE_TEST_SUITE_P(
    Items, LinkItemSplitting,
    testing::Values(SplitCase{"Plain", "a=1,b=2", {"a=1", "b=2"}}, SplitCase{"Empty", "", {}},
                    SplitCase{"LeadingControlsSkipped", " \t\r\na=1", {"a=1"}},
                    SplitCase{"BlankSeparates", "t=Night Raiders,e", {"t=Night", "Raiders", "e"}},
                    SplitCase{"BlanksAroundComma", "a=1 , b=2", {"a=1", "b=2"}},
                    SplitCase{"EmptyBetweenCommas", "a=1,,b=2", {"a=1", "", "b=2"}},
                    SplitCase{"TrailingCommaAddsEmpty", "a=1,", {"a=1", ""}},
                    SplitCase{"TrailingCommaAndBlankAddsNothing", "a=1, ", {"a=1"}},
                    SplitCase{"Quoted", "\"t=Night Raiders\",e", {"t=Night Raiders", "e"}},
                    SplitCase{"DoubledQuote", "\"t=Say \"\"hi\"\", e\",e", {"t=Say \"hi\", e", "e"}},
                    SplitCase{"UnclosedQuoteRunsToTheEnd", "\"t=open, still", {"t=open, still"}},
                    SplitCase{"TextAfterClosingQuoteIsNextItem", "\"a\"b,c", {"a", "b", "c"}},
                    SplitCase{"QuoteInsideUnquotedItem", "t=a\"b,c", {"t=a\"b", "c"}},
                    SplitCase{"NulEndsTheText", std::string("a=1,b\0=2,c", 10), {"a=1", "b"}},
                    SplitCase{"HighBytesAreText", "t=\xC3\xA9t\xC3\xA9", {"t=\xC3\xA9t\xC3\xA9"}}),
    [](const testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

// Only an item right behind a comma can be the end item of a pasted link.
TEST(LinkItems, MarksTheItemsRightBehindAComma)
{
    std::vector<bool> afterComma;
    // Worked example: the items are a, b, c, d, e and the empty one after the last comma. c
    // follows a blank and d follows a comma plus a blank, so only b, e and the last item are right
    // behind a comma.
    for (const VHLinkItems::Item& item : VHLinkItems::Split("a,b c, d,\"e\",", 100)) {
        afterComma.push_back(item.afterComma);
    }
    EXPECT_EQ(afterComma, (std::vector<bool>{false, true, false, false, true, true}));
}

TEST(LinkItems, SplittingStopsOneItemPastTheLimit)
{
    // A limit of 2 yields 3 items: splitting stops one item past the limit, which is enough for a
    // caller to see that the text holds too many.
    EXPECT_EQ(VHLinkItems::Split("a,b,c,d,e,f", 2).size(), 3u);
}

TEST(LinkItems, QuotesOnlyWhatNeedsIt)
{
    EXPECT_EQ(VHLinkItems::Quote("t=Mercenary"), "t=Mercenary");
    EXPECT_EQ(VHLinkItems::Quote("t=a=b"), "t=a=b");
    EXPECT_EQ(VHLinkItems::Quote("t=Night Raiders"), "\"t=Night Raiders\"");
    EXPECT_EQ(VHLinkItems::Quote("t=a,b"), "\"t=a,b\"");
    EXPECT_EQ(VHLinkItems::Quote("t=\"x\""), "\"t=\"\"x\"\"\"");
    EXPECT_EQ(VHLinkItems::Quote("t=a\tb"), "\"t=a\tb\"");
    EXPECT_EQ(VHLinkItems::Quote(""), "");
}

TEST(LinkItems, QuotedItemsSplitBackToThemselves)
{
    const std::vector<std::string> items = {"t=Night Raiders", "t=\"", "t=a,e", "t=\r\n", "a=", "t= lead"};
    std::string text;
    for (const std::string& item : items) {
        text += (text.empty() ? "" : ",") + VHLinkItems::Quote(item);
    }
    EXPECT_EQ(Texts(text), items);
}

TEST(LinkItems, PercentCodingRoundTrips)
{
    // The percent sign, the blank, the quote and the high bytes are escaped as %25, %20, %22 and
    // upper-case hex, while $, = and the commas stay literal.
    const std::string link = "roster$rs=ywr,\"t=50% \"\"off\"\"\",t=\xC3\xA9,e";
    const std::string encoded = VHLinkItems::PercentEncode(link);
    EXPECT_EQ(encoded, "roster$rs=ywr,%22t=50%25%20%22%22off%22%22%22,t=%C3%A9,e");
    EXPECT_EQ(VHLinkItems::PercentDecode(encoded), link);
}

TEST(LinkItems, PercentDecodingLeavesBrokenEscapesAlone)
{
    // Lower-case hex decodes too. A percent sign not followed by two hex digits is kept as text,
    // and %00 yields a NUL byte.
    EXPECT_EQ(VHLinkItems::PercentDecode("roster%24a%3d1"), "roster$a=1");
    EXPECT_EQ(VHLinkItems::PercentDecode("50%"), "50%");
    EXPECT_EQ(VHLinkItems::PercentDecode("%4"), "%4");
    EXPECT_EQ(VHLinkItems::PercentDecode("%zz%2"), "%zz%2");
    EXPECT_EQ(VHLinkItems::PercentDecode("%00x"), std::string("\0x", 2));
}

} // namespace
