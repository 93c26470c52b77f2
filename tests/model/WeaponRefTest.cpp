/*
 * Checks WeaponRef, a weapon mount that pairs a weapon with its own code, arc, rounds, accuracy
 * override and trait list. Init fills the mount from a string attribute map and skips traits the
 * mount already has, while AddTraits, SetReloads and RemoveTrait edit the trait list directly. The
 * weapon is held copy-on-write. SetWeapon with a shared const weapon lets copies of the mount
 * point at it, and MutableWeapon copies such a weapon before changing it, so a catalogue weapon
 * stays as it was. Mounts compare their weapons by value, and a mount without a weapon equals one
 * with a default weapon.
 */
#include "model/WeaponRef.h"

#include "DatacardBuilders.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// Collects trait codes in list order, so cases compare whole lists, order and duplicates included.
std::vector<std::string> Codes(const WeaponRef& mount)
{
    std::vector<std::string> codes;
    for (const WeaponTrait& trait : mount.traits)
        codes.push_back(trait.code);
    return codes;
}

} // namespace

// -99 marks that no accuracy override is set, and a mount without a weapon reads as a default
// Weapon.
TEST(WeaponRefTest, FreshMountHasNoAccuracyOverride)
{
    WeaponRef mount;
    EXPECT_EQ(mount.accuracyOverride, -99);
    EXPECT_EQ(mount.rounds, 0);
    EXPECT_TRUE(mount.traits.empty());
    EXPECT_EQ(mount.GetWeapon(), Weapon());
}

