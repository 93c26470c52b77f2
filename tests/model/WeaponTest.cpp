/*
 * Tests the weapon model's text forms and XML output: the per-field getters, the one-line
 * AsString, WriteXml with and without a mount WeaponRef, and ParseDamage. KestrelCarbine gives a
 * fully filled weapon that cases copy and then alter. WrittenChildren writes a weapon into a fresh
 * node and returns its children as name/text pairs in document order. The expectations show that
 * the format depends on where a value appears: positive accuracy is signed in GetAccuracyText and
 * XML but not in AsString, and a non-positive rate of fire is blank in text but written as is in
 * XML.
 */
#include "model/Weapon.h"

#include "DatacardBuilders.h"
#include "model/WeaponRef.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <utility>
#include <vector>

namespace {

// Every field is set, with all three range bands and one trait, so AsString prints every part:
// "Kestrel Carbine 1 (6/12/24) x3 RoF 2 AP".
Weapon KestrelCarbine()
{
    Weapon weapon;
    weapon.name = "Kestrel Carbine";
    weapon.longName = "Kestrel Pattern Carbine";
    weapon.accuracy = 1;
    // Optimal, SubOptimal and Extreme are the keys that GetRangesText and WriteXml look up, in
    // that order.
    weapon.ranges = {{"Optimal", "6"}, {"SubOptimal", "12"}, {"Extreme", "24"}};
    weapon.damage = 3;
    weapon.rateOfFire = 2;
    weapon.traits = {WeaponTrait("AP")};
    return weapon;
}

using Children = std::vector<std::pair<std::string, std::string>>;

// mount may be null; a mount adds its traits to Traits and appends its own Acc, Arc and Rounds
// elements.
Children WrittenChildren(const Weapon& weapon, const WeaponRef* mount)
{
    pugi::xml_document document;
    pugi::xml_node node = document.append_child("weapon");
    weapon.WriteXml(node, mount);
    // All output must be child elements; the weapon node itself must get no attribute.
    EXPECT_FALSE(node.first_attribute());
    Children children;
    // The pairs keep document order, so comparing whole vectors also checks element order.
    for (pugi::xml_node child : node.children())
        children.emplace_back(child.name(), child.text().as_string());
    return children;
}

} // namespace

