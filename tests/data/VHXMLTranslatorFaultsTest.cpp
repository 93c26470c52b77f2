/*
 * Runs VHXMLTranslator over the faults fixture folder, which mixes faulty entries with good ones.
 * Each fault must become one load report entry with its file, element and reason, in reading
 * order, while the entries around it still load. Further tests check how perk keys resolve when
 * codes and names clash in letter case. They also check that queries over faulty parts of
 * rulesets.xml give empty texts and report what they skipped. Unknown references must keep their
 * place, and a picture name leading out of its folder must be reported.
 */
#include "RecordingPlatform.h"
#include "TestPaths.h"
#include "data/VHXMLTranslator.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The faults data set holds one fault per weapon, perk, card and variant; each is skipped
// and reported, and everything after it still loads.
class VHXMLTranslatorFaults : public testing::Test {
protected:
    // The fixture sets no image folders, so the picture fault is met only in the standalone test
    // further down.
    void SetUp() override { ASSERT_TRUE(reader.LoadBaseFiles()); }

    std::string folder = FixturesDir() + "/reader/faults/";
    RecordingPlatform platform;
    // folder must be declared before reader: members are initialised in declaration order, and
    // this initialiser reads folder.
    VHXMLTranslator reader{folder};
};

struct ReportedCase {
    const char* file;
    const char* element;
    // Matched as a part of the reason, so the rest of the reason text may change without breaking
    // the test.
    const char* reasonPart;
};

TEST_F(VHXMLTranslatorFaults, ReportsEverySkippedEntryInReadingOrder)
{
    // Card files come before all variant entries, because variants are built after every card is
    // read. Loop Two is reported as a cycle first, then Loop One and After Loop fail because their
    // base Loop Two was never built.
    const ReportedCase expected[] = {
        {"weapons.xml", "Weapon", "a weapon needs a Name text"},
        {"weapons.xml", "Weapon Heavy", "damage \"heavy\" is neither"},
        {"weapons.xml", "Weapon Dull", "a weapon needs a Damage text"},
        {"weapons.xml", "Weapon Nested", "Traits holds elements"},
        {"weapons.xml", "weapon", "not a Weapon element"},
        {"perks.xml", "perk", "an entry needs a code, short name or name"},
        {"perks.xml", "flaw B1", "name holds elements"},
        {"datacards/Broken.xml", "", "card skipped"},
        {"datacards/Good.xml", "perk Z9", "no such entry in perks.xml"},
        {"datacards/Good.xml", "weapon Missing Gun", "no such weapon in weapons.xml"},
        {"datacards/Good.xml", "Weapon", "not a weapon element"},
        {"datacards/Good.xml", "variant", "a variant needs a name"},
        {"datacards/Nameless.xml", "name", "a card needs a name text"},
        {"datacards/Typeless.xml", "type", "a card needs a type text"},
        {"datacards/Good.xml", "variant Orphan", "its base card \"Nowhere\" does not exist"},
        {"datacards/Good.xml", "variant Loop Two", "comes back to it through \"Loop One\""},
        {"datacards/Good.xml", "variant Loop One", "its base \"Loop Two\" was not built"},
        {"datacards/Good.xml", "variant After Loop", "its base \"Loop Two\" was not built"},
    };
    const std::vector<VHLoadEntry>& entries = reader.GetLoadReport().Entries();
    // The count is checked first, printing the whole report on failure, so the loop never indexes
    // past either array.
    ASSERT_EQ(entries.size(), std::size(expected)) << reader.GetLoadReport().ToText();
    for (std::size_t index = 0; index < entries.size(); ++index) {
        SCOPED_TRACE(entries[index].file + ": " + entries[index].element + ": " + entries[index].reason);
        // Entries carry the full path, the data folder followed by the file's relative name.
        EXPECT_EQ(entries[index].file, folder + expected[index].file);
        EXPECT_EQ(entries[index].element, expected[index].element);
        EXPECT_NE(entries[index].reason.find(expected[index].reasonPart), std::string::npos);
    }
    // Skipped entries go only to Entries; Messages stays empty.
    EXPECT_TRUE(reader.GetLoadReport().Messages().empty()) << "entries are shown together, not one by one";
}

