/*
 * Round-trips a synthetic roster through VHFileHandler in two ways. One goes through SaveRoster
 * and LoadRoster with a file in a temporary folder; the other goes through RosterToLink and
 * RosterFromLink in both link forms. Each expects the loaded roster to match, with no warnings.
 * SetUp checks the roster's shape and gives it a unit number, a custom name and a veteran group,
 * so those fields must survive too.
 */
#include "RosterCompare.h"
#include "TempFolder.h"
#include "bench/SyntheticGameData.h"
#include "bench/SyntheticRoster.h"
#include "files/VHFileHandler.h"

#include <gtest/gtest.h>

namespace {

// Its groups carry a group option marked apply-last that needs the weapons their units' options mount: it
// comes back only when it is read after the units.
class SyntheticRoundTrip : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(built.droppedOptions, 0);
        const CombatGroup& group = built.roster.combatGroups.at(0);
        ASSERT_EQ(group.groupOptions.size(), 2u);
        ASSERT_TRUE(group.groupOptions[1].applyLast);
        built.roster.combatGroups[1].units[3].number = "7";
        built.roster.combatGroups[1].units[3].customName = "Sergeant";
        built.roster.combatGroups[0].veteran = true;
    }

    // Declared before data, which reads built.roster.fieldGuide when it is constructed; members
    // are built in declaration order.
    SyntheticRoster built = MakeSyntheticRoster(3);
    SyntheticGameData data{built.roster.fieldGuide};
    VHFileHandler handler{""};
};

TEST_F(SyntheticRoundTrip, ThroughAFile)
{
    TempFolder folder;
    ASSERT_TRUE(handler.SaveRoster(built.roster, folder / "synthetic.vhr"));
    Roster loaded;
    const VHRosterLoadResult result = handler.LoadRoster(&loaded, folder / "synthetic.vhr", data);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_TRUE(result.warnings.empty());
    ExpectSameRoster(built.roster, loaded, false);
}

TEST_F(SyntheticRoundTrip, ThroughALink)
{
    for (const bool bbCode : {false, true}) {
        Roster loaded;
        const VHRosterLoadResult result =
            handler.RosterFromLink(&loaded, handler.RosterToLink(&built.roster, bbCode), data);
        ASSERT_TRUE(result.ok) << result.error;
        EXPECT_TRUE(result.warnings.empty());
        ExpectSameRoster(built.roster, loaded, true);
    }
}

} // namespace
