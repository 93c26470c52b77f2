/*
 * Checks Unit defaults and copying, IsInScope's mapping from a scope word to the unit's role,
 * HasOption's exact text match, GetName and GetBaseTV. It also checks GetOptionsText, which lists
 * the card swaps of the unit's options under the OptionTVs and OptionPlusses switches. SwapOption
 * builds an option whose single add operation targets one named datacard, variant or weapon,
 * priced with tv and fmtv.
 */
#include "model/Unit.h"

#include "GameDataBuilders.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

// An option that adds the given target (kind "datacard" or "variant", or "weapon" for no swap).
Option SwapOption(const std::string& kind, const std::string& cardName, int tv, int fmtv = -99)
{
    // With fmtv left at -99, the option's GetTV reports tv; a case passes another fmtv only to
    // test a real alternative.
    Option option = MakeOption("", "", {MakeOperation("add", {MakeTarget(kind, {{"name", cardName}})})});
    option.tv = tv;
    option.fmtv = fmtv;
    return option;
}

} // namespace

TEST(UnitTest, DefaultsGiveAFreshIdAndNothingElse)
{
    Unit unit;
    Unit other;
    EXPECT_EQ(unit.id.size(), 38u);
    // Each Unit draws its own 38-character id at construction.
    EXPECT_NE(unit.id, other.id);
    EXPECT_TRUE(unit.datacardName.empty());
    EXPECT_TRUE(unit.number.empty());
    EXPECT_TRUE(unit.definedDatacardName.empty());
    EXPECT_TRUE(unit.customName.empty());
    EXPECT_TRUE(unit.section.empty());
    EXPECT_TRUE(unit.image.GetFileName().empty());
    EXPECT_FALSE(unit.veteran);
    EXPECT_EQ(unit.tv, 0);
    EXPECT_EQ(unit.fmtv, 0);
    EXPECT_FALSE(unit.leader);
    EXPECT_FALSE(unit.armycommander);
    EXPECT_TRUE(unit.skills.empty());
    EXPECT_TRUE(unit.datacard.cardName.empty());
    EXPECT_TRUE(unit.options.empty());
}

TEST(UnitTest, CopyKeepsTheIdAndChangesNothingOfTheOriginal)
{
    Unit original;
    original.customName = "Alpha";
    original.skills["att"] = 4;
    original.datacard.cardName = "Vanguard";
    original.datacard.stats["armor"] = "6";
    original.image.SetFileName("vanguard.png");
    original.options.push_back(SwapOption("datacard", "Vanguard Mk2", 5));

    Unit copy = original;
    // Copying keeps the id, unlike constructing a new Unit.
    EXPECT_EQ(copy.id, original.id);

    copy.customName = "Beta";
    copy.skills["att"] = 3;
    copy.skills["def"] = 2;
    copy.datacard.cardName = "Hunter";
    copy.datacard.stats["armor"] = "7";
    copy.image.SetFileName("hunter.png");
    // The options vector is copied out, edited and assigned back. The original's option must still
    // have empty text and its one operation.
    std::vector<Option> options = copy.options;
    options[0].text = "Other";
    options[0].operations.clear();
    copy.options = options;

    EXPECT_EQ(original.customName, "Alpha");
    EXPECT_EQ(original.skills, (std::map<std::string, int>{{"att", 4}}));
    EXPECT_EQ(original.datacard.cardName, "Vanguard");
    EXPECT_EQ(original.datacard.stats.at("armor"), "6");
    EXPECT_EQ(original.image.GetFileName(), "vanguard.png");
    EXPECT_TRUE(original.options[0].text.empty());
    EXPECT_EQ(original.options[0].operations.size(), 1u);
    // The chosen option's limits stay shared with the copy, as for every copy of an option.
    EXPECT_EQ(copy.options[0].groupLimits, original.options[0].groupLimits);
}

TEST(UnitTest, IsInScope)
{
    struct Case {
        const char* name;
        const char* scope;
        bool leader;
        bool armycommander;
        const char* section;
        bool expected;
    };
    // "group" is never in scope for a unit. "leader" and "armycommander" need the matching flag,
    // and "section" needs a non-empty section text. Any other word, including "Group" with a
    // capital and the empty text, puts every unit in scope.
    const Case cases[] = {
        {"group never", "group", true, true, "A", false},
        {"leader for a leader", "leader", true, false, "", true},
        {"leader for another unit", "leader", false, true, "A", false},
        {"army commander for the commander", "armycommander", false, true, "", true},
        {"army commander for another unit", "armycommander", true, false, "", false},
        {"section without a section", "section", true, true, "", false},
        {"section with a section", "section", false, false, "Strike", true},
        {"capital Group is a unit scope", "Group", false, false, "", true},
        {"empty scope", "", false, false, "", true},
        {"any other word", "unit", false, false, "", true},
    };
    for (const Case& testCase : cases) {
        Unit unit;
        unit.leader = testCase.leader;
        unit.armycommander = testCase.armycommander;
        unit.section = testCase.section;
        EXPECT_EQ(unit.IsInScope(testCase.scope), testCase.expected) << testCase.name;
    }
}

TEST(UnitTest, HasOptionMatchesTheExactText)
{
    Unit unit;
    Option option;
    option.text = "Extra Armor";
    unit.options.push_back(option);

    // The text must match exactly and with the same case. A unit with no options finds nothing,
    // even for the empty text.
    EXPECT_TRUE(unit.HasOption("Extra Armor"));
    EXPECT_FALSE(unit.HasOption("extra armor"));
    EXPECT_FALSE(unit.HasOption("Extra"));
    EXPECT_FALSE(Unit().HasOption(""));
}

