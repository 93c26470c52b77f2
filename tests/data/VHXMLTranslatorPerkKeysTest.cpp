/*
 * Checks how VHXMLTranslator finds perks and flaws from perks.xml, by code, short name or name.
 * Where no exact key exists, the lookup ignores case, including Latin-1 capitals. Other tests
 * check how the perk references on a card take their attributes. WriteFolder writes the data
 * folder with the test's perk list and a single card "Card", whose perks element holds the given
 * references. Each test then builds a reader over the folder and calls LoadBaseFiles before any
 * lookup.
 */
#include "DataFolderFiles.h"
#include "RecordingPlatform.h"
#include "TempFolder.h"
#include "data/VHXMLTranslator.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

// A data folder made for the test: perks.xml from the test's text, one card whose perks element
// is the test's text; removed at the end.
class VHXMLTranslatorPerkKeys : public testing::Test {
protected:
    void WriteFolder(const std::string& perkList, const std::string& cardPerks = "")
    {
        WriteDataFolder(folder, "", perkList);
        Write("datacards/Card.xml", "<datacard><name>Card</name><type>Walker</type><faction>F</faction>"
                                    "<stats><armor>3</armor><perks>" +
                                        cardPerks + "</perks></stats></datacard>");
    }
    void Write(const std::string& name, const std::string& text) { TempFolder::Write(folder / name, text); }

    TempFolder folder;
    RecordingPlatform platform;
};

TEST_F(VHXMLTranslatorPerkKeys, ALargeCatalogueFindsEveryKey)
{
    // Hundreds of keys, and a hundred codes that differ from earlier ones in letter case only.
    constexpr int kPerks = 400;
    constexpr int kLowerCodes = 100;
    std::string perks;
    for (int index = 0; index < kPerks; ++index) {
        const std::string number = std::to_string(index);
        perks += "<perk code='C" + number + "'><name>Name " + number + "</name><short>S" + number +
                 "</short></perk>";
    }
    for (int index = 0; index < kLowerCodes; ++index) {
        const std::string number = std::to_string(index);
        perks += "<flaw code='c" + number + "'><name>Lower " + number + "</name></flaw>";
    }
    WriteFolder(perks);
    VHXMLTranslator reader(folder.path.string() + "/");
    ASSERT_TRUE(reader.LoadBaseFiles());

    // Every perk must be found by its code, its short name and its name, and also by its name in
    // capitals and its short name in small letters.
    for (int index = 0; index < kPerks; ++index) {
        const std::string number = std::to_string(index);
        SCOPED_TRACE("perk " + number);
        EXPECT_EQ(reader.GetPerk("C" + number).name, "Name " + number);
        EXPECT_EQ(reader.GetPerk("S" + number).name, "Name " + number);
        EXPECT_EQ(reader.GetPerk("Name " + number).name, "Name " + number);
        EXPECT_EQ(reader.GetPerk("NAME " + number).name, "Name " + number);
        // "c" plus the number hits a flaw's exact code below 100. Above that, no exact code
        // exists, so the case-insensitive match finds the perk C.
        EXPECT_EQ(reader.GetPerk("s" + number).name, "Name " + number);
        // The code in lower case is its own perk's where one has it, else found ignoring case.
        EXPECT_EQ(reader.GetPerk("c" + number).name,
                  index < kLowerCodes ? "Lower " + number : "Name " + number);
    }
    // C400 was never written, so the lookup gives a default perk with an empty name.
    EXPECT_EQ(reader.GetPerk("C" + std::to_string(kPerks)).name, "");
    // "Name" is the start of every perk's name but no whole key, so nothing matches.
    EXPECT_EQ(reader.GetPerk("Name").name, "");

    const std::map<std::string, Perk> all = reader.GetAllPerks();
    // The map holds one entry per key: 400 perks × 3 keys (code, short, name) plus 100 flaws × 2
    // keys (code, name) gives 1400 entries. The lower-case codes are entries of their own.
    EXPECT_EQ(all.size(), static_cast<std::size_t>(3 * kPerks + 2 * kLowerCodes));
    EXPECT_EQ(all.at("C7").name, "Name 7");
    EXPECT_EQ(all.at("c7").name, "Lower 7");
    EXPECT_EQ(all.at("Lower 7").type, Perk::kFlaw);
    // A second call must return the same map.
    EXPECT_EQ(reader.GetAllPerks(), all);
}

// name becomes the test name. key is the text looked up. expectedName is the perk name it must
// find, with "" meaning no match.
struct CaseKey {
    const char* name;
    const char* key;
    const char* expectedName;
};

class VHXMLTranslatorLatinCapitals : public VHXMLTranslatorPerkKeys,
                                     public testing::WithParamInterface<CaseKey> {};

