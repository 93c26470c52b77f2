/*
 * Checks the handler's forum and plain-text exports of the in-memory roster and the two static
 * helpers they rely on: the acronym hover tag and the option list. Each format code is compared
 * byte for byte with a golden file from the fixtures, and codes without a format must give the
 * empty text. Further tests check line endings, the header without tags or description, the footer
 * wording with alternative threat values, a null roster, and that quotes and brackets in names
 * never break an acronym tag.
 */
#include "ExportTestRoster.h"
#include "TestPaths.h"
#include "files/VHFileHandler.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace {

// A missing fixture reads as the empty string, not an error.
std::string ReadGolden(const std::string& name)
{
    std::ifstream file(FixturesDir() + "/forum/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

struct FormatCase {
    const char* name;
    ForumFormat format;
    // Empty stands for no fixture at all.
    const char* golden; // empty: the flavour gives the empty text
};

class ForumTextFormats : public testing::TestWithParam<FormatCase> {};

TEST_P(ForumTextFormats, MatchesGolden)
{
    const FormatCase& testCase = GetParam();
    ExportTestWorld world;
    VHFileHandler handler("");
    VHExportEnvironment environment;
    environment.caption = "Vornhald 1.0";
    // The caption here is the one the golden files were made with.
    handler.SetExportEnvironment(environment);

    const std::string text = handler.ExportForumText(&world.roster, testCase.format);

    const std::string golden = std::string(testCase.golden).empty() ? "" : ReadGolden(testCase.golden);
    // An empty output would match a missing fixture, so a named fixture must be found and
    // non-empty.
    if (!std::string(testCase.golden).empty()) {
        ASSERT_FALSE(golden.empty()) << "missing golden file " << testCase.golden;
    }
    EXPECT_EQ(text, golden);
}

INSTANTIATE_TEST_SUITE_P(
    EveryFormatCode, ForumTextFormats,
    testing::Values(FormatCase{"PlainText", ForumFormat::PlainText, "plain.txt"},
                    FormatCase{"ForumCompact", ForumFormat::ForumCompact, "forum-compact.txt"},
                    FormatCase{"ForumFull", ForumFormat::ForumFull, "forum-full.txt"},
                    FormatCase{"LinkAsBBCode", ForumFormat::LinkBBCode, "link-bbcode.txt"},
                    FormatCase{"GenericPhpBB", ForumFormat::GenericPhpBB, "phpbb.txt"},
                    FormatCase{"LinkAsUrl", ForumFormat::LinkUrl, "link-url.txt"},
                    FormatCase{"CodeFiveIsEmpty", static_cast<ForumFormat>(5), ""},
                    FormatCase{"CodeSixIsEmpty", static_cast<ForumFormat>(6), ""},
                    FormatCase{"UnknownCodeIsEmpty", static_cast<ForumFormat>(42), ""}),
    [](const testing::TestParamInfo<FormatCase>& info) { return info.param.name; });

TEST(ForumTextTest, EveryLineEndsWithCarriageReturnAndLineFeed)
{
    ExportTestWorld world;
    VHFileHandler handler("");
    // Only the four text formats are checked; the two link formats are left out of this loop.
    for (ForumFormat format : {ForumFormat::PlainText, ForumFormat::ForumCompact, ForumFormat::ForumFull,
                               ForumFormat::GenericPhpBB}) {
        const int code = static_cast<int>(format);
        const std::string text = handler.ExportForumText(&world.roster, format);
        // Each '\n' must be preceded by '\r'; position > 0 keeps a text that starts with '\n' from
        // being read before its start.
        for (std::size_t position = text.find('\n'); position != std::string::npos;
             position = text.find('\n', position + 1))
            EXPECT_TRUE(position > 0 && text[position - 1] == '\r') << "code " << code << " at " << position;
    }
}

struct AcronymCase {
    const char* name;
    const char* text;
    const char* title;
    bool enabled;
    const char* expected;
};

class AcronymTexts : public testing::TestWithParam<AcronymCase> {};

TEST_P(AcronymTexts, WrapsTheText)
{
    const AcronymCase& testCase = GetParam();
    EXPECT_EQ(VHFileHandler::AcronymText(testCase.text, testCase.title, testCase.enabled), testCase.expected);
}

// Only the title is changed: double quotes become single quotes and square brackets become round
// ones, while the wrapped text stays as written.
INSTANTIATE_TEST_SUITE_P(
    Cases, AcronymTexts,
    testing::Values(AcronymCase{"Enabled", "LR", "Long Rifle", true, "[acronym=\"Long Rifle\"]LR[/acronym]"},
                    AcronymCase{"DisabledGivesTheTextAlone", "LR", "Long Rifle", false, "LR"},
                    AcronymCase{"QuoteInTitleBecomesSingleQuote", "X", "the \"best\"", true,
                                "[acronym=\"the 'best'\"]X[/acronym]"},
                    AcronymCase{"BracketsInTitleBecomeRound", "X", "[b]bold[/b]", true,
                                "[acronym=\"(b)bold(/b)\"]X[/acronym]"},
                    AcronymCase{"TextStaysAsWritten", "[Red] \"One\"", "t", true,
                                "[acronym=\"t\"][Red] \"One\"[/acronym]"}),
    [](const testing::TestParamInfo<AcronymCase>& info) { return info.param.name; });

struct OptionListCase {
    const char* name;
    std::map<std::string, bool> settings;
    bool skipSwaps;
    const char* expected;
};

class OptionLists : public testing::TestWithParam<OptionListCase> {};

TEST_P(OptionLists, FormatsTheOptions)
{
    const OptionListCase& testCase = GetParam();
    // The swap comes first, so skipSwaps decides whether "Lancer Kit" leads the list.
    const std::vector<Option> options = {
        ExportTestWorld::MakeSwap("Lancer Kit", "Lancer", 5), ExportTestWorld::MakeOption("Rocket Pack", 10),
        ExportTestWorld::MakeOption("Camo", 0), ExportTestWorld::MakeOption("Worn Gear", -3)};
    EXPECT_EQ(VHFileHandler::OptionListText(&options, testCase.skipSwaps, testCase.settings),
              testCase.expected);
}

// OptionTVs adds each TV and OptionPlusses adds "+" to positive ones only, so 0 and -3 read the
// same either way. The long form puts "[list]" and each "[*]" item on its own line and closes
// "[/list]" right after the last item. Short joins the items with ", ".
INSTANTIATE_TEST_SUITE_P(
    Cases, OptionLists,
    testing::Values(
        OptionListCase{"ListWithSignedTVs",
                       {{"OptionTVs", true}, {"OptionPlusses", true}},
                       true,
                       "[list]\r\n[*]Rocket Pack +10 TV\r\n[*]Camo 0 TV\r\n[*]Worn Gear -3 TV[/list]"},
        OptionListCase{"ListWithoutPlusses",
                       {{"OptionTVs", true}},
                       true,
                       "[list]\r\n[*]Rocket Pack 10 TV\r\n[*]Camo 0 TV\r\n[*]Worn Gear -3 TV[/list]"},
        OptionListCase{"ShortIsCommaSeparated",
                       {{"OptionTVs", true}, {"OptionPlusses", true}, {"Short", true}},
                       true,
                       "Rocket Pack +10 TV, Camo 0 TV, Worn Gear -3 TV"},
        OptionListCase{"NamesOnlyKeepsSwapsWhenAsked",
                       {{"Short", true}},
                       false,
                       "Lancer Kit, Rocket Pack, Camo, Worn Gear"}),
    [](const testing::TestParamInfo<OptionListCase>& info) { return info.param.name; });

TEST(ForumTextTest, OptionListOfNothing)
{
    const std::vector<Option> swapsOnly = {ExportTestWorld::MakeSwap("Lancer Kit", "Lancer", 5)};
    // A null list and a list holding only skipped swaps both give the empty text, with no list
    // markup.
    EXPECT_EQ(VHFileHandler::OptionListText(nullptr, true, {}), "");
    EXPECT_EQ(VHFileHandler::OptionListText(&swapsOnly, true, {}), "");
}

TEST(ForumTextTest, NewRosterWithoutTagsOrDescription)
{
    ExportTestWorld world;
    world.roster.name = "New Roster";
    world.roster.tags.clear();
    // The roster's description is set to the default text, which the export leaves out.
    world.roster.description = "Write roster description here";
    VHFileHandler handler("");

    const std::string bbcode = handler.ExportForumText(&world.roster, ForumFormat::GenericPhpBB);
    // rfind with position 0 only matches at the start, so this checks the header's prefix. Without
    // tags, the header starts with the code and guide name.
    EXPECT_EQ(bbcode.rfind("[size=3] AC, Concord Field Guide . 27 TV, PL 2", 0), 0u) << bbcode;
    EXPECT_EQ(bbcode.find("Write roster description here"), std::string::npos);

    const std::string plain = handler.ExportForumText(&world.roster, ForumFormat::PlainText);
    EXPECT_EQ(plain.rfind("AC (Concord Field Guide),27, TV, PL 2", 0), 0u) << plain;
    EXPECT_EQ(plain.find("Write roster description here"), std::string::npos);
}

TEST(ForumTextTest, FooterNamesTheAlternativeThreatValues)
{
    ExportTestWorld world;
    VHFileHandler handler("");
    VHExportEnvironment environment;
    environment.caption = "Vornhald";
    // With useKB5 set, the footer ends by naming the alternative threat values.
    environment.useKB5 = true;
    handler.SetExportEnvironment(environment);

    const std::string plain = handler.ExportForumText(&world.roster, ForumFormat::PlainText);
    EXPECT_TRUE(plain.ends_with("\r\nCreated with Vornhald - Kitbag 5 Threat Values")) << plain;
    const std::string forum = handler.ExportForumText(&world.roster, ForumFormat::ForumFull);
    EXPECT_TRUE(forum.ends_with("[i][size=1]Created with Vornhald - Kitbag 5 Threat Values[/size][/i]"));
}

TEST(ForumTextTest, NoRosterGivesTheEmptyText)
{
    VHFileHandler handler("");
    for (ForumFormat format : {ForumFormat::PlainText, ForumFormat::ForumCompact, ForumFormat::ForumFull,
                               ForumFormat::LinkBBCode, ForumFormat::GenericPhpBB, ForumFormat::LinkUrl})
        EXPECT_EQ(handler.ExportForumText(nullptr, format), "") << static_cast<int>(format);
}

// Names and traits from the data or the user may hold quotes and brackets: every hover title must stay
// inside its tag, so each "[acronym=" opens exactly one tag that its own "[/acronym]" closes.
TEST(ForumTextTest, HostileNamesCannotBreakTheAcronymTags)
{
    ExportTestWorld world;
    Unit& captain = world.roster.combatGroups[0].units[0];
    captain.datacard.perks.push_back(MakePerk("Q", "Says \"hi\" [b]loud[/b]", "Q", Perk::kPerk));
    // weapons[1] is the captain's rifle mount; the physical mount is weapons[0].
    captain.datacard.weapons[1].MutableWeapon().name = "Rifle \"X\" [1]";
    world.roster.fieldGuide.name = "Guide [\"of\"] War";
    VHFileHandler handler("");

    const std::string text = handler.ExportForumText(&world.roster, ForumFormat::ForumFull);

    std::size_t tags = 0;
    for (std::size_t open = text.find("[acronym=\""); open != std::string::npos;
         open = text.find("[acronym=\"", open + 1)) {
        ++tags;
        // The title starts after the 10 characters of [acronym=" and runs up to the first "] after
        // it.
        const std::size_t titleEnd = text.find("\"]", open + 10);
        ASSERT_NE(titleEnd, std::string::npos);
        const std::string title = text.substr(open + 10, titleEnd - open - 10);
        // Any quote or bracket left in a title would end the tag early or open a new one.
        EXPECT_EQ(title.find_first_of("\"[]"), std::string::npos) << title;
    }
    EXPECT_GT(tags, 0u);
    // The perk's quotes and brackets come out as single quotes and round brackets, as AcronymText
    // does.
    EXPECT_NE(text.find("Says 'hi' (b)loud(/b)"), std::string::npos);
    EXPECT_NE(text.find("Rifle 'X' (1)"), std::string::npos);
}

} // namespace
