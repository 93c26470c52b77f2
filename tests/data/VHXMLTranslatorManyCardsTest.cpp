/*
 * Builds a temporary data folder of 300 generated datacard files, a few of them faulty, and checks
 * four things about VHXMLTranslator: it reads every file, it reports problems in the order of the
 * folder listing, it gives the same load for any number of reading threads, and it reads the
 * folder again once its files change. SetUp writes the base files and the cards. Each test then
 * constructs its own reader over that folder and compares the cards, the load report and the debug
 * lines collected in platform. Describe turns a whole card into one string, so whole loads can be
 * compared with a single EXPECT_EQ.
 */
#include "DataFolderFiles.h"
#include "RecordingPlatform.h"
#include "TempFolder.h"
#include "data/VHXMLTranslator.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <tuple>

namespace {

// What a test can see of a card, on one line.
std::string Describe(const Datacard& card)
{
    // The fields come first, then the stats, mounts, perks and variant names. Each section is
    // closed by " |", so two cards give different strings whenever any of these parts differ.
    std::string text = card.code + " | " + card.baseName + " | " + card.cardName + " | " + card.type + " |";
    for (const auto& [key, value] : card.GetAllStats())
        text += " " + key + "=" + value;
    text += " |";
    for (const WeaponRef& mount : card.weapons)
        text += " " + mount.code + "/" + mount.arc + "/" + mount.GetWeapon().name;
    text += " |";
    for (const Perk& perk : card.perks)
        text += " " + perk.code + "/" + perk.value + "/" + perk.rules;
    text += " |";
    for (const std::string& variant : card.variantNames)
        text += " " + variant;
    return text + " | " + card.picture.GetFileName();
}

// A folder of many card files, some of them faulty, read in the order of the listing;
// removed at the end.
class VHXMLTranslatorManyCards : public testing::Test {
protected:
    void SetUp() override
    {
        // The catalogues hold only the weapon Gun and the perk P. So every card's second mount,
        // 'Missing', is unknown and gives that card's file one entry in the load report.
        WriteDataFolder(folder, "<Weapon><Name>Gun</Name><Damage>x1</Damage></Weapon>",
                        "<perk code='P'><name>Perk</name></perk>");
        for (int index = 0; index < kCards; ++index) {
            const std::string name = CardName(index);
            // Every 50th card lacks its type, so faults are spread over the listing.
            const std::string type = index % 50 == 7 ? "" : "<type>Walker</type>";
            Write("datacards/" + name + ".xml",
                  "<datacard><name>" + name + "</name>" + type +
                      "<faction>F</faction><stats><armor>3</armor><perks><perk code='P'/></perks></stats>"
                      "<weapons><weapon name='Gun'/><weapon name='Missing'/></weapons>"
                      "<variants><variant name='" +
                      name + " V' base='" + name + "'/></variants></datacard>");
        }
    }
    static std::string CardName(int index)
    {
        std::string digits = std::to_string(index);
        // Pads to four digits, for example 7 gives "Card 0007", so that the alphabetical listing
        // follows the index. kCards of 300 stays well inside four digits.
        return "Card " + std::string(4 - digits.size(), '0') + digits;
    }
    void Write(const std::string& name, const std::string& text) { TempFolder::Write(folder / name, text); }

