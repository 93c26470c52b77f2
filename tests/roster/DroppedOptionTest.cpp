/*
 * Tests DroppedOption::Describe, which turns a dropped or refused option into one sentence for the
 * player, using names from the group NamedGroup builds. Unit index -1 marks a group option, and an
 * index past the units reports the unit as gone. The fourth value marks a refused tick, and a very
 * long group name is quoted by its start.
 */
#include "roster/DroppedOption.h"

#include "model/CombatGroup.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// A group of two walkers, the group and the first walker named as the player may name them.
CombatGroup NamedGroup(const std::string& groupName, const std::string& unitName)
{
    CombatGroup group;
    group.customName = groupName;
    Unit unit;
    unit.datacard.cardName = "Foundry Warden";
    // There are two units, so index 5 lies past the end and is reported one-based as unit 6.
    group.units = {unit, unit};
    // Only the first unit is renamed, and Describe shows it as "Warden (Foundry Warden)".
    group.units[0].customName = unitName;
    return group;
}

struct Case {
    const char* name;
    DroppedOption option;
    std::string groupName;
    std::string expected;
};

// Far longer than any name Describe quotes in full.
const std::string kLongName = "Old Ironsides " + std::string(100000, 'n');
// The first 200 characters (14 + 186) followed by a three-byte marker, the form in which Describe
// quotes a long name.
const std::string kLongNameStart = "Old Ironsides " + std::string(186, 'n') + "\xE2\x80\xA6";

TEST(DroppedOption, TellsThePlayerInOneSentence)
{
    const Case cases[] = {
        {"a group option",
         {"g", -1, "Hold the Line"},
         "Lance",
         "Option \"Hold the Line\" of combat group \"Lance\" is not allowed any more; dropped."},
        {"a unit option",
         {"g", 0, "Extra Armor"},
         "Lance",
         "Option \"Extra Armor\" of unit \"Warden (Foundry Warden)\" of combat group \"Lance\" is not "
         "allowed any more; "
         "dropped."},
        {"a unit that is gone",
         {"g", 5, "Extra Armor"},
         "Lance",
         "Option \"Extra Armor\" of unit 6 of combat group \"Lance\": the unit is gone; dropped."},
        {"a tick refused",
         {"g", -1, "Hold the Line", true},
         "Lance",
         "Option \"Hold the Line\" of combat group \"Lance\" cannot be taken now."},
        {"a name of any length, quoted by its start",
         {"g", -1, "Hold the Line", true},
         kLongName,
         "Option \"Hold the Line\" of combat group \"" + kLongNameStart + "\" cannot be taken now."},
    };
    for (const Case& testCase : cases)
        EXPECT_EQ(testCase.option.Describe(NamedGroup(testCase.groupName, "Warden")), testCase.expected)
            << testCase.name;
}

} // namespace
