/*
 * Checks how VHXMLTranslator turns the basic fixture folder into datacards. It covers the
 * catalogue keys, base cards read from their files, perk and weapon references resolved against
 * the catalogues with the overrides written on each reference, stats, variants built on top of
 * their base cards, and picture names. The fixture points the reader at the fixture image folder
 * and loads the base files in SetUp, so each test's lookups run against a loaded reader. The last
 * test sets no image folder and loads nothing itself, to show the picture fallback. Logged
 * searches the debug lines recorded by the RecordingPlatform.
 */
#include "RecordingPlatform.h"
#include "TestPaths.h"
#include "data/VHXMLTranslator.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using Names = std::vector<std::string>;

class VHXMLTranslatorDatacards : public testing::Test {
protected:
    void SetUp() override
    {
        // The image folder decides which variants keep a picture of their own. Tessar Vel has no
        // image stat here because its picture is found, while the test at the end sets no folder
        // and gets its base's picture instead.
        reader.SetImageFolders(
            VHImageFolders(FixturesDir() + "/reader/images", VHImageFolders::kLineArtFirst));
        // ASSERT in SetUp ends the test before its body when loading fails, so no test goes on to
        // compare against empty catalogues.
        ASSERT_TRUE(reader.LoadBaseFiles());
    }

    // Compares whole lines, leading blanks included, so an expected line must carry the same
    // indentation as the logged one.
    bool Logged(const std::string& line) const
    {
        return std::find(platform.debugLines.begin(), platform.debugLines.end(), line) !=
               platform.debugLines.end();
    }

    // Declared before reader, so it is constructed first and destroyed after the reader.
    RecordingPlatform platform;
    VHXMLTranslator reader{FixturesDir() + "/reader/basic/"};
};

TEST_F(VHXMLTranslatorDatacards, CatalogueHoldsCardsAndVariantsOnly)
{
    Names keys;
    for (const auto& [key, card] : reader.GetAllDatacards())
        keys.push_back(key);
    // The expected keys are in sorted order, so this also checks the order in which
    // GetAllDatacards iterates; variants sit in the same catalogue as base cards.
    EXPECT_EQ(keys, (Names{"Arbiter", "Scout", "Tessar", "Tessar Vel", "Tessar Vel Dune", "Zealot",
                           "Zealot Prime"}));
    EXPECT_TRUE(reader.GetLoadReport().Empty()) << reader.GetLoadReport().ToText();
    EXPECT_TRUE(Logged("   Loading datacard: Tessar"));
    EXPECT_TRUE(Logged("     Variant found: Tessar Vel, based on: Tessar"));
    // The catalogue above holds no Tessar Old, and no variant line for it with a base of * may be
    // logged either.
    EXPECT_FALSE(Logged("     Variant found: Tessar Old, based on: *"));
}

TEST_F(VHXMLTranslatorDatacards, BaseCardFromItsFile)
{
    const Datacard card = reader.GetDatacard("Tessar");
    EXPECT_EQ(card.code, "Tessar");
    // For a base card the code, base name and card name are all the card's own name.
    EXPECT_EQ(card.baseName, "Tessar");
    EXPECT_EQ(card.cardName, "Tessar");
    EXPECT_EQ(card.type, "Hover");
    EXPECT_EQ(card.stats, (VHStatMap{{"armor", "4"},
                                     {"damage1", "S"},
                                     {"damage2", "S"},
                                     {"faction", "Tessar League"},
                                     {"movement1Type", "H"},
                                     {"name", "Tessar"}}));
    // Only direct variants are listed: Tessar Vel Dune is built on Tessar Vel, so it shows up in
    // Tessar Vel's set, not here.
    EXPECT_EQ(card.variantNames, std::set<std::string>{"Tessar Vel"});
}

