#include "FilesTempFolder.h"
#include "RosterCompare.h"
#include "bench/SyntheticRoster.h"
#include "files/VHFileHandler.h"
#include "files/VHRosterGameData.h"

#include <gtest/gtest.h>

namespace {

// The game data of the synthetic roster: one rule set and its field guide.
class SyntheticGameData : public VHRosterGameData {
public:
    explicit SyntheticGameData(const FieldGuide& guide) : guide(guide) {}

    std::vector<std::string> GetRulesetNames() override { return {guide.ruleset}; }
    std::vector<std::string> GetExtensionNames(const std::string&) override { return {}; }
    bool BuildFieldGuide(const std::string& ruleset, const std::string&, const std::set<std::string>&,
                         const std::set<std::string>&, FieldGuide& fieldGuide) override
    {
        fieldGuide = guide;
        fieldGuide.ruleset = ruleset;
        return true;
    }

private:
    FieldGuide guide;
};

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

    SyntheticRoster built = MakeSyntheticRoster(3);
    SyntheticGameData data{built.roster.fieldGuide};
    VHFileHandler handler{""};
};

TEST_F(SyntheticRoundTrip, ThroughAFile)
{
    FilesTempFolder folder;
    ASSERT_TRUE(handler.SaveRoster(&built.roster, folder.File("synthetic.vhr")));
    Roster loaded;
    const VHRosterLoadResult result = handler.LoadRoster(&loaded, folder.File("synthetic.vhr"), data);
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