TEST_F(VHXMLTranslatorFaults, GoodEntriesAroundTheFaultsLoad)
{
    std::vector<std::string> weapons;
    for (const auto& [key, weapon] : reader.GetAllWeapons())
        weapons.push_back(key);
    // Weapon keys are stored in lower case, while lookups such as GetWeapon("Twin Gun") ignore
    // case.
    EXPECT_EQ(weapons, (std::vector<std::string>{"first", "last", "maul", "twin gun"}));
    EXPECT_EQ(reader.GetWeapon("Twin Gun").name, "twin gun") << "a later name in other letter case replaces";
    EXPECT_EQ(reader.GetWeapon("Twin Gun").damage, 2);
    EXPECT_EQ(reader.GetWeapon("Maul").damage, 1234);
    EXPECT_FALSE(reader.GetWeapon("Maul").strengthBased);
    EXPECT_EQ(reader.GetWeapon("Last").damage, 4);
    EXPECT_TRUE(reader.GetWeapon("Last").strengthBased);

    EXPECT_EQ(reader.GetPerk("A1").name, "Alpha");
    EXPECT_EQ(reader.GetPerk("C1").name, "Charlie");
    // B1's flaw was skipped for markup in its name, so the lookup gives an empty perk.
    EXPECT_EQ(reader.GetPerk("B1").name, "");

    std::vector<std::string> cards;
    for (const auto& [key, card] : reader.GetAllDatacards())
        cards.push_back(key);
    EXPECT_EQ(cards, (std::vector<std::string>{"Good", "Zulu", "Zulu Far"}));
}

struct PerkKeyCase {
    const char* name;
    const char* key;
    const char* expectedName;
};

class VHXMLTranslatorFaultyPerkKeys : public VHXMLTranslatorFaults,
                                      public testing::WithParamInterface<PerkKeyCase> {};

TEST_P(VHXMLTranslatorFaultyPerkKeys, TheKeyAsWrittenWinsOverItsOtherCase)
{
    EXPECT_EQ(reader.GetPerk(GetParam().key).name, GetParam().expectedName);
}

// An exact key is tried first and wins over another perk whose key differs only in case; only when
// none matches exactly does the lookup ignore case, and blanks are not trimmed.
INSTANTIATE_TEST_SUITE_P(
    Keys, VHXMLTranslatorFaultyPerkKeys,
    testing::Values(PerkKeyCase{"UpperCaseCode", "C1", "Charlie"},
                    PerkKeyCase{"LowerCaseCode", "c1", "Little Charlie"},
                    PerkKeyCase{"OtherCaseFallsBackToIgnoringCase", "ALPHA", "Alpha Two"},
                    PerkKeyCase{"LaterCodeTakesAnEarlierName", "Alpha", "Alpha Two"},
                    PerkKeyCase{"EarlierPerkKeepsItsCode", "A1", "Alpha"},
                    PerkKeyCase{"TrailingBlankFindsNothing", "C1 ", ""}),
    [](const testing::TestParamInfo<PerkKeyCase>& info) { return std::string(info.param.name); });

// A query over a faulty part of rulesets.xml gives its empty answer, and reports what it
// could not use.
struct QueryCase {
    const char* name;
    std::function<std::string(VHXMLTranslator&)> query;
    std::string expected;
    // The elements expected in the report after the query, in report order; empty when the query
    // must report nothing.
    std::vector<std::string> reportedElements;
};

class VHXMLTranslatorFaultyQueries : public VHXMLTranslatorFaults,
                                     public testing::WithParamInterface<QueryCase> {};

TEST_P(VHXMLTranslatorFaultyQueries, GiveEmptyTextsAndReportWhy)
{
    // Cleared so that only entries added by the query are compared, not the faults reported by the
    // load.
    reader.ClearLoadReport();
    EXPECT_EQ(GetParam().query(reader), GetParam().expected);
    std::vector<std::string> elements;
    for (const VHLoadEntry& entry : reader.GetLoadReport().Entries())
        elements.push_back(entry.element);
    EXPECT_EQ(elements, GetParam().reportedElements) << reader.GetLoadReport().ToText();
}

// Returns the PLs text and the note joined by a bar. The note starts as "untouched" so a call that
// never writes it can be told apart: an empty field guide name gives "|untouched".
std::string DetailsOf(VHXMLTranslator& reader, const std::string& faction, const std::string& fieldGuide)
{
    std::string note = "untouched";
    std::vector<VHTag> tags;
    const std::string pls = reader.GetFieldGuideDetails("Faulty", faction, fieldGuide, note, tags);
    return pls + "|" + note;
}