// Each perk reference is filled from the perk catalogue and then takes what the card writes on it.
// Tessar's Iron Nerve gets value 3, while Zealot, which writes an empty value, keeps the
// catalogue's 2.
TEST_F(VHXMLTranslatorDatacards, PerkReferencesTakeTheirOverrides)
{
    const Datacard card = reader.GetDatacard("Tessar");
    ASSERT_EQ(card.perks.size(), 3u);
    EXPECT_EQ(card.perks[0].name, "Iron Nerve");
    EXPECT_EQ(card.perks[0].value, "3");
    EXPECT_EQ(card.perks[1].name, "Sluggish") << "codes match ignoring case";
    EXPECT_EQ(card.perks[1].type, Perk::kFlaw);
    EXPECT_EQ(card.perks[2].name, "Jammer");
    EXPECT_EQ(card.perks[2].arc, "F") << "a child element wins over the attribute";
    EXPECT_EQ(card.perks[2].valueType, "in");
}

TEST_F(VHXMLTranslatorDatacards, WeaponReferencesWithTheirMounts)
{
    const Datacard card = reader.GetDatacard("Tessar");
    ASSERT_EQ(card.weapons.size(), 2u);
    const WeaponRef& carbine = card.weapons[0];
    // The reference keeps the code as the card wrote it, while GetWeapon gives the catalogue entry
    // it resolved to.
    EXPECT_EQ(carbine.code, "Kestrel Carbine");
    EXPECT_EQ(carbine.arc, "F");
    EXPECT_EQ(carbine.rounds, 3);
    EXPECT_EQ(carbine.accuracyOverride, 2);
    ASSERT_EQ(carbine.traits.size(), 2u);
    EXPECT_EQ(carbine.traits[0].code, "R");
    EXPECT_EQ(carbine.traits[1].code, "Twin");
    EXPECT_EQ(carbine.GetWeapon().name, "Kestrel Carbine");

    const WeaponRef& lance = card.weapons[1];
    EXPECT_EQ(lance.code, "THORN LANCE");
    EXPECT_EQ(lance.rounds, 1) << "blanks before the digits are allowed";
    // An absent accuracy leaves the kNoAccuracyOverride sentinel rather than a number.
    EXPECT_EQ(lance.accuracyOverride, WeaponRef::kNoAccuracyOverride);
    ASSERT_EQ(lance.traits.size(), 2u);
    EXPECT_EQ(lance.traits[1].code, "Reach");
    EXPECT_EQ(lance.GetWeapon().name, "Thorn Lance") << "weapon names match ignoring case";
}

// MutableWeapon changes only the weapon held by this one reference.
TEST_F(VHXMLTranslatorDatacards, ChangingACardsWeaponLeavesOtherCardsAndTheCatalogue)
{
    const Weapon catalogued = reader.GetWeapon("Kestrel Carbine");
    Datacard changed = reader.GetDatacard("Tessar");
    // Fetched before the change, so its check shows the change does not reach a copy taken
    // earlier; the fresh GetDatacard below shows the same for later copies.
    const Datacard other = reader.GetDatacard("Tessar");
    ASSERT_FALSE(changed.weapons.empty());
    changed.weapons[0].MutableWeapon().rateOfFire = catalogued.rateOfFire + 4;
    changed.weapons[0].MutableWeapon().traits.emplace_back("AP");

    EXPECT_EQ(changed.weapons[0].GetWeapon().rateOfFire, catalogued.rateOfFire + 4);
    EXPECT_EQ(other.weapons[0].GetWeapon(), catalogued);
    EXPECT_EQ(reader.GetDatacard("Tessar").weapons[0].GetWeapon(), catalogued);
    EXPECT_EQ(reader.GetWeapon("Kestrel Carbine"), catalogued);
}

// Zealot's stats come from a stats element rather than from child elements of the card itself.
TEST_F(VHXMLTranslatorDatacards, StatsFromTheStatsElement)
{
    const Datacard card = reader.GetDatacard("Zealot");
    EXPECT_EQ(card.code, "Zealot");
    // The code stays Zealot, so the card is still looked up under that key while GetName shows the
    // name stat.
    EXPECT_EQ(card.GetName(), "Zealot Squad") << "a name stat replaces the display name only";
    EXPECT_EQ(card.GetStat("armor"), "3") << "the later of two stats wins";
    EXPECT_TRUE(card.HasStat("sensors"));
    // HasStat and GetStat differ here: the stat exists, but its text is empty because it holds
    // elements.
    EXPECT_EQ(card.GetStat("sensors"), "") << "a stat holding elements reads as empty";
    EXPECT_TRUE(card.HasStat("size"));
    // The faction is taken from elsewhere when the card gives none, and the fallback is announced
    // in the debug log checked below.
    EXPECT_EQ(card.GetStat("faction"), "Zealot Brotherhood") << "without a faction of the card's own";
    EXPECT_TRUE(Logged("No faction found in Zealot Squad"));
}