// Latin-1 capitals count as capitals: a key whose only capital is one is found in small letters
// and the other way round; the multiplication sign is no letter.
TEST_P(VHXMLTranslatorLatinCapitals, KeysMatchIgnoringLatinCase)
{
    // Three perks whose codes contain non-ASCII UTF-8 letters or a sign. Each parameter looks one
    // of them up written in another case.
    WriteFolder("<perk code='\xC3\x89lan'><name>Dash</name></perk>"
                "<perk code='\xC3\xB1"
                "and\xC3\xBA'><name>Bird</name></perk>"
                "<perk code='a\xC3\x97"
                "b'><name>Cross</name></perk>");
    VHXMLTranslator reader(folder.path.string() + "/");
    ASSERT_TRUE(reader.LoadBaseFiles());
    EXPECT_EQ(reader.GetPerk(GetParam().key).name, GetParam().expectedName);
}

INSTANTIATE_TEST_SUITE_P(Keys, VHXMLTranslatorLatinCapitals,
                         testing::Values(CaseKey{"CapitalAsWritten", "\xC3\x89lan", "Dash"},
                                         CaseKey{"CapitalInSmallLetters", "\xC3\xA9lan", "Dash"},
                                         CaseKey{"SmallLettersInCapitals",
                                                 "\xC3\x91"
                                                 "AND\xC3\x9A",
                                                 "Bird"},
                                         CaseKey{"SignKept",
                                                 "A\xC3\x97"
                                                 "B",
                                                 "Cross"},
                                         CaseKey{"SignIsNoCapital",
                                                 "a\xC3\xB7"
                                                 "b",
                                                 ""}),
                         [](const testing::TestParamInfo<CaseKey>& info) {
                             // The case's name becomes the suffix of the generated test's name.
                             return std::string(info.param.name);
                         });

TEST_F(VHXMLTranslatorPerkKeys, ReferenceAttributesAreExactAndTheFirstOfANameCounts)
{
    // The card's five references are: a full override; misspelled attributes with Code beside
    // code; code and value each given twice; a value given both as attribute and child; and an aux
    // element with an unknown code.
    WriteFolder("<perk code='IN1' useValue='true'><name>Iron Nerve</name><value>2</value><arc>F</arc></perk>"
                "<flaw code='SL'><name>Sluggish</name></flaw>",
                "<perk code='IN1' value='5' valueType='hex' arc='R'/>"
                "<perk value='' valueTypes='x' ar='y' Code='SL' code='IN1'/>"
                "<perk code='SL' code='IN1' value='1' value='9'/>"
                "<perk code='IN1' value='5'><value>7</value></perk>"
                "<aux code='nobody' arc='L'/>");
    VHXMLTranslator reader(folder.path.string() + "/");
    ASSERT_TRUE(reader.LoadBaseFiles());
    const Datacard card = reader.GetDatacard("Card");
    // Each reference gives a perk, including the unknown one.
    ASSERT_EQ(card.perks.size(), 5u);

    EXPECT_EQ(card.perks[0].name, "Iron Nerve");
    EXPECT_EQ(card.perks[0].value, "5");
    EXPECT_EQ(card.perks[0].valueType, "hex");
    EXPECT_EQ(card.perks[0].arc, "R");

    EXPECT_EQ(card.perks[1].name, "Iron Nerve") << "Code is not code";
    EXPECT_EQ(card.perks[1].value, "2") << "an empty override keeps the catalogue's value";
    // valueTypes is not valueType, so nothing is copied. For the same reason "ar" leaves the
    // catalogue's arc F in place.
    EXPECT_EQ(card.perks[1].valueType, "");
    EXPECT_EQ(card.perks[1].arc, "F");

    // With code given twice, the first one (SL) decides, and so does the first value, 1.
    EXPECT_EQ(card.perks[2].name, "Sluggish");
    EXPECT_EQ(card.perks[2].value, "1");

    EXPECT_EQ(card.perks[3].value, "7") << "the child element wins over the attribute";

    // An unknown code still gives a perk: a default one, with only the arc read from the
    // reference.
    EXPECT_EQ(card.perks[4], [] {
        Perk unknown;
        unknown.arc = "L";
        return unknown;
    }());
    // Only the unknown reference is reported. Its element is named by tag and code.
    ASSERT_EQ(reader.GetLoadReport().Entries().size(), 1u);
    EXPECT_EQ(reader.GetLoadReport().Entries()[0].element, "aux nobody");
    EXPECT_EQ(reader.GetLoadReport().Entries()[0].reason, "no such entry in perks.xml");
}

} // namespace
