/*
 * Tests WeaponTrait text. GetText joins the trimmed code with its value only when hasValue is set,
 * and the constructor stores the code as given. SetCode trims surrounding whitespace, and
 * AppendTexts joins a list of traits with commas.
 */
#include "model/WeaponTrait.h"

#include <gtest/gtest.h>

TEST(WeaponTraitTest, TextJoinsCodeAndNumberAndIsTrimmed)
{
    struct Case {
        const char* what;
        std::string code;
        int value;
        bool hasValue;
        std::string expected;
    };
    // A negative value keeps its minus: Heat with -1 gives Heat-1.
    const Case cases[] = {
        {"a code alone", "Blast", 0, false, "Blast"},
        {"a code with its number", "Blast", 2, true, "Blast2"},
        {"a number that is not switched on", "Blast", 2, false, "Blast"},
        {"a negative number keeps its sign", "Heat", -1, true, "Heat-1"},
        {"blanks around the code", " AP ", 0, false, "AP"},
        {"an empty code", "", 0, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WeaponTrait trait(c.code);
        trait.value = c.value;
        trait.hasValue = c.hasValue;
        EXPECT_EQ(trait.GetText(), c.expected);
        // The constructor keeps " AP " untrimmed; only GetText trims it.
        EXPECT_EQ(trait.code, c.code);
    }
}

TEST(WeaponTraitTest, SetCodeTrimsBlanksButKeepsCase)
{
    WeaponTrait trait;
    // Tabs, spaces and the newline around the code go; the inner space and letter case stay.
    trait.SetCode("\t Twin AP \n");
    EXPECT_EQ(trait.code, "Twin AP");
    EXPECT_FALSE(trait.hasValue);
    EXPECT_EQ(trait.value, 0);
}

TEST(WeaponTraitTest, JoiningPutsCommasOnlyAfterANonEmptyStart)
{
    struct Case {
        const char* what;
        std::vector<std::string> codes;
        std::string expected;
    };
    // A comma is added only when the text built so far is non-empty. An empty first trait
    // therefore adds nothing, while a later empty one leaves ", " followed by nothing.
    const Case cases[] = {
        {"no traits", {}, ""},
        {"one trait", {"AP"}, "AP"},
        {"two traits", {"AP", "R"}, "AP, R"},
        {"an empty first trait adds nothing", {"", "AP"}, "AP"},
        {"an empty trait later adds a bare separator", {"AP", "", "R"}, "AP, , R"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VHWeaponTraitVector traits;
        for (const std::string& code : c.codes)
            traits.emplace_back(code);
        std::string text;
        WeaponTrait::AppendTexts(text, traits);
        EXPECT_EQ(text, c.expected);
    }
}
