#include "BundledRoster.h"
#include "TempFolder.h"
#include "files/RosterFileWriter.h"
#include "files/VHFileHandler.h"
#include "roster/RosterEdits.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

// A tick the rules refuse, on rosters of the bundled data set that break a size restriction: the group
// option "Hold the Line" is offered to a group whose units the restriction already counts, and the rebuild
// that follows the tick lets it go. The roster is left as it was, so it saves to the same bytes, and the
// player is told the option cannot be taken now, not that an option they never held was dropped.

namespace {

struct RefusedTickCase {
    const char* name;
    // A folder of tests/fixtures/e2e.
    const char* fixture;
    // The group's place in the roster.
    std::size_t groupIndex;
    const char* option;
    const char* sentence;
};

const RefusedTickCase kRefusedTicks[] = {
    {"AGroupOverTheEmberOathSize", "restriction-cl-ember-group-size", 2, "Hold the Line",
     "Option \"Hold the Line\" of combat group \"Concord Pioneer Cadre\" cannot be taken now."},
    {"AVeteranGroupWithTooManyCindermauls", "restriction-cl-veteran-cindermauls", 5, "Hold the Line",
     "Option \"Hold the Line\" of combat group \"Cindermaul Breakers\" cannot be taken now."},
    {"ABreakersGroupOverItsSize", "restriction-fh-breakers-size", 2, "Hold the Line",
     "Option \"Hold the Line\" of combat group \"Cindermaul Breakers\" cannot be taken now."},
};

void PrintTo(const RefusedTickCase& refusedTick, std::ostream* out)
{
    *out << refusedTick.name;
}

// The bytes the roster file of the roster would hold.
std::string SavedBytes(const Roster& roster)
{
    TempFolder folder;
    const std::string fileName = folder / "roster.vhr";
    EXPECT_TRUE(RosterFileWriter().Write(roster, fileName).ok);
    std::ifstream file(fileName, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

class RefusedTick : public testing::TestWithParam<RefusedTickCase> {};

TEST_P(RefusedTick, LeavesTheRosterAsItWasAndSaysTheOptionCannotBeTaken)
{
    Roster roster;
    const VHRosterLoadResult loaded =
        VHFileHandler(GameDataDir() + "/xml/")
            .LoadRoster(&roster, FixturesDir() + "/e2e/" + GetParam().fixture + "/roster.vhr",
                        &BundledReader());
    ASSERT_TRUE(loaded.ok) << loaded.error;
    ASSERT_LT(GetParam().groupIndex, roster.combatGroups.size());
    const CombatGroup& group = roster.combatGroups[GetParam().groupIndex];
    const int optionIndex = OptionIndex(group, GetParam().option);
    ASSERT_GE(optionIndex, 0) << GetParam().option;
    const std::string groupId = group.id;
    const std::string savedBefore = SavedBytes(roster);
    const int tvBefore = roster.GetTotalTV();

    const RosterEdits::Result result = RosterEdits(roster).SetOptionChosen(groupId, -1, optionIndex, true);

    EXPECT_TRUE(result.ok);
    EXPECT_FALSE(result.tickTaken);
    EXPECT_TRUE(result.changedGroups.empty());
    EXPECT_FALSE(result.fieldGuideChanged);
    EXPECT_TRUE(result.dropped.empty()) << "the roster never held the option";
    EXPECT_EQ(result.warnings, std::vector<std::string>{GetParam().sentence});
    EXPECT_EQ(roster.GetTotalTV(), tvBefore);
    EXPECT_EQ(SavedBytes(roster), savedBefore);
}

INSTANTIATE_TEST_SUITE_P(BundledData, RefusedTick, testing::ValuesIn(kRefusedTicks),
                         [](const testing::TestParamInfo<RefusedTickCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