TEST(WeaponTest, AccuracyTextSignsOnlyPositiveNumbers)
{
    struct Case {
        int accuracy;
        std::string expected;
    };
    // Only positive values gain a plus; 0 and negatives print unchanged.
    const Case cases[] = {{2, "+2"}, {1, "+1"}, {0, "0"}, {-1, "-1"}, {-3, "-3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.accuracy);
        Weapon weapon;
        weapon.accuracy = c.accuracy;
        EXPECT_EQ(weapon.GetAccuracyText(), c.expected);
    }
}

TEST(WeaponTest, DamageTextShowsStrengthBonusOrMultiplier)
{
    struct Case {
        int damage;
        bool strengthBased;
        std::string expected;
    };
    // strengthBased alone picks the form, even at 0: S+N for a bonus, xN for a multiplier.
    const Case cases[] = {
        {2, true, "S+2"}, {3, false, "x3"}, {0, true, "S+0"}, {0, false, "x0"}, {12, false, "x12"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        Weapon weapon;
        weapon.damage = c.damage;
        weapon.strengthBased = c.strengthBased;
        EXPECT_EQ(weapon.GetDamageText(), c.expected);
    }
}

TEST(WeaponTest, RateOfFireTextIsEmptyUnlessPositive)
{
    struct Case {
        int rateOfFire;
        std::string expected;
    };
    // A rate of 0 or below gives an empty string, not the number.
    const Case cases[] = {{3, "3"}, {1, "1"}, {0, ""}, {-2, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rateOfFire);
        Weapon weapon;
        weapon.rateOfFire = c.rateOfFire;
        EXPECT_EQ(weapon.GetRoFText(), c.expected);
    }
}

TEST(WeaponTest, RangesTextReadsMissingBandsAsEmptyWithoutAddingThem)
{
    struct Case {
        const char* what;
        std::map<std::string, std::string> ranges;
        std::string expected;
    };
    const Case cases[] = {
        {"no bands", {}, "//"},
        {"all bands", {{"Optimal", "6"}, {"SubOptimal", "12"}, {"Extreme", "24"}}, "6/12/24"},
        {"only the optimal band", {{"Optimal", "6"}}, "6//"},
        {"only the extreme band", {{"Extreme", "30"}}, "//30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Weapon weapon;
        weapon.ranges = c.ranges;
        EXPECT_EQ(weapon.GetRangesText(), c.expected);
        // The getter must read missing bands without inserting them into ranges.
        EXPECT_EQ(weapon.ranges, c.ranges);
    }
}

TEST(WeaponTest, TraitsTextListsWeaponTraitsThenMountTraits)
{
    struct Case {
        const char* what;
        std::vector<std::string> weaponTraits;
        bool withMount;
        std::vector<std::string> mountTraits;
        std::string expected;
    };
    // Weapon traits come first and mount traits after, joined by ", ". Duplicates stay, and an
    // empty mount trait after a non-empty start still adds its separator.
    const Case cases[] = {
        {"no mount", {"AP", "Blast"}, false, {}, "AP, Blast"},
        {"a mount adds its traits", {"AP"}, true, {"R"}, "AP, R"},
        {"a trait on both is listed twice", {"AP"}, true, {"AP"}, "AP, AP"},
        {"only the mount has traits", {}, true, {"R"}, "R"},
        {"a mount without traits", {"AP"}, true, {}, "AP"},
        {"an empty weapon trait later on", {"AP"}, true, {"", "R"}, "AP, , R"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Weapon weapon;
        for (const std::string& code : c.weaponTraits)
            weapon.traits.emplace_back(code);
        const WeaponRef mount = MountWithTraits(c.mountTraits);
        EXPECT_EQ(weapon.GetTraitsText(c.withMount ? &mount : nullptr), c.expected);
    }
}

TEST(WeaponTest, OneLineText)
{
    struct Case {
        const char* what;
        Weapon weapon;
        std::vector<std::string> mountTraits;
        std::string expected;
    };
    // plain has RoF 0 and no traits, so its text stops after the damage and its trailing space.
    Weapon plain = KestrelCarbine();
    plain.rateOfFire = 0;
    plain.traits.clear();
    Weapon strong = KestrelCarbine();
    // strong has RoF -1, which drops the RoF part, and S+1 replaces x3.
    strong.accuracy = -2;
    strong.strengthBased = true;
    strong.damage = 1;
    strong.rateOfFire = -1;
    Weapon precise = KestrelCarbine();
    precise.accuracy = 2;
    // The layout is name, unsigned accuracy, ranges in parentheses, damage and a space, then "RoF
    // n " only when n is positive, then the traits. A default weapon gives " 0 (//) x0 ".
    const Case cases[] = {
        {"everything with a mount", KestrelCarbine(), {"R"}, "Kestrel Carbine 1 (6/12/24) x3 RoF 2 AP, R"},
        {"no rate of fire and no traits", plain, {}, "Kestrel Carbine 1 (6/12/24) x3 "},
        {"a default weapon", Weapon(), {}, " 0 (//) x0 "},
        {"negative accuracy, strength damage, negative rate of fire",
         strong,
         {},
         "Kestrel Carbine -2 (6/12/24) S+1 AP"},
        {"positive accuracy is unsigned", precise, {}, "Kestrel Carbine 2 (6/12/24) x3 RoF 2 AP"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A mount with no traits adds nothing, so these cases read the same as with no mount.
        const WeaponRef mount = MountWithTraits(c.mountTraits);
        EXPECT_EQ(c.weapon.AsString(&mount), c.expected);
    }
}

TEST(WeaponTest, OneLineTextIgnoresTheMountAccuracy)
{
    WeaponRef mount;
    // AsString keeps the weapon's accuracy of 1 despite the mount's override of 4.
    mount.accuracyOverride = 4;
    EXPECT_EQ(KestrelCarbine().AsString(&mount), "Kestrel Carbine 1 (6/12/24) x3 RoF 2 AP");
    // The default argument behaves the same as the mount above.
    EXPECT_EQ(KestrelCarbine().AsString(), "Kestrel Carbine 1 (6/12/24) x3 RoF 2 AP");
}

TEST(WeaponTest, WriteXmlWithoutMountWritesNineElements)
{
    Weapon weapon = KestrelCarbine();
    weapon.accuracy = 2;
    // The band is removed to show that a missing band is written empty and is not added back to
    // ranges.
    weapon.ranges.erase("Extreme");
    // In XML, RoF -1 is written as is, although GetRoFText would give an empty string for it.
    weapon.rateOfFire = -1;
    const Children expected = {
        {"Name", "Kestrel Carbine"},
        {"LongName", "Kestrel Pattern Carbine"},
        {"Acc", "+2"},
        {"Optimal", "6"},
        {"SubOptimal", "12"},
        {"Extreme", ""},
        {"Damage", "x3"},
        {"RoF", "-1"},
        {"Traits", "AP"},
    };
    EXPECT_EQ(WrittenChildren(weapon, nullptr), expected);
    EXPECT_EQ(weapon.ranges.count("Extreme"), 0u);
}

TEST(WeaponTest, WriteXmlWithMountAddsItsValues)
{
    struct Case {
        const char* what;
        int accuracyOverride;
        Children mountChildren;
    };
    // An Acc element for the mount follows Traits only when the override differs from
    // kNoAccuracyOverride, and it is signed like the weapon's. Arc and Rounds always follow.
    const Case cases[] = {
        {"no override", WeaponRef::kNoAccuracyOverride, {{"Arc", "F"}, {"Rounds", "6"}}},
        {"an override of 0", 0, {{"Acc", "0"}, {"Arc", "F"}, {"Rounds", "6"}}},
        {"a positive override", 1, {{"Acc", "+1"}, {"Arc", "F"}, {"Rounds", "6"}}},
        {"a negative override", -1, {{"Acc", "-1"}, {"Arc", "F"}, {"Rounds", "6"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WeaponRef mount = MountWithTraits({"R"});
        mount.arc = "F";
        mount.rounds = 6;
        mount.accuracyOverride = c.accuracyOverride;
        mount.SetWeapon(KestrelCarbine());
        Children expected = {
            {"Name", "Kestrel Carbine"},
            {"LongName", "Kestrel Pattern Carbine"},
            {"Acc", "+1"},
            {"Optimal", "6"},
            {"SubOptimal", "12"},
            {"Extreme", "24"},
            {"Damage", "x3"},
            {"RoF", "2"},
            {"Traits", "AP, R"},
        };
        // The mount's elements come after the nine weapon elements, so there are eleven or twelve
        // in all.
        expected.insert(expected.end(), c.mountChildren.begin(), c.mountChildren.end());
        EXPECT_EQ(WrittenChildren(mount.GetWeapon(), &mount), expected);
    }
}

TEST(WeaponTest, WriteXmlOfDefaultWeaponWritesEmptyElements)
{
    // Empty fields are still written, so a default weapon also gives nine elements.
    const Children expected = {{"Name", ""},     {"LongName", ""},   {"Acc", "0"},
                               {"Optimal", ""},  {"SubOptimal", ""}, {"Extreme", ""},
                               {"Damage", "x0"}, {"RoF", "0"},       {"Traits", ""}};
    EXPECT_EQ(WrittenChildren(Weapon(), nullptr), expected);
}

TEST(WeaponTest, ParseDamageReadsMultipliersAndStrengthBonuses)
{
    struct Case {
        const char* text;
        int damage;
        bool strengthBased;
    };
    // Accepted forms are x or X then digits for a multiplier, and S+, + or nothing then digits for
    // a strength bonus. Surrounding whitespace is allowed, and 2147483647 is the largest value.
    const Case cases[] = {
        {"x2", 2, false}, {"x12", 12, false}, {"x1234", 1234, false}, {"X2", 2, false},
        {"x0", 0, false}, {"S+2", 2, true},   {"+2", 2, true},        {"2", 2, true},
        {"0", 0, true},   {"S+0", 0, true},   {" x3\n", 3, false},    {"2147483647", 2147483647, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Weapon weapon;
        // The case starts with the opposite flag, so it proves that ParseDamage sets the flag.
        weapon.strengthBased = !c.strengthBased;
        ASSERT_TRUE(weapon.ParseDamage(c.text));
        EXPECT_EQ(weapon.damage, c.damage);
        EXPECT_EQ(weapon.strengthBased, c.strengthBased);
    }
}

TEST(WeaponTest, ParseDamageRejectsOtherTextsAndKeepsTheWeapon)
{
    // Rejected inputs: missing digits, lowercase s, signs after x, negatives, trailing or inner
    // characters, hex, decimals, exponents, and values past 2147483647.
    const char* const texts[] = {"",     "x",   "X",    "S+",   "+",   "S2",         "s+2",         "x-1",
                                 "x+1",  "-2",  "2x",   "x2 2", "S+x", "abc",        "x 2",         "$10",
                                 "0x10", "2.5", "x1e3", "S+-1", "++2", "2147483648", "x99999999999"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        Weapon weapon;
        // Non-default values, so any change by a failed parse would show.
        weapon.damage = 7;
        weapon.strengthBased = true;
        EXPECT_FALSE(weapon.ParseDamage(text));
        EXPECT_EQ(weapon.damage, 7);
        EXPECT_TRUE(weapon.strengthBased);
    }
}
