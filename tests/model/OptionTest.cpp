/*
 * Checks OptionGroup and Option defaults and how copies of an Option share their two limit groups
 * while copying everything else. It also covers Option::GetTV's -99 rule and how AddsDatacard and
 * GetAddedDatacardName scan the operations for an added card. OptionWith builds options from short
 * verb, kind and name entries through the GameDataBuilders helpers. IsGuidText checks an
 * OptionGroup id against the braced upper-case GUID form.
 */
#include "model/Option.h"

#include "GameDataBuilders.h"

#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <vector>

namespace {

// Describes one operation for OptionWith; verb and kind go to MakeOperation and MakeTarget exactly
// as written, so case tests can use odd spellings.
struct TargetEntry {
    const char* verb;
    const char* kind;
    const char* name; // nullptr: the target has no "name" attribute
};

// An option with one operation per entry, each holding a single target.
Option OptionWith(const std::vector<TargetEntry>& entries)
{
    Option option;
    for (const TargetEntry& entry : entries) {
        Target target = MakeTarget(entry.kind);
        // Only a non-null name becomes an attribute, which lets a case test a datacard target that
        // has no name at all.
        if (entry.name != nullptr) {
            target.attributes["name"] = entry.name;
        }
        option.operations.push_back(MakeOperation(entry.verb, {target}));
    }
    return option;
}

bool IsGuidText(const std::string& text)
{
    // The pattern requires braces around five dash-separated groups of upper-case hex digits with
    // lengths 8, 4, 4, 4 and 12. It is static, so the regex is built only once across calls.
    static const std::regex guid("\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}");
    return std::regex_match(text, guid);
}

} // namespace

TEST(OptionGroupTest, StartsWithoutLimitsAndWithItsOwnId)
{
    OptionGroup first;
    OptionGroup second;
    EXPECT_FALSE(first.hasLimits);
    // Every max field starts at -1 while hasLimits stays false.
    EXPECT_EQ(first.maxCount, -1);
    EXPECT_EQ(first.maxVeteranCount, -1);
    EXPECT_EQ(first.maxPerUnit, -1);
    EXPECT_EQ(first.maxPerTV, -1);
    EXPECT_EQ(first.maxPerFullTV, -1);
    EXPECT_EQ(first.maxPerPL, -1);
    EXPECT_FALSE(first.veteran);
    EXPECT_TRUE(first.values.empty());
    EXPECT_TRUE(first.name.empty());
    EXPECT_TRUE(first.key.empty());
    EXPECT_TRUE(IsGuidText(first.id)) << first.id;
    // Two groups made one after the other must get different ids, so each constructor draws its
    // own.
    EXPECT_NE(first.id, second.id);
}

TEST(OptionTest, DefaultsAndTwoFreshOptionGroups)
{
    Option option;
    EXPECT_TRUE(option.text.empty());
    EXPECT_TRUE(option.scope.empty());
    EXPECT_TRUE(option.source.empty());
    EXPECT_TRUE(option.fileName.empty());
    EXPECT_EQ(option.tv, 0);
    // fmtv starts at -99, the value GetTV passes over, so a fresh option reports tv.
    EXPECT_EQ(option.fmtv, -99);
    EXPECT_EQ(option.takesUp, 1);
    EXPECT_FALSE(option.veteran);
    EXPECT_FALSE(option.applyLast);
    EXPECT_FALSE(option.mandatory);
    EXPECT_TRUE(option.conditions.empty());
    EXPECT_TRUE(option.operations.empty());
    ASSERT_NE(option.groupLimits, nullptr);
    ASSERT_NE(option.localLimits, nullptr);
    // A fresh option holds two separate limit objects, and neither is shared with another freshly
    // made option, as the id checks below show.
    EXPECT_NE(option.groupLimits, option.localLimits);
    EXPECT_FALSE(option.groupLimits->hasLimits);
    EXPECT_FALSE(option.localLimits->hasLimits);

    Option other;
    EXPECT_NE(option.groupLimits->id, other.groupLimits->id);
    EXPECT_NE(option.localLimits->id, other.localLimits->id);
}

