/*
 * Checks the UTF-8 text helpers: decoding to UTF-16, case folding limited to ASCII and Latin-1
 * letters, trimming, cutting a short excerpt, case-blind comparison and hashing, and reading
 * integers with a fallback. Each test runs a table of named cases through one helper, so a failure
 * names its case. Malformed byte sequences recur throughout because each helper has a defined
 * result for them. The comparison test ties SameTextIgnoringCase and TextHashIgnoringCase to
 * LowerCase over every pair of sample texts.
 */
#include "model/VHText.h"

#include <climits>
#include <gtest/gtest.h>

// Each byte that does not fit a valid sequence becomes its own U+FFFD. The overlong form therefore
// gives two, the encoded surrogate three, and a sequence cut off at the end one. A character
// beyond the basic plane becomes a surrogate pair of two code units.
TEST(Utf8ToUtf16, DecodesEachCharacterToItsCodeUnits)
{
    struct Case {
        const char* name;
        std::string text;
        std::u16string expected;
    };
    const Case cases[] = {
        {"empty text", "", u""},
        {"ascii bytes keep their values", "Ab1", u"Ab1"},
        {"two-byte sequence", "J\xC3\xA4ger", u"J\u00E4ger"},
        {"three-byte sequence", "\xE2\x82\xAC", u"\u20AC"},
        {"beyond the basic plane a surrogate pair", "\xF0\x9F\x98\x80", u"\xD83D\xDE00"},
        {"lone continuation byte", "a\x80z", u"a\uFFFDz"},
        {"truncated sequence at the end", "a\xC3", u"a\uFFFD"},
        {"overlong form", "\xC0\xAF", u"\uFFFD\uFFFD"},
        {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
        {"latin-1 byte that is no utf-8", "caf\xE9", u"caf\uFFFD"},
    };
    for (const Case& testCase : cases)
        EXPECT_EQ(Utf8ToUtf16(testCase.text), testCase.expected) << testCase.name;
}

// Only the two-byte sequences of Latin-1 capitals fold. The multiplication sign in that block,
// sharp s, small letters and letters beyond Latin-1 keep their bytes. A lead byte without its
// continuation is copied as it is and does not swallow a following ASCII capital, which still
// folds. The bytes of a three-byte sequence come through unchanged rather than being read as
// ASCII.
TEST(LowerCase, FoldsAsciiAndLatin1CapitalsOnly)
{
    struct Case {
        const char* name;
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {"ascii", "Heavy GEAR 2", "heavy gear 2"},
        {"A grave to a grave", "\xC3\x80", "\xC3\xA0"},
        {"A umlaut in a word", "J\xC3\x84GER", "j\xC3\xA4ger"},
        {"thorn, the last capital", "\xC3\x9E", "\xC3\xBE"},
        {"multiplication sign is no letter", "\xC3\x97", "\xC3\x97"},
        {"sharp s stays", "\xC3\x9F", "\xC3\x9F"},
        {"lower-case letters stay", "\xC3\xA4", "\xC3\xA4"},
        {"letters beyond latin-1 stay", "\xC5\x81", "\xC5\x81"},
        {"a lone lead byte at the end", "A\xC3", "a\xC3"},
        {"a lead byte before an ascii capital",
         "\xC3"
         "A",
         "\xC3"
         "a"},
        {"continuation bytes are not ascii", "\xE2\x82\xAC", "\xE2\x82\xAC"},
    };
    for (const Case& testCase : cases)
        EXPECT_EQ(LowerCase(testCase.text), testCase.expected) << testCase.name;
}

// This mirrors the folding. Small y umlaut stays because Latin-1 has no capital for it, and the
// division sign stays because it is no letter. A stray lead byte before or after an ASCII letter
// leaves that letter free to be raised.
TEST(UpperCase, RaisesAsciiAndLatin1SmallLettersOnly)
{
    struct Case {
        const char* name;
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {"ascii", "slh 2", "SLH 2"},
        {"a grave to A grave", "\xC3\xA0", "\xC3\x80"},
        {"thorn, the last small letter with a capital", "\xC3\xBE", "\xC3\x9E"},
        {"y umlaut has no latin-1 capital", "\xC3\xBF", "\xC3\xBF"},
        {"division sign is no letter", "\xC3\xB7", "\xC3\xB7"},
        {"sharp s stays", "\xC3\x9F", "\xC3\x9F"},
        {"capitals stay", "\xC3\x84", "\xC3\x84"},
        {"a lead byte before an ascii letter",
         "\xC3"
         "a",
         "\xC3"
         "A"},
        {"a lone lead byte at the end", "a\xC3", "A\xC3"},
    };
    for (const Case& testCase : cases)
        EXPECT_EQ(UpperCase(testCase.text), testCase.expected) << testCase.name;
}

// Trim and TrimmedView are held to the same results. Blanks and control characters go only at the
// ends, and bytes above 127 are not trimmed, so a trailing multi-byte character survives.
TEST(Trim, DropsBlanksAndControlCharactersAtBothEnds)
{
    using namespace std::string_literals;
    struct Case {
        const char* name;
        std::string text;
        std::string expected;
    };
    // The NUL case is built with the s suffix so the string keeps its NUL bytes; a plain literal
    // would stop at the first NUL and test the empty text instead.
    const Case cases[] = {
        {"blanks", "  AP  ", "AP"},
        {"inner blanks stay", " Twin AP ", "Twin AP"},
        {"tabs and line ends", "\t\r\nAP\n", "AP"},
        {"a NUL byte counts as a control character", "\0AP\0"s, "AP"},
        {"blanks only", " \t ", ""},
        {"the empty text", "", ""},
        {"bytes above 127 stay", "\xC3\xA9 ", "\xC3\xA9"},
    };
    for (const Case& testCase : cases) {
        EXPECT_EQ(Trim(testCase.text), testCase.expected) << testCase.name;
        EXPECT_EQ(TrimmedView(testCase.text), testCase.expected) << testCase.name;
    }
}

// Excerpt keeps at most kExcerptCharacters characters of the first line. It adds an ellipsis
// whenever something was cut, whether by length or at a CR or LF.
TEST(Excerpt, QuotesTheStartOfALongOrManyLinedText)
{
    const std::string ellipsis = "\u2026";
    const std::string limit(kExcerptCharacters, 'x');
    // 200 characters of two bytes each, then a third byte of a character: the cut falls between characters.
    std::string umlauts;
    for (std::size_t index = 0; index < kExcerptCharacters; ++index)
        umlauts += "\xC3\xA4";
    struct Case {
        const char* name;
        std::string text;
        std::string expected;
    };
    // The limit counts characters, not bytes: the umlaut text is twice the limit in bytes, yet
    // only the character past the limit and the z are dropped. A leading invalid byte counts as
    // one character, so 1 + kExcerptCharacters characters keep that byte plus kExcerptCharacters-1
    // x's.
    const Case cases[] = {
        {"a short text stays whole", "/home/player/roster.vhr", "/home/player/roster.vhr"},
        {"the empty text", "", ""},
        {"exactly the limit stays whole", limit, limit},
        {"one character more is cut", limit + "y", limit + ellipsis},
        {"a megabyte paste", std::string(1024 * 1024, 'x'), limit + ellipsis},
        {"the first line only", "vornhald://roster$rs=x\r\nmore", "vornhald://roster$rs=x" + ellipsis},
        {"a line feed ends it too", "first\nsecond", "first" + ellipsis},
        {"cut between characters", umlauts + "\xC3\xA4z", umlauts + ellipsis},
        {"a byte that is no utf-8 counts as one character", "\xFF" + limit,
         "\xFF" + limit.substr(1) + ellipsis},
    };
    for (const Case& testCase : cases)
        EXPECT_EQ(Excerpt(testCase.text), testCase.expected) << testCase.name;
    // Quoted wraps the excerpt, ellipsis included, in double quotes.
    EXPECT_EQ(Quoted("Old Ironsides\nthe Unbreakable"), "\"Old Ironsides" + ellipsis + "\"");
}

TEST(SameTextIgnoringCase, ComparesAfterFolding)
{
    EXPECT_TRUE(SameTextIgnoringCase("Autocannon", "AUTOCANNON"));
    EXPECT_TRUE(SameTextIgnoringCase("\xC3\x89lite", "\xC3\xA9LITE"));
    EXPECT_TRUE(SameTextIgnoringCase("", ""));
    EXPECT_FALSE(SameTextIgnoringCase("LAC", "LACs"));
    EXPECT_FALSE(SameTextIgnoringCase("MRP", "MRL"));
}

// All 625 ordered pairs of the 25 texts are checked. The comparison must agree exactly with equal
// LowerCase results, and equal texts must hash alike, so the hash fits a container keyed
// case-blind. The signs one bit from letters catch folding that flips that bit on non-letters. The
// stray lead and continuation bytes check that all three functions pair bytes the same way.
TEST(SameTextIgnoringCase, AgreesWithLowerCaseAndTheHash)
{
    // Latin-1 capitals, the multiplication sign (no letter), a C3 byte without its second byte,
    // second bytes after another lead byte, and signs one bit away from letters.
    const std::string texts[] = {"",
                                 "a",
                                 "A",
                                 "@",
                                 "`",
                                 "[",
                                 "{",
                                 "Gun",
                                 "gUN",
                                 "\xC3\x89",
                                 "\xC3\xA9",
                                 "\xC3\x97",
                                 "\xC3\xB7",
                                 "\xC3",
                                 "\xC3\xC3\x89",
                                 "\xC3\xC3\xA9",
                                 "\xC4\x89",
                                 "\xC4\xA9",
                                 "\x89",
                                 "\xA9",
                                 "\xC3\x89\x89",
                                 "\xC3\xA9\x89",
                                 "\xC3\xA9\xA9",
                                 "LONG NAME \xC3\x80",
                                 "long name \xC3\xA0"};
    const TextHashIgnoringCase hash;
    for (const std::string& left : texts) {
        for (const std::string& right : texts) {
            const bool same = LowerCase(left) == LowerCase(right);
            EXPECT_EQ(SameTextIgnoringCase(left, right), same) << left << " / " << right;
            if (same) {
                // Only equal texts are held to equal hashes; unequal texts may still collide.
                EXPECT_EQ(hash(left), hash(right)) << left << " / " << right;
            }
        }
    }
}

// Accepted input is decimal, or hexadecimal after $, x, X, 0x or 0X, with an optional sign before
// the prefix and leading spaces only. Anything else returns the fallback, including a trailing
// blank, a leading tab, a bare sign or prefix, and any value outside int. So $80000000 falls back
// rather than wrapping, while -2147483648 is read as INT_MIN.
TEST(StrToIntDef, ReadsNumbersAndFallsBackToTheDefault)
{
    struct Case {
        const char* name;
        std::string text;
        int expected;
    };
    // -99 is none of the values the table parses, so a fallback cannot pass for a number that was
    // read.
    const int fallback = -99;
    const Case cases[] = {
        {"decimal", "42", 42},
        {"leading zeros", "007", 7},
        {"leading blanks", "   15", 15},
        {"plus sign", "+3", 3},
        {"minus sign", "-12", -12},
        {"dollar hexadecimal", "$1F", 31},
        {"x hexadecimal", "x10", 16},
        {"upper X hexadecimal", "Xff", 255},
        {"0x hexadecimal", "0x7fffffff", INT_MAX},
        {"0X hexadecimal", "0XA", 10},
        {"negative hexadecimal", "-$10", -16},
        {"largest value", "2147483647", INT_MAX},
        {"smallest value", "-2147483648", INT_MIN},
        {"zero", "0", 0},
        {"empty text", "", fallback},
        {"blanks only", "  ", fallback},
        {"sign only", "-", fallback},
        {"prefix only", "0x", fallback},
        {"dollar only", "$", fallback},
        {"trailing blank", "12 ", fallback},
        {"trailing letters", "12abc", fallback},
        {"letters", "abc", fallback},
        {"hexadecimal digit in decimal", "1f", fallback},
        {"decimal point", "1.5", fallback},
        {"just above the range", "2147483648", fallback},
        {"just below the range", "-2147483649", fallback},
        {"hexadecimal above the range", "$80000000", fallback},
        {"far out of range", "99999999999999999999999", fallback},
        {"tab is no blank", "\t5", fallback},
        {"two signs", "--5", fallback},
    };
    for (const Case& testCase : cases)
        EXPECT_EQ(StrToIntDef(testCase.text, fallback), testCase.expected) << testCase.name;
}