// The keys read are code, arc, ammo, reloads, traits and acc. reloads counts only as the exact
// lower-case "true" and puts R ahead of the listed traits. An empty or non-numeric acc leaves -99,
// while 0 and negatives are taken as they are. Ammo accepts leading blanks and $ hexadecimal but
// not a trailing blank. Unlike AddTraits, Init adds each trait once, comparing with case, so ap
// and AP both stay.
TEST(WeaponRefTest, InitFillsTheMountFromAttributes)
{
    struct Case {
        const char* what;
        std::map<std::string, std::string> attributes;
        std::string code, arc;
        int rounds;
        std::vector<std::string> traits;
        int accuracyOverride;
    };
    const Case cases[] = {
        {"an empty map", {}, "", "", 0, {}, -99},
        {"every attribute",
         {{"code", "Kestrel Carbine"},
          {"arc", "F"},
          {"ammo", "6"},
          {"reloads", "true"},
          {"traits", "AP"},
          {"acc", "2"}},
         "Kestrel Carbine",
         "F",
         6,
         {"R", "AP"},
         2},
        {"acc that is not a number", {{"acc", "none"}}, "", "", 0, {}, -99},
        {"empty acc", {{"acc", ""}}, "", "", 0, {}, -99},
        {"acc of 0", {{"acc", "0"}}, "", "", 0, {}, 0},
        {"negative acc", {{"acc", "-1"}}, "", "", 0, {}, -1},
        {"ammo after blanks", {{"ammo", "  4"}}, "", "", 4, {}, -99},
        {"ammo with a trailing blank", {{"ammo", "4 "}}, "", "", 0, {}, -99},
        {"hexadecimal ammo", {{"ammo", "$10"}}, "", "", 16, {}, -99},
        {"reloads in capitals", {{"reloads", "True"}}, "", "", 0, {}, -99},
        {"reloads and the reload trait again",
         {{"reloads", "true"}, {"traits", "R, AP"}},
         "",
         "",
         0,
         {"R", "AP"},
         -99},
        {"a trait written twice", {{"traits", "AP AP,Blast"}}, "", "", 0, {"AP", "Blast"}, -99},
        {"traits differing in case", {{"traits", "ap AP"}}, "", "", 0, {"ap", "AP"}, -99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::map<std::string, std::string> attributes = c.attributes;
        WeaponRef mount;
        mount.Init(attributes);
        EXPECT_EQ(mount.code, c.code);
        EXPECT_EQ(mount.arc, c.arc);
        EXPECT_EQ(mount.rounds, c.rounds);
        EXPECT_EQ(Codes(mount), c.traits);
        EXPECT_EQ(mount.accuracyOverride, c.accuracyOverride);
        EXPECT_EQ(attributes, c.attributes);
    }
}

// Init without an acc key keeps an override already set, and a new code does not replace the
// mounted weapon.
TEST(WeaponRefTest, InitWithoutAccKeepsTheOverrideAndTheWeapon)
{
    WeaponRef mount;
    mount.accuracyOverride = 3;
    mount.MutableWeapon().name = "Kestrel Carbine";
    mount.Init({{"code", "Talon Rifle"}});
    EXPECT_EQ(mount.accuracyOverride, 3);
    EXPECT_EQ(mount.GetWeapon().name, "Kestrel Carbine");
}

// Duplicates are checked against the traits already on the mount as well, so only Blast is
// appended after AP and R.
TEST(WeaponRefTest, InitNeverAddsATraitTheMountAlreadyHas)
{
    WeaponRef mount = MountWithTraits({"AP", "R"});
    mount.Init({{"reloads", "true"}, {"traits", "AP, Blast, R"}});
    EXPECT_EQ(Codes(mount), (std::vector<std::string>{"AP", "R", "Blast"}));
}

// Commas, blanks and control characters all separate items, and empty items are dropped. Double
// quotes group a trait that has blanks inside, a doubled quote inside them stands for one, and an
// unclosed quote runs to the end. Duplicates are kept.
TEST(WeaponRefTest, AddTraitsSplitsACommaText)
{
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> traits;
    };
    const Case cases[] = {
        {"comma and blank", "AP, R", {"AP", "R"}},
        {"an empty item between commas", "AP,,R", {"AP", "R"}},
        {"blanks separate too", "Twin AP", {"Twin", "AP"}},
        {"double quotes group", "\"Twin AP\", R", {"Twin AP", "R"}},
        {"a doubled quote stands for one", "\"Twin \"\"AP\"\"\"", {"Twin \"AP\""}},
        {"an unclosed quote runs to the end", "R, \"Twin AP", {"R", "Twin AP"}},
        {"a trailing comma", "AP,", {"AP"}},
        {"the empty text", "", {}},
        {"blanks and commas only", " , ,, ", {}},
        {"control characters separate", "AP\tR\nBlast", {"AP", "R", "Blast"}},
        {"a joined empty trait attribute", ", AP", {"AP"}},
        {"duplicates stay", "AP AP", {"AP", "AP"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WeaponRef mount;
        mount.AddTraits(c.text);
        EXPECT_EQ(Codes(mount), c.traits);
    }
}

// AddTraits appends without checking the existing list, which gives R twice.
TEST(WeaponRefTest, AddTraitsKeepsTheTraitsAlreadyThere)
{
    WeaponRef mount = MountWithTraits({"R"});
    mount.AddTraits("R, AP");
    EXPECT_EQ(Codes(mount), (std::vector<std::string>{"R", "R", "AP"}));
}

// true appends one R only when no R is present, and false removes every R. The match is
// case-sensitive, so a lower-case r stays and an R is added beside it.
TEST(WeaponRefTest, SetReloadsAddsOneReloadTraitAndRemovesEvery)
{
    struct Case {
        const char* what;
        std::vector<std::string> before;
        bool reloads;
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {"true on no traits", {}, true, {"R"}},
        {"true appends at the end", {"AP"}, true, {"AP", "R"}},
        {"true when already reloading", {"R", "AP"}, true, {"R", "AP"}},
        {"false removes every reload trait", {"R", "AP", "R"}, false, {"AP"}},
        {"false on no traits", {}, false, {}},
        {"a lower-case r is not the reload trait", {"r"}, true, {"r", "R"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WeaponRef mount = MountWithTraits(c.before);
        mount.SetReloads(c.reloads);
        EXPECT_EQ(Codes(mount), c.after);
    }
}

// All exact matches go and the rest keep their order; an unknown or differently cased code changes
// nothing.
TEST(WeaponRefTest, RemoveTraitRemovesEveryExactMatch)
{
    struct Case {
        const char* what;
        std::string code;
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {"every copy goes, the rest keeps its order", "AP", {"R", "Blast"}},
        {"case counts", "r", {"AP", "R", "AP", "Blast"}},
        {"an unknown code", "SNP", {"AP", "R", "AP", "Blast"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WeaponRef mount = MountWithTraits({"AP", "R", "AP", "Blast"});
        mount.RemoveTrait(c.code);
        EXPECT_EQ(Codes(mount), c.after);
    }
}

// Only a positive override gets a + sign; the -99 marker prints as -99 like any other negative.
TEST(WeaponRefTest, AccuracyTextSignsOnlyPositiveNumbers)
{
    struct Case {
        int accuracyOverride;
        std::string expected;
    };
    const Case cases[] = {{3, "+3"}, {0, "0"}, {-2, "-2"}, {-99, "-99"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.accuracyOverride);
        WeaponRef mount;
        mount.accuracyOverride = c.accuracyOverride;
        EXPECT_EQ(mount.GetAccuracyText(), c.expected);
    }
}

// GetTraitsText lists only the mount's own traits, joined by comma and blank, so it is empty while
// only the weapon has traits. AsString gives the name, a number, the three ranges joined by
// slashes in brackets, x with the damage, then the weapon's traits followed by the mount's.
TEST(WeaponRefTest, TraitsTextIsTheMountsOwnWhileTheLineShowsBoth)
{
    WeaponRef mount;
    mount.MutableWeapon().name = "Kestrel Carbine";
    mount.MutableWeapon().ranges = {{"Optimal", "6"}, {"SubOptimal", "12"}, {"Extreme", "24"}};
    mount.MutableWeapon().damage = 3;
    mount.MutableWeapon().traits = {WeaponTrait("AP")};
    EXPECT_EQ(mount.GetTraitsText(), "");
    EXPECT_EQ(mount.AsString(), "Kestrel Carbine 0 (6/12/24) x3 AP");

    mount.AddTraits("R Blast");
    EXPECT_EQ(mount.GetTraitsText(), "R, Blast");
    EXPECT_EQ(mount.AsString(), "Kestrel Carbine 0 (6/12/24) x3 AP, R, Blast");
}

// Copying a mount shares the catalogue weapon by pointer. The first MutableWeapon call on the
// second mount gives it a private copy, so the first mount and the catalogue keep the original
// values and the two mounts then differ.
TEST(WeaponRefTest, MountsShareACatalogueWeaponUntilOneChangesIt)
{
    Weapon carbine;
    carbine.name = "Kestrel Carbine";
    carbine.rateOfFire = 2;
    const auto catalogue = std::make_shared<const Weapon>(carbine);

    WeaponRef first;
    first.SetWeapon(catalogue);
    WeaponRef second = first;
    EXPECT_EQ(&first.GetWeapon(), catalogue.get()) << "a mounted catalogue weapon is not copied";
    EXPECT_EQ(&second.GetWeapon(), catalogue.get());

    second.MutableWeapon().rateOfFire = 5;
    second.MutableWeapon().traits.emplace_back("AP");

    EXPECT_EQ(second.GetWeapon().rateOfFire, 5);
    EXPECT_EQ(second.GetWeapon().traits.size(), 1u);
    EXPECT_EQ(first.GetWeapon(), carbine) << "the other mount keeps the catalogue weapon";
    EXPECT_EQ(*catalogue, carbine) << "the catalogue weapon never changes";
    EXPECT_NE(first, second);
}

// The copy is made after the original already changed its weapon, yet later changes on either side
// stay apart. The copy keeps an empty name, and the original keeps rateOfFire 1.
TEST(WeaponRefTest, ChangingACopyOfAChangedMountLeavesTheOriginal)
{
    WeaponRef original;
    original.MutableWeapon().rateOfFire = 1;
    WeaponRef copy = original;
    copy.MutableWeapon().rateOfFire = 3;
    original.MutableWeapon().name = "Talon Rifle";

    EXPECT_EQ(original.GetWeapon().rateOfFire, 1);
    EXPECT_EQ(original.GetWeapon().name, "Talon Rifle");
    EXPECT_EQ(copy.GetWeapon().rateOfFire, 3);
    EXPECT_EQ(copy.GetWeapon().name, "");
}

// After the move the mount holds the only pointer, yet MutableWeapon still copies before writing
// rather than changing the weapon handed in.
TEST(WeaponRefTest, LastHolderOfASharedWeaponStillCopiesBeforeChanging)
{
    auto shared = std::make_shared<const Weapon>();
    const Weapon* handedIn = shared.get();
    WeaponRef mount;
    mount.SetWeapon(std::move(shared));
    mount.MutableWeapon().damage = 4;
    EXPECT_NE(&mount.GetWeapon(), handedIn) << "a weapon handed in shared is never changed in place";
    EXPECT_EQ(mount.GetWeapon().damage, 4);
}

// Equality follows the weapon's values, not how it is held. A shared and an owned carbine compare
// equal, and a mount without a weapon equals one given a default Weapon.
TEST(WeaponRefTest, MountsCompareTheirWeaponsByValue)
{
    Weapon carbine;
    carbine.name = "Kestrel Carbine";
    WeaponRef shared;
    shared.SetWeapon(std::make_shared<const Weapon>(carbine));
    WeaponRef own;
    own.SetWeapon(carbine);
    EXPECT_EQ(shared, own);

    WeaponRef none;
    WeaponRef defaultWeapon;
    defaultWeapon.SetWeapon(Weapon());
    EXPECT_EQ(none, defaultWeapon) << "no weapon reads as a default weapon";
    EXPECT_NE(none, own);
}
