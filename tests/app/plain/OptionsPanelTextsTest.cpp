// The options panel's texts: option captions, the info line, the weapons table and the option code.
#include "views/OptionsPanelTexts.h"

#include "GameDataBuilders.h"
#include "model/Datacard.h"

#include <gtest/gtest.h>

namespace {

// The sign is always written, so zero reads "+0".
TEST(OptionsPanelTexts, OptionCaptionSignsTheTV)
{
    EXPECT_EQ(OptionsPanelTexts::optionCaption(5, "Extra armor"), "+5 Extra armor");
    EXPECT_EQ(OptionsPanelTexts::optionCaption(0, "Swap"), "+0 Swap");
    EXPECT_EQ(OptionsPanelTexts::optionCaption(-3, "Drop"), "-3 Drop");
}

struct InfoCase {
    const char* name;
    OptionChoices::GroupInfo group;
    const char* expected;
};

class InfoLine : public testing::TestWithParam<InfoCase> {};

// Present parts join with ", " in the order always, counts, allowance, and the allowance shows
// only above 0. With canBeVeteran false and everything else off, the line is the refusal alone.
TEST_P(InfoLine, ListsTheVeteranStatus)
{
    EXPECT_EQ(OptionsPanelTexts::infoLine(GetParam().group), GetParam().expected);
}

// Arguments map in order to alwaysVeteran, canBeVeteran, countsAsVeteran and veteranOptionsLeft.
OptionChoices::GroupInfo groupInfo(bool always, bool canBe, bool counts, int left)
{
    OptionChoices::GroupInfo group;
    group.alwaysVeteran = always;
    group.canBeVeteran = canBe;
    group.countsAsVeteran = counts;
    group.veteranOptionsLeft = left;
    return group;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InfoLine,
    testing::Values(InfoCase{"AlwaysCountsAndAllowance", groupInfo(true, true, true, 2),
                             "Always veteran, Counts as veteran, 2 veteran options available"},
                    InfoCase{"CannotTakeVeteranOptions", groupInfo(false, false, false, 0),
                             "Cannot take veteran options"},
                    InfoCase{"CanBeVeteranSaysNothing", groupInfo(false, true, false, 0), ""},
                    InfoCase{"CountsAsVeteranAlone", groupInfo(false, true, true, 0), "Counts as veteran"},
                    InfoCase{"AllowanceAlone", groupInfo(false, true, false, 1),
                             "1 veteran options available"}),
    [](const testing::TestParamInfo<InfoCase>& param) { return param.param.name; });

TEST(OptionsPanelTexts, WeaponRowsAndSummary)
{
    Datacard card;
    WeaponRef gun = MakeMount("LAC", 0, 2);
    gun.MutableWeapon().accuracy = 1;
    // The weapon's accuracy is 1, yet column 1 shows 0: the override is used even though it is
    // zero.
    gun.accuracyOverride = 0;
    gun.arc = "F";
    WeaponRef rockets = MakeMount("RP", 3);
    WeaponRef mortar = MakeMount("LM", -2);
    card.weapons = {gun, rockets, mortar};

    const std::vector<OptionsPanelTexts::WeaponRow> rows = OptionsPanelTexts::weaponRows(card);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][0], "LAC");
    // An accuracy override of 0 is a real value.
    EXPECT_EQ(rows[0][1], "0");
    EXPECT_EQ(rows[0][2], "F");
    EXPECT_EQ(rows[0][4], "2");
    EXPECT_EQ(rows[0][7], "");
    EXPECT_EQ(rows[1][1], "0");
    // Column 7 shows one "o" per round, so 3 rounds give "ooo", while the mortar's -2 shows
    // nothing.
    EXPECT_EQ(rows[1][7], "ooo");
    EXPECT_EQ(rows[2][7], "");
    // Rounds of 0 or less show alike: no rounds.
    EXPECT_EQ(OptionsPanelTexts::weaponsSummary(card), "LAC, RP (3), LM");
    // Column 7's header is "rounds", matching the marks above.
    EXPECT_EQ(OptionsPanelTexts::weaponHeader()[7], "rounds");
}

TEST(OptionsPanelTexts, ManyWeaponsAllListed)
{
    Datacard card;
    for (int index = 0; index < 25; ++index)
        card.weapons.push_back(MakeMount("W" + std::to_string(index)));
    // 25 weapons give 25 rows; the row list has no cap.
    EXPECT_EQ(OptionsPanelTexts::weaponRows(card).size(), 25u);
}

TEST(OptionsPanelTexts, OptionCodeShowsTheLimitsKeys)
{
    Option option = MakeOption("Swap");
    option.source = "<option name=\"Swap\"/>";
    option.localLimits->key = "{max=1}";
    // The code is laid out as a leading newline and the source, then "grouplimits: " and a line
    // for the group limits, empty here. Last come "locallimits: " and the local key {max=1}.
    EXPECT_EQ(OptionsPanelTexts::optionCode(option),
              "\n<option name=\"Swap\"/>\ngrouplimits: \n\nlocallimits: \n{max=1}");
}

} // namespace