TEST(UnitTest, GetNameShowsTheCustomNameBeforeTheCardName)
{
    struct Case {
        const char* customName;
        const char* cardName;
        const char* expected;
    };
    // With a custom name, the card name follows in parentheses even when it is empty, giving
    // "Alpha ()". Without a custom name, the card name stands alone whatever it says.
    const Case cases[] = {
        {"", "Vanguard Mk2", "Vanguard Mk2"},
        {"Alpha", "Vanguard Mk2", "Alpha (Vanguard Mk2)"},
        {"Alpha", "", "Alpha ()"},
        {"", "Error: card Ghost does not exist", "Error: card Ghost does not exist"},
    };
    for (const Case& testCase : cases) {
        Unit unit;
        unit.customName = testCase.customName;
        unit.datacard.cardName = testCase.cardName;
        EXPECT_EQ(unit.GetName(), testCase.expected);
    }
}

TEST(UnitTest, GetBaseTVPrefersAnyNonZeroAlternative)
{
    struct Case {
        int tv;
        int fmtv;
        int expected;
    };
    // As in GroupDef::GetTV, any non-zero fmtv wins, including -1; zero falls back to tv.
    const Case cases[] = {{30, 0, 30}, {30, 25, 25}, {30, -1, -1}, {0, 0, 0}};
    for (const Case& testCase : cases) {
        Unit unit;
        unit.tv = testCase.tv;
        unit.fmtv = testCase.fmtv;
        EXPECT_EQ(unit.GetBaseTV(), testCase.expected) << "tv " << testCase.tv << ", fmtv " << testCase.fmtv;
    }
}

TEST(UnitTest, GetOptionsTextShowsTheCardSwaps)
{
    // A switch missing from a map behaves like one set to false, as the off and plussesOnly cases
    // show.
    const std::map<std::string, bool> off;
    const std::map<std::string, bool> tvs = {{"OptionTVs", true}};
    const std::map<std::string, bool> tvsAndPlusses = {{"OptionTVs", true}, {"OptionPlusses", true}};
    const std::map<std::string, bool> plussesOnly = {{"OptionPlusses", true}};
    const std::map<std::string, bool> tvsSwitchedOff = {{"OptionTVs", false}, {"OptionPlusses", true}};

    struct Case {
        const char* name;
        std::vector<Option> options;
        std::map<std::string, bool> switches;
        const char* expected;
    };
    // Each swap gives "->" followed by the added card name, which is empty for a variant. With
    // OptionTVs on, a blank, the option's TV and " TV" follow. OptionPlusses puts "+" only before
    // positive values, so 5 shows as "+5" while 0 and -3 stay as they are. OptionPlusses alone
    // shows nothing. A weapon option adds no text, and swaps are joined without a separator.
    const Case cases[] = {
        {"no options", {}, tvsAndPlusses, ""},
        {"an option that swaps nothing", {SwapOption("weapon", "LAC", 5)}, tvsAndPlusses, ""},
        {"swap without TVs", {SwapOption("datacard", "Vanguard Mk2", 5)}, off, "->Vanguard Mk2"},
        {"swap with TVs and plusses",
         {SwapOption("datacard", "Vanguard Mk2", 5)},
         tvsAndPlusses,
         "->Vanguard Mk2 +5 TV"},
        {"swap with TVs only", {SwapOption("datacard", "Vanguard Mk2", 5)}, tvs, "->Vanguard Mk2 5 TV"},
        {"plusses alone show nothing",
         {SwapOption("datacard", "Vanguard Mk2", 5)},
         plussesOnly,
         "->Vanguard Mk2"},
        {"TVs switched off", {SwapOption("datacard", "Vanguard Mk2", 5)}, tvsSwitchedOff, "->Vanguard Mk2"},
        {"zero TV gets no plus",
         {SwapOption("datacard", "Vanguard Mk2", 0)},
         tvsAndPlusses,
         "->Vanguard Mk2 0 TV"},
        {"negative TV", {SwapOption("datacard", "Vanguard Mk2", -3)}, tvsAndPlusses, "->Vanguard Mk2 -3 TV"},
        {"alternative TV counts",
         {SwapOption("datacard", "Vanguard Mk2", 5, 0)},
         tvsAndPlusses,
         "->Vanguard Mk2 0 TV"},
        {"variant without TVs", {SwapOption("variant", "Mk2", 5)}, off, "->"},
        {"variant with TVs", {SwapOption("variant", "Mk2", 5)}, tvsAndPlusses, "-> +5 TV"},
        {"several swaps follow each other",
         {SwapOption("datacard", "Hunter", 5), SwapOption("weapon", "LAC", 2),
          SwapOption("variant", "Mk2", -1)},
         tvsAndPlusses,
         "->Hunter +5 TV-> -1 TV"},
    };
    for (const Case& testCase : cases) {
        Unit unit;
        unit.options = testCase.options;
        // In the alternative-TV case, tv 5 with fmtv 0 shows "0 TV", so the price shown is the
        // option's GetTV result and not its tv field.
        EXPECT_EQ(unit.GetOptionsText(testCase.switches), testCase.expected) << testCase.name;
    }
}
