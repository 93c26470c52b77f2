/*
 * Checks GroupDef's defaults, its flag reset, GetTV's alternative-TV rule and the mapping from the
 * type text to TdCombatGroupTypes. It also checks which fields decide equality and how copying
 * treats the reader pointer. Each test builds fresh GroupDef values, so no state passes between
 * tests. The MemoryCatalog in the copy test serves only as an address to compare.
 */
#include "model/GroupDef.h"

#include "MemoryCatalog.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

TEST(GroupDefTest, Defaults)
{
    GroupDef groupDef;
    // A default GroupDef starts with these five flags. Because the whole map is compared, this
    // also proves that no other flag, such as useVeteranSlot, is present.
    const std::map<std::string, bool> defaultFlags = {
        {"alwaysVeteran", false},  {"canBeArmycommander", true},   {"canBeVeteran", true},
        {"countAsVeteran", false}, {"countForRequirements", true},
    };
    EXPECT_EQ(groupDef.flags, defaultFlags);
    EXPECT_TRUE(groupDef.options.empty());
    EXPECT_TRUE(groupDef.units.empty());
    EXPECT_TRUE(groupDef.name.empty());
    EXPECT_TRUE(groupDef.group.empty());
    EXPECT_TRUE(groupDef.type.empty());
    EXPECT_TRUE(groupDef.fieldGuideCode.empty());
    EXPECT_TRUE(groupDef.army.empty());
    EXPECT_EQ(groupDef.tv, 0);
    EXPECT_EQ(groupDef.fmtv, 0);
    EXPECT_EQ(groupDef.min_size_before_another, 0);
    // cgsPerVeteranSlot is the one numeric field that starts at 1 rather than 0.
    EXPECT_EQ(groupDef.cgsPerVeteranSlot, 1);
    EXPECT_EQ(groupDef.additionalVeteranSlotCost, 0);
    EXPECT_EQ(groupDef.reader, nullptr);
    // An empty type text maps to cgtAll, not cgtOther, as the type table below also checks.
    EXPECT_EQ(groupDef.GetType(), cgtAll);
}

TEST(GroupDefTest, SetDefaultFlagsOverwritesTheFiveAndKeepsOthers)
{
    GroupDef groupDef;
    groupDef.flags[GroupDef::AlwaysVeteranFlag] = true;
    groupDef.flags[GroupDef::CanBeVeteranFlag] = false;
    groupDef.flags[GroupDef::UseVeteranSlotFlag] = false;
    groupDef.flags["custom"] = true;
    groupDef.flags.erase(GroupDef::CountForRequirementsFlag);

    // SetDefaultFlags puts the five default flags back to their defaults, and restores the one
    // erased above. Flags outside those five, here useVeteranSlot and custom, keep what was set,
    // so the size is the five defaults plus those two.
    groupDef.SetDefaultFlags();

    EXPECT_FALSE(groupDef.flags.at("alwaysVeteran"));
    EXPECT_TRUE(groupDef.flags.at("canBeVeteran"));
    EXPECT_TRUE(groupDef.flags.at("countForRequirements"));
    EXPECT_FALSE(groupDef.flags.at("useVeteranSlot"));
    EXPECT_TRUE(groupDef.flags.at("custom"));
    EXPECT_EQ(groupDef.flags.size(), 7u);
}

TEST(GroupDefTest, GetTVPrefersAnyNonZeroAlternative)
{
    struct Case {
        int tv;
        int fmtv;
        int expected;
    };
    // GetTV returns fmtv whenever it is non-zero, negatives included. So {10, -5} gives -5, {10,
    // 0} falls back to tv 10, and {10, 12} gives 12. Zero here means no alternative, unlike
    // Option::GetTV.
    const Case cases[] = {{10, -5, -5}, {10, 0, 10}, {10, 12, 12}};
    for (const Case& testCase : cases) {
        GroupDef groupDef;
        groupDef.tv = testCase.tv;
        groupDef.fmtv = testCase.fmtv;
        EXPECT_EQ(groupDef.GetTV(), testCase.expected) << "tv " << testCase.tv << ", fmtv " << testCase.fmtv;
    }
}