TEST_F(VHXMLTranslatorDatacards, EveryPerksElementOfTheStatsIsRead)
{
    const Datacard card = reader.GetDatacard("Zealot");
    Names perks;
    for (const Perk& perk : card.perks)
        perks.push_back(perk.name);
    // Only perks elements inside the stats element count; Sluggish shows that a second such
    // element is read too.
    EXPECT_EQ(perks, (Names{"Iron Nerve", "Sluggish"})) << "a perks element beside the stats is not read";
    EXPECT_EQ(card.perks[0].value, "2") << "an empty value attribute keeps the catalogue's value";
}

// One mount of the Zealot card: index picks the weapon reference, and name becomes the test name
// suffix.
struct MountCase {
    const char* name;
    std::size_t index;
    Names traits;
    int rounds;
    int accuracyOverride;
};

class VHXMLTranslatorMounts : public VHXMLTranslatorDatacards,
                              public testing::WithParamInterface<MountCase> {};

TEST_P(VHXMLTranslatorMounts, ReadTheMountAttributes)
{
    const Datacard card = reader.GetDatacard("Zealot");
    // ASSERT_LT keeps an out-of-range index from reading past the end of weapons.
    ASSERT_LT(GetParam().index, card.weapons.size());
    const WeaponRef& mount = card.weapons[GetParam().index];
    Names traits;
    for (const WeaponTrait& trait : mount.traits)
        traits.push_back(trait.code);
    EXPECT_EQ(traits, GetParam().traits);
    EXPECT_EQ(mount.rounds, GetParam().rounds);
    EXPECT_EQ(mount.accuracyOverride, GetParam().accuracyOverride);
}

// The name generator turns each case's name into the test name, so case names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Mounts, VHXMLTranslatorMounts,
    testing::Values(
        // reloads="True", rounds="", acc="2 ": no reload trait, and both numbers take their defaults.
        MountCase{"CapitalTrueAndUnreadableNumbers", 0, {}, 0, WeaponRef::kNoAccuracyOverride},
        // reloads="true" with traits="R, Twin": the reload trait comes first and again from the text.
        MountCase{"ReloadTraitTwice", 1, {"R", "R", "Twin"}, 0, WeaponRef::kNoAccuracyOverride}),
    [](const testing::TestParamInfo<MountCase>& info) { return std::string(info.param.name); });

TEST_F(VHXMLTranslatorDatacards, CardFileWithCapitalExtension)
{
    // Scout's card file has its extension in capitals and is still read.
    EXPECT_EQ(reader.GetDatacard("Scout").type, "Infantry");
}

TEST_F(VHXMLTranslatorDatacards, VariantStartsFromItsBase)
{
    const Datacard base = reader.GetDatacard("Tessar");
    const Datacard variant = reader.GetDatacard("Tessar Vel");
    EXPECT_EQ(variant.code, "Tessar Vel");
    EXPECT_EQ(variant.cardName, "Tessar Vel");
    EXPECT_EQ(variant.baseName, "Tessar");
    EXPECT_EQ(variant.GetName(), "Tessar Vel");
    EXPECT_EQ(variant.type, "Hover");
    EXPECT_EQ(variant.GetStat("faction"), "Tessar League");
    // The variant copies its base's perks as they are, since it changes none of them.
    EXPECT_EQ(variant.perks, base.perks);
    // Holds only Tessar Vel Dune, the variant built directly on Tessar Vel.
    EXPECT_EQ(variant.variantNames, std::set<std::string>{"Tessar Vel Dune"});
    // Its own picture exists in the photo folder, so it keeps it.
    EXPECT_FALSE(variant.HasStat("image"));
}

