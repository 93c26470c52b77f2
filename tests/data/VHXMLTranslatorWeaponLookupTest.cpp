/*
 * Checks how VHXMLTranslator finds weapons of weapons.xml by name and how it reads a datacard's
 * weapon mounts. Each test writes a fresh data folder through the fixture, loads it with
 * LoadBaseFiles, then queries GetWeapon, GetAllWeapons or GetDatacard. The lookup test derives its
 * expected answers from LowerCase, so the reader must fold case exactly as LowerCase does.
 */
#include "DataFolderFiles.h"
#include "RecordingPlatform.h"
#include "TempFolder.h"
#include "data/VHXMLTranslator.h"
#include "model/VHText.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

// A data folder made for the test: weapons.xml from the test's text, one card whose weapons
// element is the test's text; removed at the end.
class VHXMLTranslatorWeaponLookup : public testing::Test {
protected:
    // cardWeapons is spliced raw into the card's weapons element, so it must be well-formed XML;
    // the default leaves the card with no mounts.
    void WriteFolder(const std::string& weaponList, const std::string& cardWeapons = "")
    {
        WriteDataFolder(folder, weaponList);
        Write("datacards/Card.xml", "<datacard><name>Card</name><type>Walker</type><faction>F</faction>"
                                    "<stats><armor>3</armor></stats><weapons>" +
                                        cardWeapons + "</weapons></datacard>");
    }
    void Write(const std::string& name, const std::string& text) { TempFolder::Write(folder / name, text); }
    static std::string WeaponElement(const std::string& name, const std::string& damage = "x1")
    {
        return "<Weapon><Name>" + name + "</Name><Damage>" + damage + "</Damage></Weapon>";
    }

    TempFolder folder;
    RecordingPlatform platform;
};

// Names of many lengths, letters in both cases, Latin-1 capitals and small letters, the
// multiplication and division signs, and ASCII signs that differ from each other in the bit that
// tells capitals from small letters.
const char* const kNames[] = {
    "G",
    "Gun",
    "Mortar7",
    "Lancer 8",
    "Lancer 10",
    "Heavy Rotary Cannon",
    "Heavy Rotary Cannoo",
    "\xC3\x89p\xC3\xA9"
    "e",
    "\xC3\x89P\xC3\x89"
    "E LONGUE DU NORD",
    "a\xC3\x97"
    "b",
    "a\xC3\xB7"
    "c",
    "Gun@Mount",
    "Gun[Left]",
    "\xC3\x8E"
    "le",
};

// Literals are split after each byte escape because a hex escape takes every following hex digit,
// so an e written straight after one would join it. Queries with a trailing blank, a changed sign
// or the empty text are meant to find nothing.
const char* const kQueries[] = {
    "G",
    "g",
    "gun",
    "GUN",
    "Gu",
    "MORTAR7",
    "mortar7 ",
    "lancer 8",
    "LANCER 10",
    "heavy rotary cannon",
    "HEAVY ROTARY CANNOO",
    "Heavy Rotary Cannon ",
    "\xC3\xA9p\xC3\xA9"
    "e",
    "\xC3\x89P\xC3\x89"
    "E",
    "\xC3\xA9p\xC3\xA9"
    "e longue du nord",
    "\xC3\xA9p\xC3\x89"
    "e Longue Du Nord",
    "A\xC3\x97"
    "B",
    "a\xC3\xB7"
    "b",
    "A\xC3\xB7"
    "C",
    "gun`mount",
    "GUN@MOUNT",
    "gun{left}",
    "GUN[LEFT]",
    "\xC3\xAE"
    "LE",
    "\xC3\x8E"
    "LE",
    "\xC3\xAE"
    "le",
    "",
};

// Every query finds the weapon whose name equals it after LowerCase, and no other.
TEST_F(VHXMLTranslatorWeaponLookup, NamesMatchExactlyWhenLowerCased)
{
    std::string weapons;
    for (const char* name : kNames)
        weapons += WeaponElement(name);
    WriteFolder(weapons);
    VHXMLTranslator reader(folder.path.string() + "/");
    ASSERT_TRUE(reader.LoadBaseFiles());
    // Equal sizes show that no two names fold to one catalogue key, so each query below can match
    // at most one name.
    ASSERT_EQ(reader.GetAllWeapons().size(), std::size(kNames));
    for (const char* query : kQueries) {
        // Stays empty when no name matches, so GetWeapon must then give a weapon with an empty
        // name. For example, the empty query and "mortar7 " match nothing, as no trimming is
        // applied here.
        std::string expected;
        for (const char* name : kNames)
            if (LowerCase(name) == LowerCase(query))
                expected = name;
        EXPECT_EQ(reader.GetWeapon(query).name, expected) << "query \"" << query << "\"";
    }
}

