/*
 * Checks the free helpers in VHHelpers: GUID creation and its replaceable generator, MakeHashId
 * and HashCombineRange, TagsMatch and StringToCombatGroupType. It also covers ListFiles against a
 * temporary folder, SplitString, SplitRectHalves, ShellOpen and the TAutoHourglass busy indicator.
 * The ShellOpen and TAutoHourglass tests construct a RecordingPlatform before calling and then
 * read its opened, started and busy counters.
 */
#include "model/VHHelpers.h"

#include "RecordingPlatform.h"
#include "TempFolder.h"
#include "VHRectPrinting.h"
#include "model/TAutoHourglass.h"

#include <climits>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <set>

namespace fs = std::filesystem;

TEST(NewGUIDString, GivesTheBracedUpperCaseVersion4Form)
{
    // In the version 4 form, the third group starts with 4 and the fourth with 8, 9, A or B. All
    // digits are upper case and sit inside braces.
    const std::regex form("\\{[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}\\}");
    std::set<std::string> seen;
    for (int call = 0; call < 100; ++call) {
        const std::string id = NewGUIDString();
        ASSERT_EQ(id.size(), 38u);
        EXPECT_TRUE(std::regex_match(id, form)) << id;
        seen.insert(id);
    }
    // A hundred calls must give a hundred different ids.
    EXPECT_EQ(seen.size(), 100u);
}

TEST(NewGUIDString, UsesAnInstalledGeneratorUntilItIsRemoved)
{
    int calls = 0;
    // The installed generator answers every NewGUIDString call until it is reset with nullptr.
    // After the reset, the counter stops at 2 and the next id differs from the pattern. Without
    // the reset, later calls would keep getting the counter ids.
    SetGUIDGenerator(
        [&calls] { return "{00000000-0000-0000-0000-00000000000" + std::to_string(++calls) + "}"; });
    EXPECT_EQ(NewGUIDString(), "{00000000-0000-0000-0000-000000000001}");
    EXPECT_EQ(NewGUIDString(), "{00000000-0000-0000-0000-000000000002}");
    SetGUIDGenerator(nullptr);
    EXPECT_NE(NewGUIDString(), "{00000000-0000-0000-0000-000000000003}");
    EXPECT_EQ(calls, 2);
}

TEST(MakeHashId, HashesTheUtf16CodeUnits)
{
    struct Case {
        const char* name;
        std::string text;
        std::string expected;
    };
    // The hash runs over UTF-16 code units. A two-byte UTF-8 letter therefore counts as one unit,
    // a character beyond the basic plane as a surrogate pair, and an invalid byte as the
    // replacement character. The empty text gives "0".
    const Case cases[] = {
        {"empty text", "", "0"},
        {"one letter", "a", "o4a"},
        {"three letters", "abc", "h75"},
        {"a name with a blank", "Core Group", "10bf"},
        {"two low hash bytes give a short id", "Ironclash", "oj"},
        {"latin-1 letter is one code unit", "\xC3\xA9", "o82"},
        {"non-ascii inside a name", "J\xC3\xA4ger", "jgw"},
        {"beyond the basic plane hashes the surrogate pair", "\xF0\x9F\x98\x80", "10e8"},
        {"an invalid byte hashes as the replacement character", "\xFF", "o1i"},
    };
    for (const Case& testCase : cases)
        EXPECT_EQ(MakeHashId(testCase.text), testCase.expected) << testCase.name;
}

TEST(MakeHashId, HashCombineRangeFollowsTheWorkedExample)
{
    const std::u16string abc = u"abc";
    // Each longer prefix folds one more code unit into the running value; an empty range gives 0.
    EXPECT_EQ(HashCombineRange(abc.data(), abc.data() + 1), 0x9E377A1Au);
    EXPECT_EQ(HashCombineRange(abc.data(), abc.data() + 2), 0xCD94A53Bu);
    EXPECT_EQ(HashCombineRange(abc.data(), abc.data() + 3), 0xFB515711u);
    EXPECT_EQ(HashCombineRange(abc.data(), abc.data()), 0u);
}