TEST_F(VHXMLTranslatorDatacards, VariantOperationsAreApplied)
{
    const Datacard variant = reader.GetDatacard("Tessar Vel");
    // The base Tessar has 2 weapon references, so the third comes from the variant's operations;
    // it is the added Thorn Lance, found by its exact code.
    ASSERT_EQ(variant.weapons.size(), 3u);
    const auto lance = std::find_if(variant.weapons.begin(), variant.weapons.end(),
                                    [](const WeaponRef& mount) { return mount.code == "Thorn Lance"; });
    ASSERT_NE(lance, variant.weapons.end());
    EXPECT_EQ(lance->GetWeapon().name, "Thorn Lance");
}

// Tessar Vel Dune is written before Tessar Vel yet is still built on it, so variants are built
// after all cards are read rather than in file order.
TEST_F(VHXMLTranslatorDatacards, VariantOfAVariantWrittenBeforeItsBase)
{
    const Datacard variant = reader.GetDatacard("Tessar Vel Dune");
    EXPECT_EQ(variant.baseName, "Tessar Vel");
    EXPECT_EQ(variant.weapons.size(), reader.GetDatacard("Tessar Vel").weapons.size());
    EXPECT_TRUE(variant.variantNames.empty());
    EXPECT_EQ(variant.GetStat("image"), "Tessar Vel.png")
        << "without a picture of its own it shows its base's";
}

// Zealot Prime's base is read from a later file; it inherits type, armor, weapons and picture.
TEST_F(VHXMLTranslatorDatacards, VariantOfACardFromALaterFile)
{
    const Datacard variant = reader.GetDatacard("Zealot Prime");
    EXPECT_EQ(variant.type, "Infantry");
    EXPECT_EQ(variant.GetStat("armor"), "3");
    EXPECT_EQ(variant.weapons.size(), 2u);
    EXPECT_EQ(variant.GetStat("image"), "Zealot.png");
    EXPECT_EQ(reader.GetDatacard("Zealot").variantNames, std::set<std::string>{"Zealot Prime"});
    // Arbiter has no variants, so its set stays empty rather than missing.
    EXPECT_TRUE(reader.GetDatacard("Arbiter").variantNames.empty());
}

TEST_F(VHXMLTranslatorDatacards, LookupsAreExactAndMissesStoreNothing)
{
    const std::size_t size = reader.GetAllDatacards().size();
    // Cleared so that only the lines logged by the lookups below are compared.
    platform.debugLines.clear();
    // Keys are matched exactly, so lower-case tessar misses and an empty card comes back.
    EXPECT_EQ(reader.GetDatacard("tessar").cardName, "");
    EXPECT_EQ(platform.debugLines, Names{"    Card not found: tessar"});
    EXPECT_EQ(reader.GetDatacard("").cardName, "");
    EXPECT_EQ(platform.debugLines.size(), 1u) << "the empty name is not looked up";
    // A miss adds no empty card to the catalogue.
    EXPECT_EQ(reader.GetAllDatacards().size(), size);
}

// GetDatacard returns a copy, so changing stats or clearing weapons on it leaves the stored card
// as it was.
TEST_F(VHXMLTranslatorDatacards, CopiesAreTheCallers)
{
    Datacard card = reader.GetDatacard("Tessar");
    card.SetStat("armor", "99");
    card.weapons.clear();
    EXPECT_EQ(reader.GetDatacard("Tessar").GetStat("armor"), "4");
    EXPECT_EQ(reader.GetDatacard("Tessar").weapons.size(), 2u);
}

// No image folder is set and LoadBaseFiles is never called; the first lookup loads the folder
// itself.
TEST(VHXMLTranslatorDatacardPictures, WithoutPicturesAVariantShowsItsBasePicture)
{
    RecordingPlatform platform;
    VHXMLTranslator reader(FixturesDir() + "/reader/basic/");
    // With no picture to be found, the variant shows its base's picture name, built from the base
    // name with .png.
    EXPECT_EQ(reader.GetDatacard("Tessar Vel").GetStat("image"), "Tessar.png");
    // Fetching the variant's picture writes nothing into the base card, which still has no image
    // stat.
    EXPECT_FALSE(reader.GetDatacard("Tessar").HasStat("image")) << "reading a picture name changes no card";
}

} // namespace