TEST(OptionTest, CopiesShareTheOptionGroupsAndCopyEverythingElse)
{
    Option copy;
    std::string groupId;
    {
        Option original = OptionWith({{"add", "datacard", "Vanguard Mk2"}});
        original.text = "Swap";
        original.groupLimits->maxCount = 2;
        groupId = original.groupLimits->id;

        // Both copy assignment and the copy constructor share groupLimits and localLimits with the
        // source. Text and operations become independent, as the checks after the edits show.
        copy = original;
        Option second(original);
        EXPECT_EQ(second.groupLimits, original.groupLimits);
        EXPECT_EQ(second.localLimits, original.localLimits);

        copy.text = "Changed";
        copy.operations[0].targets[0].attributes["name"] = "Other";
        copy.operations.push_back(Operation());
        EXPECT_EQ(original.text, "Swap");
        ASSERT_EQ(original.operations.size(), 1u);
        EXPECT_EQ(original.operations[0].targets[0].attributes.at("name"), "Vanguard Mk2");

        // A change through one copy is seen by every option of the family.
        copy.localLimits->maxPerUnit = 1;
        EXPECT_EQ(original.localLimits->maxPerUnit, 1);
    }
    // The original is gone; the copy still holds the family's limits.
    ASSERT_NE(copy.groupLimits, nullptr);
    // The saved groupId is used for comparison because original no longer exists here; the shared
    // group alone keeps the id and maxCount readable.
    EXPECT_EQ(copy.groupLimits->id, groupId);
    EXPECT_EQ(copy.groupLimits->maxCount, 2);
}

TEST(OptionTest, GetTVPrefersTheAlternativeUnlessItIsMinus99)
{
    struct Case {
        const char* name;
        int tv;
        int fmtv;
        int expected;
    };
    // Only -99 means no alternative; 0 and negative values are real prices. So tv 15 with fmtv 0
    // gives 0, whereas GroupDef::GetTV and Unit::GetBaseTV fall back to tv on 0.
    const Case cases[] = {
        {"no alternative", 15, -99, 15},
        {"alternative of zero is real", 15, 0, 0},
        {"negative alternative", 15, -5, -5},
        {"higher alternative", 15, 20, 20},
        {"negative tv without alternative", -3, -99, -3},
    };
    for (const Case& testCase : cases) {
        Option option;
        option.tv = testCase.tv;
        option.fmtv = testCase.fmtv;
        EXPECT_EQ(option.GetTV(), testCase.expected) << testCase.name;
    }
}

TEST(OptionTest, AddsDatacardAndTheNameOfTheAddedCard)
{
    struct Case {
        const char* name;
        std::vector<TargetEntry> operations;
        bool addsDatacard;
        const char* addedName;
    };
    // AddsDatacard is true for an add whose target is a datacard or a variant, with verb and kind
    // compared case-sensitively. GetAddedDatacardName gives the name of the first added datacard,
    // so a variant or an unnamed card yields "". In "the first card counts" a variant comes first
    // yet the name is First. A require placed before the add is skipped.
    const Case cases[] = {
        {"no operations", {}, false, ""},
        {"adds a card", {{"add", "datacard", "Vanguard Mk2"}}, true, "Vanguard Mk2"},
        {"adds a variant, which has no name to give", {{"add", "variant", "Mk2"}}, true, ""},
        {"a card that is only required", {{"require", "datacard", "Vanguard"}}, false, ""},
        {"adds a weapon", {{"add", "weapon", "LAC"}}, false, ""},
        {"verbs are case-sensitive", {{"Add", "datacard", "Vanguard"}}, false, ""},
        {"kinds are case-sensitive", {{"add", "Datacard", "Vanguard"}}, false, ""},
        {"a card without a name", {{"add", "datacard", nullptr}}, true, ""},
        {"the first card counts",
         {{"add", "variant", "Mk2"}, {"add", "datacard", "First"}, {"add", "datacard", "Second"}},
         true,
         "First"},
        {"a required card before the added one",
         {{"require", "datacard", "Old"}, {"add", "datacard", "New"}},
         true,
         "New"},
    };
    for (const Case& testCase : cases) {
        const Option option = OptionWith(testCase.operations);
        EXPECT_EQ(option.AddsDatacard(), testCase.addsDatacard) << testCase.name;
        EXPECT_EQ(option.GetAddedDatacardName(), testCase.addedName) << testCase.name;
    }
}

TEST(OptionTest, FindsTheCardAmongSeveralTargetsOfOneOperation)
{
    // One operation carries two targets. The weapon is passed over, and the datacard later in the
    // same target list still counts.
    const Option option = MakeOption("", "",
                                     {MakeOperation("add", {MakeTarget("weapon", {{"name", "LAC"}}),
                                                            MakeTarget("datacard", {{"name", "Hunter"}})})});

    EXPECT_TRUE(option.AddsDatacard());
    EXPECT_EQ(option.GetAddedDatacardName(), "Hunter");
}