TEST(MakeHashId, IsShortLowerCaseAndWithoutLeadingZeros)
{
    // Every id is the single "0" or one to four digits and lower-case letters that do not start
    // with 0.
    const std::regex form("0|[1-9a-z][0-9a-z]{0,3}");
    for (int number = 0; number < 2000; ++number) {
        const std::string id = MakeHashId("Group " + std::to_string(number));
        EXPECT_TRUE(std::regex_match(id, form)) << id;
    }
}

TEST(TagsMatch, EveryRequiredValueMustStandUnderItsKey)
{
    using Context = std::multimap<std::string, std::string>;
    using Requirement = std::map<std::string, std::string>;
    struct Case {
        const char* name;
        Context context;
        Requirement requirement;
        bool expected;
    };
    // Every non-empty value in the requirement must appear under its key in the context, and every
    // context value under that key must equal it. Empty required values are skipped. A key missing
    // from the context fails whether it sorts before or after the context's keys, and values
    // compare case-sensitively.
    const Case cases[] = {
        {"empty requirement", {{"tag", "X"}}, {}, true},
        {"empty requirement, empty context", {}, {}, true},
        {"empty values are ignored", {}, {{"army", ""}, {"tag", ""}}, true},
        {"key and value present", {{"army", "NORTH"}, {"tag", "X"}}, {{"tag", "X"}}, true},
        {"several keys all met", {{"army", "NORTH"}, {"tag", "X"}}, {{"army", "NORTH"}, {"tag", "X"}}, true},
        {"value differs", {{"tag", "Y"}}, {{"tag", "X"}}, false},
        {"values compare case-sensitively", {{"tag", "x"}}, {{"tag", "X"}}, false},
        {"every value under the key must equal", {{"tag", "X"}, {"tag", "Y"}}, {{"tag", "X"}}, false},
        {"repeated equal values", {{"tag", "X"}, {"tag", "X"}}, {{"tag", "X"}}, true},
        {"absent key sorting after the context fails", {{"code", "A"}}, {{"tag", "X"}}, false},
        {"absent key sorting before a context key fails too", {{"zone", "A"}}, {{"tag", "X"}}, false},
        {"empty context fails a real requirement", {}, {{"tag", "X"}}, false},
        {"one unmet entry among met ones",
         {{"army", "NORTH"}},
         {{"army", "NORTH"}, {"basegroup", "Strike"}},
         false},
    };
    for (const Case& testCase : cases)
        EXPECT_EQ(TagsMatch(testCase.context, testCase.requirement), testCase.expected) << testCase.name;
}

TEST(StringToCombatGroupType, MapsTheExactTypeTexts)
{
    struct Case {
        std::string text;
        int expected;
    };
    // Only the five exact texts map to 0 to 4. The empty text gives 6, and any other text,
    // including ones with extra blanks or other case, gives 7.
    const Case cases[] = {
        {"Core", 0}, {"Auxiliary", 1}, {"Specialist", 2}, {"Elite", 3}, {"Veteran", 4},
        {"", 6},     {"core", 7},      {" Core", 7},      {"Core ", 7}, {"Army Command", 7},
    };
    for (const Case& testCase : cases)
        EXPECT_EQ(StringToCombatGroupType(testCase.text), testCase.expected) << '"' << testCase.text << '"';
}

class ListFilesTest : public ::testing::Test {
protected:
    // Touch gives each file a small XML body, so every name exists as a regular file with content.
    void Touch(const std::string& name) { TempFolder::Write(temp / name, "<x/>"); }
    // The trailing separator matters because ListFiles joins its folder text straight to the name
    // pattern, as the prefix test below shows.
    std::string Folder() const { return folder.string() + "/"; }

    TempFolder temp;
    // folder refers to temp.path. Since temp is declared first, it is built before the reference
    // binds and lives as long as the fixture.
    const fs::path& folder = temp.path;
};