INSTANTIATE_TEST_SUITE_P(
    Queries, VHXMLTranslatorFaultyQueries,
    testing::Values(
        QueryCase{"FactionPictureHoldingMarkup",
                  [](VHXMLTranslator& reader) {
                      std::vector<std::string> images;
                      const std::vector<std::string> names = reader.GetFactionNames("Faulty", images);
                      // at() throws instead of reading past the end if either list comes back
                      // empty, and the test then fails rather than crashing.
                      return names.at(0) + "|" + images.at(0);
                  },
                  "F|",
                  {"image"}},
        QueryCase{"PlsAndNoteHoldingMarkup",
                  [](VHXMLTranslator& reader) { return DetailsOf(reader, "F", "Marked"); },
                  "|",
                  {"pls", "note"}},
        QueryCase{"EmptyFieldGuideNameMatchesNothing",
                  [](VHXMLTranslator& reader) { return DetailsOf(reader, "", ""); },
                  "|untouched",
                  {}},
        QueryCase{"EmptyExtensionNameMatchesNothing",
                  [](VHXMLTranslator& reader) { return reader.GetExtensionFileInfo("Faulty", ""); },
                  "",
                  {}},
        QueryCase{"DescriptionFileWithoutDescription",
                  [](VHXMLTranslator& reader) { return reader.GetExtensionFileInfo("Faulty", "Bare"); },
                  "",
                  {"file_info"}}),
    [](const testing::TestParamInfo<QueryCase>& info) { return std::string(info.param.name); });

// Image folders must be set before LoadBaseFiles, so this test builds its own reader rather than
// using the fixture, whose SetUp loads without them.
TEST(VHXMLTranslatorFaultyPictures, PictureNameLeadingOutOfThePictureFolderIsRefused)
{
    RecordingPlatform platform;
    const std::string folder = FixturesDir() + "/reader/faults/";
    VHXMLTranslator reader(folder);
    reader.SetImageFolders(VHImageFolders(FixturesDir() + "/reader/images", VHImageFolders::kLineArtFirst));
    ASSERT_TRUE(reader.LoadBaseFiles());
    const std::vector<VHLoadEntry>& entries = reader.GetLoadReport().Entries();
    const auto refused = std::find_if(entries.begin(), entries.end(), [](const VHLoadEntry& entry) {
        return entry.element == "variant Zulu Far";
    });
    ASSERT_NE(refused, entries.end()) << reader.GetLoadReport().ToText();
    EXPECT_EQ(refused->file, folder + "datacards/Zulu.xml");
    EXPECT_NE(refused->reason.find("leads out of its folder"), std::string::npos) << refused->reason;
    // The image stat still holds the text as written; the refusal shows up only in the report.
    EXPECT_EQ(reader.GetDatacard("Zulu Far").GetStat("image"), "../../escape.png");
}

// An unknown perk or weapon still takes its place on the card, as a default Perk or Weapon; the
// weapon reference keeps its code.
TEST_F(VHXMLTranslatorFaults, UnknownReferencesStillTakeTheirPlace)
{
    const Datacard card = reader.GetDatacard("Good");
    ASSERT_EQ(card.perks.size(), 1u);
    EXPECT_EQ(card.perks[0], Perk());
    ASSERT_EQ(card.weapons.size(), 1u);
    EXPECT_EQ(card.weapons[0].code, "Missing Gun");
    EXPECT_EQ(card.weapons[0].GetWeapon(), Weapon());
}

TEST_F(VHXMLTranslatorFaults, TextlessTagReadsAsEmpty)
{
    // Cleared so that the check at the end covers only this query.
    reader.ClearLoadReport();
    std::string note;
    std::vector<VHTag> tags;
    EXPECT_EQ(reader.GetFieldGuideDetails("Faulty", "F", "Alpha", note, tags), "1,2,3,4");
    ASSERT_EQ(tags.size(), 2u);
    // A tag without text reads as an empty value and adds nothing to the report.
    EXPECT_EQ(tags[0].name, "empty");
    EXPECT_EQ(tags[0].value, "");
    EXPECT_EQ(tags[1].value, "Good");
    EXPECT_TRUE(reader.GetLoadReport().Empty()) << reader.GetLoadReport().ToText();
}

} // namespace
