/*
 * Checks the weapon and perk catalogues that VHXMLTranslator reads from the basic reader fixtures.
 * It covers field values and defaults, lookup by key in any letter case, and what a failed lookup
 * leaves behind. The RecordingPlatform member is built before the translator and collects the
 * debug lines that one test reads to see a miss reported. ReadWeaponTraits is also checked on its
 * own as a static splitter of trait text.
 */
#include "RecordingPlatform.h"
#include "TestPaths.h"
#include "data/VHXMLTranslator.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

class VHXMLTranslatorCatalogues : public testing::Test {
protected:
    RecordingPlatform platform;
    VHXMLTranslator reader{FixturesDir() + "/reader/basic/"};
};

TEST_F(VHXMLTranslatorCatalogues, WeaponWithEveryField)
{
    // Lookup ignores case, so the upper-case key finds the weapon stored as Kestrel Carbine.
    // Ranges sit in a std::map keyed by band name, so they compare in alphabetical order.
    const Weapon weapon = reader.GetWeapon("KESTREL CARBINE");
    EXPECT_EQ(weapon.name, "Kestrel Carbine");
    EXPECT_EQ(weapon.longName, "Kestrel Pattern Carbine");
    EXPECT_EQ(weapon.accuracy, 1);
    EXPECT_EQ(weapon.damage, 2);
    EXPECT_FALSE(weapon.strengthBased);
    EXPECT_EQ(weapon.ranges, (std::map<std::string, std::string>{
                                 {"Extreme", "18"}, {"Optimal", "6"}, {"SubOptimal", "12"}}));
    EXPECT_EQ(weapon.rateOfFire, 2);
    EXPECT_EQ(weapon.type, "Ballistic");
    ASSERT_EQ(weapon.traits.size(), 2u);
    EXPECT_EQ(weapon.traits[0].code, "AP");
    EXPECT_EQ(weapon.traits[1].code, "Blast");
}

TEST_F(VHXMLTranslatorCatalogues, WeaponWithDefaults)
{
    // Missing accuracy and rate of fire become 0. Each of the three range bands is still present,
    // holding empty text.
    const Weapon weapon = reader.GetWeapon("Thorn Lance");
    EXPECT_EQ(weapon.accuracy, 0);
    EXPECT_EQ(weapon.rateOfFire, 0);
    EXPECT_EQ(weapon.damage, 3);
    EXPECT_TRUE(weapon.strengthBased);
    EXPECT_EQ(weapon.ranges,
              (std::map<std::string, std::string>{{"Extreme", ""}, {"Optimal", ""}, {"SubOptimal", ""}}));
    EXPECT_TRUE(weapon.traits.empty());
}

TEST_F(VHXMLTranslatorCatalogues, WeaponMissIsReportedButNotStored)
{
    // The trailing blank is kept, so the key does not match. The result equals a default Weapon,
    // and the debug line shows the lowercased key with its blank. Afterwards the catalogue still
    // holds only the three lowercased names, so the miss is not stored.
    const Weapon weapon = reader.GetWeapon("Kestrel Carbine ");
    EXPECT_EQ(weapon, Weapon());
    EXPECT_EQ(platform.debugLines.back(), "  CANNOT FIND Weapon kestrel carbine ");
    const std::map<std::string, Weapon> weapons = reader.GetAllWeapons();
    std::vector<std::string> keys;
    for (const auto& [key, value] : weapons)
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"kestrel carbine", "ram plate", "thorn lance"}));
}

struct TraitsCase {
    const char* name;
    const char* text;
    std::vector<std::string> codes;
};

class VHXMLTranslatorWeaponTraits : public testing::TestWithParam<TraitsCase> {};

TEST_P(VHXMLTranslatorWeaponTraits, SplitsAtCommasOnly)
{
    std::vector<std::string> codes;
    // Only commas split, so Twin AP stays one code. Pieces are trimmed, and pieces left empty are
    // dropped. None of these texts gives a trait with a value.
    for (const WeaponTrait& trait : VHXMLTranslator::ReadWeaponTraits(GetParam().text)) {
        EXPECT_FALSE(trait.hasValue);
        codes.push_back(trait.code);
    }
    EXPECT_EQ(codes, GetParam().codes);
}

