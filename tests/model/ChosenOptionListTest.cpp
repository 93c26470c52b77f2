/*
 * Checks the stamp contract of ChosenOptionList: each change through push_back, insert, erase or
 * assignment from a vector must give a stamp not seen before, a copy shares its source's stamp,
 * and a list left empty by a move, Take or clear reports stamp 0.
 */
#include "model/ChosenOptionList.h"
#include "GameDataBuilders.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

// Equal stamps promise equal options; every change gives a stamp no list had before.
TEST(ChosenOptionList, EveryChangeGivesANewStampAndCopiesKeepIt)
{
    ChosenOptionList list;
    EXPECT_EQ(list.Stamp(), 0u);
    // Seeding the set with 0 makes a change that yields stamp 0 fail, since 0 belongs to the empty
    // list.
    std::set<std::uint64_t> seen = {0};
    const auto expectNewStamp = [&](const char* change) {
        EXPECT_TRUE(seen.insert(list.Stamp()).second) << change;
    };
    list.push_back(MakeOption("Rockets"));
    expectNewStamp("push_back");
    list.insert(list.begin(), MakeOption("Flares"));
    expectNewStamp("insert");
    EXPECT_EQ(list[0].text, "Flares");
    const ChosenOptionList copy = list;
    EXPECT_EQ(copy.Stamp(), list.Stamp());
    list.erase(list.begin());
    expectNewStamp("erase");
    // These options equal the list after the first push_back, yet a fresh stamp is still required,
    // so the stamp cannot be derived from the content.
    list = std::vector<Option>{MakeOption("Rockets")};
    expectNewStamp("assigned options equal to an earlier list's");
    EXPECT_EQ(copy.size(), 2u) << "the copy keeps its options";
}

TEST(ChosenOptionList, AnEmptiedListHasStampZero)
{
    ChosenOptionList list = {MakeOption("Rockets")};
    ChosenOptionList moved = std::move(list);
    EXPECT_NE(moved.Stamp(), 0u);
    EXPECT_TRUE(list.empty()); // NOLINT(bugprone-use-after-move): what a move leaves is promised
    EXPECT_EQ(list.Stamp(), 0u);
    const std::vector<Option> taken = moved.Take();
    EXPECT_EQ(taken.size(), 1u);
    EXPECT_TRUE(moved.empty());
    EXPECT_EQ(moved.Stamp(), 0u);
    ChosenOptionList cleared = {MakeOption("Flares")};
    cleared.clear();
    EXPECT_EQ(cleared.Stamp(), 0u);
}

} // namespace
