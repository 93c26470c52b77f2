/*
 * Checks how Perk builds labels. GetDetails adds a parenthesised list of the arc, value and value
 * type whose flags are set, and GetLabel, GetShortLabel and GetDefaultLabel put that list after
 * the name or short name. Also checked are the mapping between the type number and its name, and
 * how Matches compares a text against name, short name and code with case folding. IronNerve
 * supplies the sample perk shared by several tests.
 */
#include "model/Perk.h"

#include "GameDataBuilders.h"

#include <gtest/gtest.h>

namespace {

Perk IronNerve()
{
    // Read by the match and label tests as code IN1, name Iron Nerve and short name IN.
    return MakePerk("IN1", "Iron Nerve", "IN");
}

} // namespace

TEST(PerkTest, DefaultPerkHasNoLabelAndIsAPerk)
{
    Perk perk;
    EXPECT_EQ(perk.GetLabel(), "");
    EXPECT_EQ(perk.GetShortLabel(), "");
    EXPECT_EQ(perk.GetDefaultLabel(), "");
    EXPECT_EQ(perk.GetDetails(), "");
    EXPECT_EQ(perk.GetTypeName(), "perk");
}

TEST(PerkTest, DetailsShowTheSwitchedOnPartsWithoutDoubleBlanks)
{
    struct Case {
        const char* what;
        bool useArc, useValue, useValueType;
        std::string arc, value, valueType;
        std::string expected;
    };
    // A part appears only when its flag is on and its text is non-empty; parts are joined by
    // single blanks inside " (...)". For example, flags for arc and value with an empty arc and
    // value 3 give " (3)". If no part survives, the result is empty. A value of only blanks still
    // opens the parentheses but shows nothing inside them.
    const Case cases[] = {
        {"no flags", false, false, false, "F", "2", "cm", ""},
        {"all three parts", true, true, true, "F", "2", "cm", " (F 2 cm)"},
        {"an empty arc leaves no leading blank", true, true, false, "", "3", "", " (3)"},
        {"an empty value leaves no leading blank", false, true, true, "", "", "mm", " (mm)"},
        {"flags for empty texts give nothing", true, true, true, "", "", "", ""},
        {"a value of blanks gives empty parentheses", false, true, false, "", "  ", "", " ()"},
        {"only the value type", false, false, true, "F", "2", "cm", " (cm)"},
        {"arc and value type", true, false, true, "R", "2", "cm", " (R cm)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Perk perk;
        perk.useArc = c.useArc;
        perk.useValue = c.useValue;
        perk.useValueType = c.useValueType;
        perk.arc = c.arc;
        perk.value = c.value;
        perk.valueType = c.valueType;
        EXPECT_EQ(perk.GetDetails(), c.expected);
    }
}

TEST(PerkTest, LabelsUseNameOrShortNameWithDetails)
{
    struct Case {
        const char* what;
        bool useValue;
        bool alwaysShort;
        std::string label, shortLabel, defaultLabel;
    };
    // GetLabel always uses the name and GetShortLabel always uses the short name, each followed by
    // the details. GetDefaultLabel takes the short form only when alwaysShort is set.
    const Case cases[] = {
        {"no flags", false, false, "Iron Nerve", "IN", "Iron Nerve"},
        {"with its value", true, false, "Iron Nerve (2)", "IN (2)", "Iron Nerve (2)"},
        {"always short", true, true, "Iron Nerve (2)", "IN (2)", "IN (2)"},
        {"always short without details", false, true, "Iron Nerve", "IN", "IN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Perk perk = IronNerve();
        perk.value = "2";
        perk.useValue = c.useValue;
        perk.alwaysShort = c.alwaysShort;
        EXPECT_EQ(perk.GetLabel(), c.label);
        EXPECT_EQ(perk.GetShortLabel(), c.shortLabel);
        EXPECT_EQ(perk.GetDefaultLabel(), c.defaultLabel);
    }
}

TEST(PerkTest, TypeNamesByKind)
{
    struct Case {
        int type;
        std::string expected;
    };
    // Kinds 0 to 3 have names; any number outside that range, above or below, gives an empty name.
    const Case cases[] = {{0, "perk"}, {1, "flaw"}, {2, "aux"}, {3, "armor"}, {4, ""}, {-1, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Perk perk;
        perk.type = c.type;
        EXPECT_EQ(perk.GetTypeName(), c.expected);
    }
}

TEST(PerkTest, SetTypeTakesExactNamesAndKeepsTheKindOtherwise)
{
    struct Case {
        std::string typeName;
        int expected;
    };
    // The perk starts as an aux entry so that an unchanged kind shows.
    const Case cases[] = {
        {"perk", Perk::kPerk}, {"flaw", Perk::kFlaw}, {"aux", Perk::kAux},  {"armor", Perk::kArmor},
        {"Perk", Perk::kAux},  {"", Perk::kAux},      {"FLAW", Perk::kAux}, {"armour", Perk::kAux},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("SetType(\"" + c.typeName + "\")");
        Perk perk;
        perk.type = Perk::kAux;
        // Only one of the four exact lower-case names changes the kind. "Perk", "FLAW", "armour"
        // and the empty text leave kAux in place.
        perk.SetType(c.typeName);
        EXPECT_EQ(perk.type, c.expected);
    }
}

TEST(PerkTest, MatchesNameShortNameOrCodeIgnoringCase)
{
    struct Case {
        const char* what;
        std::string text;
        bool expected;
    };
    // Matching is on the whole text, so a prefix or an extra trailing blank fails. The empty text
    // fails here because every field of this perk has text.
    const Case cases[] = {
        {"the name", "Iron Nerve", true},
        {"the name in other case", "iron nerve", true},
        {"the short name", "IN", true},
        {"the short name in lower case", "in", true},
        {"the code", "in1", true},
        {"part of the name", "Iron", false},
        {"the name with a trailing blank", "Iron Nerve ", false},
        {"the empty text when nothing is empty", "", false},
    };
    const Perk perk = IronNerve();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(perk.Matches(c.text), c.expected);
    }
}

TEST(PerkTest, EmptyTextMatchesAPerkWithAnEmptyField)
{
    Perk perk;
    perk.name = "Hull Breach";
    // Only name is set, so short name and code are empty, and the empty text equals one of them.
    EXPECT_TRUE(perk.Matches(""));
}

TEST(PerkTest, MatchingFoldsLatinOneLetters)
{
    Perk perk;
    perk.name = "Élan Vital";
    // Folding covers Latin-1 letters, so É and é compare equal. Accents are not stripped, though,
    // so a plain e does not match.
    EXPECT_TRUE(perk.Matches("élan vital"));
    EXPECT_FALSE(perk.Matches("elan vital"));
}