TEST_F(ListFilesTest, ListsMatchingNamesInByteOrder)
{
    for (const char* name : {"zulu.xml", "Alpha.xml", "beta.xml", "\xC3\x84rger.xml", ".hidden.xml",
                             "notes.txt", "archive.xml.bak", "data.XML"})
        Touch(name);
    // A directory whose name matches is listed as well, so the filter goes by name only.
    fs::create_directory(folder / "variants.xml");
    // Names are sorted by bytes: the dot and capitals come before lower case, and the name
    // starting with a multi-byte letter comes last. The extension match ignores case, as data.XML
    // shows, but it must be the final extension, so notes.txt and archive.xml.bak are left out.
    const std::vector<std::string> expected = {".hidden.xml",  "Alpha.xml", "beta.xml",        "data.XML",
                                               "variants.xml", "zulu.xml",  "\xC3\x84rger.xml"};
    EXPECT_EQ(ListFiles(Folder(), "xml"), expected);
}

TEST_F(ListFilesTest, MissingFolderGivesAnEmptyList)
{
    EXPECT_TRUE(ListFiles(Folder() + "missing/", "xml").empty());
    // An existing but empty folder also gives an empty list.
    EXPECT_TRUE(ListFiles(Folder(), "xml").empty());
}

TEST_F(ListFilesTest, LinkToAFolderCountsAsTheFolder)
{
    fs::create_directory(folder / "real");
    std::ofstream(folder / "real" / "card.xml") << "<x/>";
    fs::create_directory_symlink(folder / "real", folder / "link");
    // Only the file name comes back, as it does for a real folder.
    EXPECT_EQ(ListFiles(Folder() + "link/", "xml"), std::vector<std::string>{"card.xml"});
}

TEST_F(ListFilesTest, FolderWithoutSeparatorIsAPrefixOfTheNames)
{
    // The folder text is the start of the search pattern, as callers have always passed it.
    Touch("cards-a.xml");
    Touch("cards-b.xml");
    Touch("other.xml");
    const std::vector<std::string> expected = {"cards-a.xml", "cards-b.xml"};
    // Without the separator, "cards" acts as a prefix of the names, so other.xml is left out.
    EXPECT_EQ(ListFiles(Folder() + "cards", "xml"), expected);
}

TEST(SplitString, CutsAtEveryDelimiter)
{
    struct Case {
        const char* name;
        std::string text;
        std::string delimiter;
        std::vector<std::string> expected;
    };
    // Each delimiter starts a new piece, but a single trailing delimiter adds no empty piece. So
    // "a,," gives a and one empty piece, "," alone gives one empty piece, and the empty text gives
    // none. An empty delimiter leaves the text whole.
    const Case cases[] = {
        {"two words", "a b", " ", {"a", "b"}},
        {"one word", "a", " ", {"a"}},
        {"empty text", "", " ", {}},
        {"empty piece between delimiters", "a,,b", ",", {"a", "", "b"}},
        {"leading delimiter", ",a", ",", {"", "a"}},
        {"trailing delimiter adds nothing", "a,", ",", {"a"}},
        {"two trailing delimiters add one empty piece", "a,,", ",", {"a", ""}},
        {"delimiter only", ",", ",", {""}},
        {"empty delimiter", "a b", "", {"a b"}},
        {"longer delimiter", "x::y::z", "::", {"x", "y", "z"}},
        {"case-sensitive delimiter", "aXbxc", "x", {"aXb", "c"}},
    };
    for (const Case& testCase : cases)
        EXPECT_EQ(SplitString(testCase.text, testCase.delimiter), testCase.expected) << testCase.name;
}

