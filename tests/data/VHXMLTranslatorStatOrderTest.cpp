#include "DataFolderFiles.h"
#include "RecordingPlatform.h"
#include "TempFolder.h"
#include "data/VHXMLTranslator.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using Stats = VHStatMap;

struct StatCard {
    const char* file;
    const char* stats; // the content of the card's stats element
    Stats expected;    // besides "name" and "faction"
};

// The reader remembers the order of the last card's stats for the next card that lists the same
// ones; cards read one after another with the same, other and repeated stat names each keep their own.
TEST(VHXMLTranslatorStatOrder, EveryCardKeepsItsOwnStatsWhateverTheOrderBefore)
{
    const StatCard cards[] = {
        {"A1",
         "<size>1</size><armor>2</armor><comm>3</comm>",
         {{"armor", "2"}, {"comm", "3"}, {"size", "1"}}},
        {"A2",
         "<size>4</size><armor>5</armor><comm>6</comm>",
         {{"armor", "5"}, {"comm", "6"}, {"size", "4"}}},
        {"A3",
         "<armor>7</armor><size>8</size><comm>9</comm>",
         {{"armor", "7"}, {"comm", "9"}, {"size", "8"}}},
        {"A4", "<size>1</size><size>2</size><comm/>", {{"comm", ""}, {"size", "2"}}},
        {"A5", "<size>3</size><size>4</size><comm>x</comm>", {{"comm", "x"}, {"size", "4"}}},
        {"A6", "<size>5</size><armor>6</armor>", {{"armor", "6"}, {"size", "5"}}},
        {"A7",
         "<size>7</size><armor>8</armor><comm>9</comm><extra>0</extra>",
         {{"armor", "8"}, {"comm", "9"}, {"extra", "0"}, {"size", "7"}}},
        {"A8", "", {}},
        {"A9",
         "<size>1</size><armor>2</armor><comm>3</comm>",
         {{"armor", "2"}, {"comm", "3"}, {"size", "1"}}},
    };
    const TempFolder folder;
    WriteDataFolder(folder);
    for (const StatCard& card : cards)
        TempFolder::Write(folder / (std::string("datacards/") + card.file + ".xml"),
                          std::string("<datacard><name>") + card.file +
                              "</name><type>Walker</type><faction>F</faction><stats>" + card.stats +
                              "</stats></datacard>");

    RecordingPlatform platform;
    VHXMLTranslator reader(folder.path.string());
    ASSERT_TRUE(reader.LoadBaseFiles());
    EXPECT_TRUE(reader.GetLoadReport().Empty()) << reader.GetLoadReport().ToText();
    for (const StatCard& card : cards) {
        Stats expected = card.expected;
        expected["name"] = card.file;
        expected["faction"] = "F";
        EXPECT_EQ(reader.GetDatacard(card.file).stats, expected) << card.file;
    }
}

} // namespace