TEST(GroupDefTest, GetTypeMapsTheTypeText)
{
    struct Case {
        const char* type;
        TdCombatGroupTypes expected;
    };
    // Matching is exact and case-sensitive. "core" is an unknown text and gives cgtOther, while
    // the empty text gives cgtAll.
    const Case cases[] = {{"Core", cgtCore},   {"Auxiliary", cgtAuxiliary}, {"Specialist", cgtSpecialist},
                          {"Elite", cgtElite}, {"Veteran", cgtVeteran},     {"core", cgtOther},
                          {"", cgtAll}};
    for (const Case& testCase : cases) {
        GroupDef groupDef;
        groupDef.type = testCase.type;
        EXPECT_EQ(groupDef.GetType(), testCase.expected) << "type \"" << testCase.type << "\"";
    }
}

TEST(GroupDefTest, EqualityComparesTheFiveNamingTextsOnly)
{
    GroupDef base;
    base.name = "Strike";
    base.group = "Line";
    base.type = "Core";
    base.army = "F1";
    base.fieldGuideCode = "FG";

    struct Case {
        const char* name;
        void (*change)(GroupDef&);
        bool equal;
    };
    // Only name, group, type, army and fieldGuideCode decide equality. tv, flags and units may
    // differ and the definitions still compare equal. "strike" against "Strike" shows the name
    // compare is case-sensitive.
    const Case cases[] = {
        {"unchanged", [](GroupDef&) {}, true},
        {"tv differs", [](GroupDef& d) { d.tv = 99; }, true},
        {"flags differ", [](GroupDef& d) { d.flags["alwaysVeteran"] = true; }, true},
        {"units differ", [](GroupDef& d) { d.units.emplace_back(); }, true},
        {"name differs", [](GroupDef& d) { d.name = "strike"; }, false},
        {"group differs", [](GroupDef& d) { d.group = "Support"; }, false},
        {"type differs", [](GroupDef& d) { d.type = "Elite"; }, false},
        {"army differs", [](GroupDef& d) { d.army = "F2"; }, false},
        {"field guide differs", [](GroupDef& d) { d.fieldGuideCode = "FG2"; }, false},
    };
    for (const Case& testCase : cases) {
        // Each case starts from a fresh copy of base, so one case's change never leaks into the
        // next.
        GroupDef other = base;
        testCase.change(other);
        EXPECT_EQ(base == other, testCase.equal) << testCase.name;
    }
}

TEST(GroupDefTest, CopiesDeeplyButSharesTheReader)
{
    MemoryCatalog catalog;
    GroupDef original;
    original.name = "Strike";
    original.reader = &catalog;
    Unit unit;
    unit.datacard.cardName = "Vanguard";
    original.units.push_back(unit);
    Option option;
    option.text = "Extra";
    original.options.push_back(option);

    // The copy gets its own name, units, options and flags. reader is a plain pointer copied as it
    // is, so both definitions point at the same catalog.
    GroupDef copy = original;
    EXPECT_EQ(copy.reader, original.reader);
    copy.name = "Other";
    copy.units[0].datacard.cardName = "Hunter";
    copy.units.emplace_back();
    copy.options[0].text = "Changed";
    copy.flags["custom"] = true;

    EXPECT_EQ(original.name, "Strike");
    // ASSERT_EQ stops the test before indexing if adding a unit to the copy had grown the
    // original's list.
    ASSERT_EQ(original.units.size(), 1u);
    EXPECT_EQ(original.units[0].datacard.cardName, "Vanguard");
    EXPECT_EQ(original.options[0].text, "Extra");
    EXPECT_EQ(original.flags.count("custom"), 0u);
}