TEST(SplitRectHalves, SplitsTheHeightWithTheLowerHalfOneBelow)
{
    struct Case {
        const char* name;
        VHRect cell;
        VHRect upper;
        VHRect lower;
    };
    // The upper half ends at top plus half the height, rounded away from zero. A height of 21
    // gives 11, and the upside-down height of -5 gives -3, so 10 becomes 7. The lower half starts
    // one below that end, stops at INT_MAX rather than wrapping, and keeps the cell's bottom. The
    // whole range gives upper bottom 0 and lower top 1 with no overflow.
    const Case cases[] = {
        {"odd height", {0, 0, 50, 21}, {0, 0, 50, 11}, {0, 12, 50, 21}},
        {"even height", {5, 10, 40, 30}, {5, 10, 40, 20}, {5, 21, 40, 30}},
        {"no height", {0, 10, 8, 10}, {0, 10, 8, 10}, {0, 11, 8, 10}},
        {"upside down halves toward zero", {0, 10, 8, 5}, {0, 10, 8, 7}, {0, 8, 8, 5}},
        {"at the end of the range the lower half does not wrap",
         {0, INT_MAX, 8, INT_MAX},
         {0, INT_MAX, 8, INT_MAX},
         {0, INT_MAX, 8, INT_MAX}},
        {"the whole range", {0, INT_MIN, 8, INT_MAX}, {0, INT_MIN, 8, 0}, {0, 1, 8, INT_MAX}},
    };
    for (const Case& testCase : cases) {
        VHRect upper;
        VHRect lower;
        SplitRectHalves(testCase.cell, upper, lower);
        EXPECT_EQ(upper, testCase.upper) << testCase.name;
        EXPECT_EQ(lower, testCase.lower) << testCase.name;
    }
}

TEST(ShellOpen, OpensWithTheDefaultApplication)
{
    RecordingPlatform platform;
    // The quoted path passes through unchanged. With empty parameters, ShellOpen opens the target
    // with the default application and starts no program.
    EXPECT_TRUE(ShellOpen("\"/tmp/roster export.html\"", ""));
    ASSERT_EQ(platform.opened.size(), 1u);
    EXPECT_EQ(platform.opened[0], "\"/tmp/roster export.html\"");
    EXPECT_TRUE(platform.started.empty());

    platform.openResult = false;
    // The result is the platform's open result.
    EXPECT_FALSE(ShellOpen("/tmp/missing.html", ""));
}

TEST(ShellOpen, StartsAProgramWithTheParametersAsOneArgument)
{
    RecordingPlatform platform;
    // The whole parameter text, blanks and semicolon included, arrives as one argument and is not
    // split.
    EXPECT_TRUE(ShellOpen("/usr/bin/browser", "file:///tmp/a b.html; rm -rf ~"));
    ASSERT_EQ(platform.started.size(), 1u);
    EXPECT_EQ(platform.started[0].program, "/usr/bin/browser");
    EXPECT_EQ(platform.started[0].arguments, std::vector<std::string>{"file:///tmp/a b.html; rm -rf ~"});
    EXPECT_TRUE(platform.opened.empty());

    platform.startResult = false;
    // The result is the platform's start result.
    EXPECT_FALSE(ShellOpen("/usr/bin/browser", "x"));
}

TEST(TAutoHourglass, ShowsTheBusyIndicatorForItsScopeAndNests)
{
    RecordingPlatform platform;
    {
        TAutoHourglass outer;
        // Each live TAutoHourglass raises busyDepth by one, and leaving its scope lowers it again.
        // Nesting therefore counts up to 2 and back to 0, while busyCount records both starts.
        EXPECT_EQ(platform.busyDepth, 1);
        {
            TAutoHourglass inner;
            EXPECT_EQ(platform.busyDepth, 2);
        }
        EXPECT_EQ(platform.busyDepth, 1);
    }
    EXPECT_EQ(platform.busyDepth, 0);
    EXPECT_EQ(platform.busyCount, 2);
}

TEST(TAutoHourglass, EndsWhenAnExceptionLeavesTheScope)
{
    RecordingPlatform platform;
    try {
        TAutoHourglass busy;
        throw std::runtime_error("load failed");
    } catch (const std::runtime_error&) {
    }
    // Stack unwinding runs the destructor, so the indicator ends even when the scope is left by a
    // throw.
    EXPECT_EQ(platform.busyDepth, 0);
}