// Hundreds of weapons, each mounted under its name in other letter case; the catalogue's keys are
// the names in lower case.
TEST_F(VHXMLTranslatorWeaponLookup, ALargeCatalogueFindsEveryMount)
{
    // Damage cycles from 0 to 8, so a mount bound to the wrong weapon would show a wrong damage.
    constexpr int kWeapons = 700;
    std::string weapons;
    std::string mounts;
    for (int index = 0; index < kWeapons; ++index) {
        const std::string name = "Weapon Pattern " + std::to_string(index);
        weapons += WeaponElement(name, std::to_string(index % 9));
        // Upper-case mounts must still resolve, since the catalogue's keys are lower case.
        mounts += "<weapon name='" + UpperCase(name) + "'/>";
    }
    WriteFolder(weapons, mounts);
    VHXMLTranslator reader(folder.path.string() + "/");
    ASSERT_TRUE(reader.LoadBaseFiles());
    // An empty load report shows that each of the 700 mounts found its weapon.
    EXPECT_TRUE(reader.GetLoadReport().Entries().empty());
    const Datacard card = reader.GetDatacard("Card");
    ASSERT_EQ(card.weapons.size(), static_cast<std::size_t>(kWeapons));
    for (int index = 0; index < kWeapons; ++index) {
        EXPECT_EQ(card.weapons[index].GetWeapon().name, "Weapon Pattern " + std::to_string(index));
        EXPECT_EQ(card.weapons[index].GetWeapon().damage, index % 9);
    }
    const std::map<std::string, Weapon> all = reader.GetAllWeapons();
    ASSERT_EQ(all.size(), static_cast<std::size_t>(kWeapons));
    // The map sorts its keys, and "weapon pattern 0" comes first because 0 sorts before every
    // other leading digit; it also shows the keys are stored in lower case.
    EXPECT_EQ(all.begin()->first, "weapon pattern 0");
}

// One mount's attribute text, with the trait codes, rounds and accuracy override the reader should
// derive from it.
struct MountCase {
    const char* name;
    const char* attributes;
    std::vector<std::string> traits;
    int rounds;
    int accuracy;
};

class VHXMLTranslatorMountAttributes : public VHXMLTranslatorWeaponLookup,
                                       public testing::WithParamInterface<MountCase> {};

// A mount's numbers read as StrToIntDef reads them, and its trait texts as WeaponRef::AddTraits
// splits them, the reload trait first.
TEST_P(VHXMLTranslatorMountAttributes, ReadAsTheirTextsSay)
{
    // The case's attributes follow name='Gun', so a second name attribute, as in
    // FirstOfANameCounts, comes after the first and must be ignored.
    WriteFolder(WeaponElement("Gun"), std::string("<weapon name='Gun' ") + GetParam().attributes + "/>");
    VHXMLTranslator reader(folder.path.string() + "/");
    ASSERT_TRUE(reader.LoadBaseFiles());
    const Datacard card = reader.GetDatacard("Card");
    ASSERT_EQ(card.weapons.size(), 1u);
    const WeaponRef& mount = card.weapons[0];
    std::vector<std::string> traits;
    for (const WeaponTrait& trait : mount.traits)
        traits.push_back(trait.code);
    EXPECT_EQ(traits, GetParam().traits);
    EXPECT_EQ(mount.rounds, GetParam().rounds);
    EXPECT_EQ(mount.accuracyOverride, GetParam().accuracy);
    EXPECT_EQ(mount.GetWeapon().name, "Gun");
}

// The first case names kNoAccuracyOverride and the rest write -99 for the same no-override value.
// Hex takes both $ and 0x forms ($1F is 31, 0x10 is 16). 2147483647 is the largest int and is
// kept, while 2147483648 and the eleven-digit rounds overflow and fall back to -99 and 0. Quotes
// keep "Heavy Gun" as one trait.
INSTANTIATE_TEST_SUITE_P(
    Mounts, VHXMLTranslatorMountAttributes,
    testing::Values(MountCase{"OneTrait", "trait='Braced'", {"Braced"}, 0, WeaponRef::kNoAccuracyOverride},
                    MountCase{"TraitAfterReload", "trait='Braced' reloads='true'", {"R", "Braced"}, 0, -99},
                    MountCase{"TraitThenTraits", "traits='B, C' trait='A'", {"A", "B", "C"}, 0, -99},
                    MountCase{"BlanksSeparate", "trait=' Twin  AP '", {"Twin", "AP"}, 0, -99},
                    MountCase{"QuotesGroup", "trait='\"Heavy Gun\",X'", {"Heavy Gun", "X"}, 0, -99},
                    MountCase{"ReloadOnlyWhenTrue", "reloads='TRUE' trait='R'", {"R"}, 0, -99},
                    MountCase{"EmptyTraits", "trait='' traits=''", {}, 0, -99},
                    MountCase{"PlainNumbers", "rounds='12' acc='007'", {}, 12, 7},
                    MountCase{"SignedNumbers", "rounds='-3' acc='+2'", {}, -3, 2},
                    MountCase{"HexNumbers", "rounds='$1F' acc='0x10'", {}, 31, 16},
                    MountCase{
                        "TenDigits", "rounds='1234567890' acc='2147483647'", {}, 1234567890, 2147483647},
                    MountCase{"TooLarge", "rounds='99999999999' acc='2147483648'", {}, 0, -99},
                    MountCase{"NotNumbers", "rounds='1 ' acc='one'", {}, 0, -99},
                    MountCase{"EmptyNumbers", "rounds='' acc=''", {}, 0, -99},
                    MountCase{"FirstOfANameCounts", "rounds='4' rounds='5' name='Other'", {}, 4, -99}),
    [](const testing::TestParamInfo<MountCase>& info) { return std::string(info.param.name); });

} // namespace