INSTANTIATE_TEST_SUITE_P(Traits, VHXMLTranslatorWeaponTraits,
                         testing::Values(TraitsCase{"TwoTraits", "AP, Blast", {"AP", "Blast"}},
                                         TraitsCase{"BlanksDoNotSeparate", "Twin AP", {"Twin AP"}},
                                         TraitsCase{"EmptyPiecesAreSkipped", "AP,,Blast", {"AP", "Blast"}},
                                         TraitsCase{"LeadingComma", ",AP", {"AP"}},
                                         TraitsCase{"TrailingComma", "AP,", {"AP"}},
                                         TraitsCase{"BlanksOnly", " , ", {}}, TraitsCase{"Empty", "", {}}),
                         [](const testing::TestParamInfo<TraitsCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(VHXMLTranslatorCatalogues, WeaponTraitsSkipEmptyPieces)
{
    // The same splitting applies to traits read from the catalogue file.
    const Weapon weapon = reader.GetWeapon("Ram Plate");
    ASSERT_EQ(weapon.traits.size(), 2u);
    EXPECT_EQ(weapon.traits[1].code, "Brutal");
}

struct PerkCase {
    const char* name;
    const char* key;
    const char* expectedName;
    int expectedType;
};

class VHXMLTranslatorPerkLookup : public VHXMLTranslatorCatalogues,
                                  public testing::WithParamInterface<PerkCase> {};

TEST_P(VHXMLTranslatorPerkLookup, MatchesCodeShortNameOrNameIgnoringCase)
{
    // A key matches a perk's code, short name or name, ignoring case, but only as a whole, so Iron
    // finds nothing. A miss returns a Perk with an empty name and type kPerk.
    const Perk perk = reader.GetPerk(GetParam().key);
    EXPECT_EQ(perk.name, GetParam().expectedName);
    EXPECT_EQ(perk.type, GetParam().expectedType);
}

INSTANTIATE_TEST_SUITE_P(Perks, VHXMLTranslatorPerkLookup,
                         testing::Values(PerkCase{"Code", "IN1", "Iron Nerve", Perk::kPerk},
                                         PerkCase{"ShortName", "IN", "Iron Nerve", Perk::kPerk},
                                         PerkCase{"Name", "Iron Nerve", "Iron Nerve", Perk::kPerk},
                                         PerkCase{"NameInOtherCase", "iron nerve", "Iron Nerve", Perk::kPerk},
                                         PerkCase{"ShortNameInOtherCase", "in", "Iron Nerve", Perk::kPerk},
                                         PerkCase{"Flaw", "SL", "Sluggish", Perk::kFlaw},
                                         PerkCase{"Aux", "Jammer", "Jammer", Perk::kAux},
                                         PerkCase{"Armor", "RA", "Reactive Armor", Perk::kArmor},
                                         PerkCase{"Unknown", "Iron", "", Perk::kPerk},
                                         PerkCase{"Empty", "", "", Perk::kPerk}),
                         [](const testing::TestParamInfo<PerkCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(VHXMLTranslatorCatalogues, PerkFieldsAreTrimmedAndFlagsExact)
{
    // The short name IN finds the perk whose code is IN1. Its rules and value come back as trimmed
    // text.
    const Perk nerve = reader.GetPerk("IN");
    EXPECT_EQ(nerve.code, "IN1");
    EXPECT_EQ(nerve.shortName, "IN");
    EXPECT_EQ(nerve.rules, "Ignores the first fear test.");
    EXPECT_EQ(nerve.value, "2");
    EXPECT_TRUE(nerve.useValue);
    // ECM reaches the perk named Jammer through another of its keys.
    const Perk jammer = reader.GetPerk("ECM");
    EXPECT_TRUE(jammer.useArc);
    EXPECT_FALSE(jammer.useValueType) << "only the exact text true sets a flag";
    EXPECT_EQ(jammer.valueType, "in");
}

TEST_F(VHXMLTranslatorCatalogues, PerkCatalogueHoldsEveryKeyAndNoMisses)
{
    // After the miss for nobody, the catalogue keys are still only the perks' codes, short names
    // and names, sorted by byte value. IN therefore sorts before IN1, and IN1 before Iron Nerve.
    reader.GetPerk("nobody");
    std::vector<std::string> keys;
    for (const auto& [key, perk] : reader.GetAllPerks())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"ECM", "IN", "IN1", "Iron Nerve", "Jammer", "RA",
                                              "Reactive Armor", "SL", "Sluggish"}));
}

} // namespace