    // kCards / 50 gives the 6 cards without a type, which leaves 294 complete cards.
    static constexpr int kCards = 300;
    TempFolder folder;
    RecordingPlatform platform;
};

TEST_F(VHXMLTranslatorManyCards, ReadsEveryFileAndReportsInListingOrder)
{
    VHXMLTranslator reader(folder.path.string());
    ASSERT_TRUE(reader.LoadBaseFiles());
    std::vector<std::string> expectedFiles;
    for (int index = 0; index < kCards; ++index) {
        const std::string file = (folder.path / "datacards" / (CardName(index) + ".xml")).string();
        // A card without a type is expected once in the report and gives no card under its name.
        // Every other card is expected once for its missing weapon, and its variant must still
        // carry both mounts.
        if (index % 50 == 7) {
            expectedFiles.push_back(file);
            EXPECT_EQ(reader.GetDatacard(CardName(index)).cardName, "");
        } else {
            expectedFiles.push_back(file); // the missing weapon
            const Datacard variant = reader.GetDatacard(CardName(index) + " V");
            EXPECT_EQ(variant.baseName, CardName(index));
            // The unknown weapon still keeps its mount, so the count is two and not one.
            ASSERT_EQ(variant.weapons.size(), 2u);
            EXPECT_EQ(variant.weapons[0].GetWeapon().name, "Gun");
            EXPECT_EQ(variant.perks.size(), 1u);
        }
    }
    std::vector<std::string> reportedFiles;
    for (const VHLoadEntry& entry : reader.GetLoadReport().Entries())
        reportedFiles.push_back(entry.file);
    EXPECT_EQ(reportedFiles, expectedFiles);
    // 294 complete cards, each with one variant, give 2 × (300 − 6) = 588 entries.
    EXPECT_EQ(reader.GetAllDatacards().size(), 2u * (kCards - kCards / 50));

    // The lines logged for card 0 must follow its "Loading" line directly: the weapon lookup with
    // the name in lower case, then its variant, then the next card. So one card's messages are not
    // mixed with another's.
    const auto firstLoading = std::find(platform.debugLines.begin(), platform.debugLines.end(),
                                        "   Loading datacard: " + CardName(0));
    ASSERT_NE(firstLoading, platform.debugLines.end());
    EXPECT_EQ(*(firstLoading + 1), "  CANNOT FIND Weapon missing");
    EXPECT_EQ(*(firstLoading + 2), "     Variant found: " + CardName(0) + " V, based on: " + CardName(0));
    EXPECT_EQ(*(firstLoading + 3), "   Loading datacard: " + CardName(1));
}

TEST_F(VHXMLTranslatorManyCards, EveryNumberOfReadingThreadsGivesTheSameLoad)
{
    // Faults of every kind, and a card given twice: the file listed later wins when it reads.
    Write("datacards/Broken.xml", "<datacard><name>Broken</name>");
    Write("datacards/.xml", "<datacard><name>Nameless</name><type>Walker</type></datacard>");
    Write("datacards/" + CardName(3) + ".XML",
          "<datacard><name>Other</name><type>Tank</type><weapons><bomb/></weapons></datacard>");
    Write("datacards/" + CardName(7) + ".XML", "<datacard><name>Readable</name><type>Tank</type></datacard>");

    // Clears the shared debug lines and loads with a fresh reader using the given thread count. It
    // returns the described cards (in map order), the report entries and the debug lines together,
    // so one comparison covers all three outputs.
    const auto load = [this](unsigned threads) {
        platform.debugLines.clear();
        VHXMLTranslator reader(folder.path.string());
        reader.SetReadingThreads(threads);
        EXPECT_TRUE(reader.LoadBaseFiles());
        std::vector<std::string> cards;
        for (const auto& [name, card] : reader.GetAllDatacards())
            cards.push_back(name + ": " + Describe(card));
        return std::tuple(cards, reader.GetLoadReport().Entries(), platform.debugLines);
    };
    // The single-thread load is the baseline that every other thread count must match exactly.
    const auto oneByOne = load(1);
    EXPECT_EQ(std::get<0>(oneByOne).size(), 2u * (kCards - kCards / 50) + 1)
        << "every card and variant, and the one card of a faulty file that still reads";
    // The set includes the maximum and 0, and each must reproduce the baseline.
    for (const unsigned threads : {2U, 3U, VHXMLTranslator::kMaxReadingThreads, 0U})
        EXPECT_EQ(load(threads), oneByOne) << threads << " threads";
}

TEST_F(VHXMLTranslatorManyCards, AllCardsReadTheFolderAgainWhenItsFilesChanged)
{
    // No LoadBaseFiles call here: the first GetAllDatacards loads the folder by itself, and its
    // count exceeds the file count because of the variants.
    VHXMLTranslator reader(folder.path.string());
    const std::size_t entries = reader.GetAllDatacards().size();
    ASSERT_GT(entries, static_cast<std::size_t>(kCards));

    // Variants make more entries than files, which alone is no reason to read again.
    platform.debugLines.clear();
    // A second call with the files unchanged logs only the size comparison (588 entries against
    // 300 file names) and reads nothing.
    EXPECT_EQ(reader.GetAllDatacards().size(), entries);
    EXPECT_EQ(platform.debugLines, std::vector<std::string>{"Datacards size = " + std::to_string(entries) +
                                                            " Filenames size = " + std::to_string(kCards)});

    Write("datacards/Late.xml",
          "<datacard><name>Late</name><type>Walker</type><faction>F</faction></datacard>");
    // After adding Late.xml and deleting card 0's file, the next call must notice the change.
    std::filesystem::remove(folder.path / "datacards" / (CardName(0) + ".xml"));
    const std::map<std::string, Datacard> cards = reader.GetAllDatacards();
    EXPECT_EQ(cards.count("Late"), 1u) << "a card file added since the load is read";
    EXPECT_EQ(cards.count(CardName(0)), 1u) << "the card of a deleted file stays";
    // Only Late is new, and nothing is dropped for the deleted file, so the count grows by exactly
    // one.
    EXPECT_EQ(cards.size(), entries + 1);
}

} // namespace
