/*
 * Checks what OptionChoices::For reports about one group of a bundled roster. For each option it
 * covers whether the option is listed, available, chosen, available as added and enabled, and what
 * TV it shows; it also covers the group's veteran and army-command switches. Each case adds a
 * group through RosterEdits, may tick options or flip switches through the same edits, and then
 * reads the list. Table cases run as gtest parameterised suites named after each case. The plain
 * tests cover unknown ids, list order, and that reading the list leaves the roster as it was.
 */
#include "rules/OptionChoices.h"

#include "BundledRoster.h"
#include "roster/RosterEdits.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>

// What the options panel lists, on a Foundry Host of the bundled data set at PL 2.

namespace {

struct ChoicesRoster {
    // Each test builds its own roster, so ticks made in one case never reach the next.
    Roster roster = BundledRoster("AC-FH", 2);
    // The edits act on roster, and members initialise in declaration order, so roster must stay
    // declared before edits.
    RosterEdits edits{roster};

    std::string Add(const std::string& definition)
    {
        // Only the id is kept; later the group is found by that id or as the roster's last group.
        return edits.AddGroup(BundledGroupDef(roster, definition)).newGroupId;
    }

    void Choose(const std::string& groupId, int unitIndex, const std::string& option)
    {
        // Options are chosen by their text, so the group is found by id to turn that text into its
        // index in the group's own list.
        for (const CombatGroup& group : roster.combatGroups) {
            if (group.id == groupId) {
                // An ASSERT inside a void helper only returns from Choose, so callers check
                // HasFatalFailure themselves. The option's text is streamed so that a refused tick
                // names it.
                ASSERT_TRUE(
                    edits.SetOptionChosen(groupId, unitIndex, OptionIndex(group, option), true).tickTaken)
                    << option;
                return;
            }
        }
        // Reached only when no group has this id.
        FAIL() << "no group " << groupId;
    }
};

// Returns a copy of the first entry with a matching name, or nothing when the option is not
// listed.
std::optional<OptionChoices::Entry> Listed(const OptionChoices& choices, const std::string& option)
{
    for (const OptionChoices::Entry& entry : choices.options) {
        if (entry.name == option)
            return entry;
    }
    return std::nullopt;
}

struct ListCase {
    const char* name;
    const char* definition;
    // Run on the roster and the new group's id before the list is read.
    std::function<void(ChoicesRoster&, const std::string&)> setUp;
    // -1 asks about the group itself; 0 and up ask about that unit of the group.
    int unitIndex;
    // When true, options the rules refuse are still listed, marked unavailable and not enabled.
    bool showUnavailable;
    const char* option;
    bool listed;
    bool available;
    bool chosen;
    // Expected availability on the group as it was added, before its later ticks; see the Refit
    // Veterans cases.
    bool availableAsAdded;
    bool enabled;
    // Expected TV; cases where the option is not listed give 0, and the field is never read for
    // them.
    int tv;
};

// A set-up that does nothing, for cases that read the list of a fresh group.
const auto kNothing = [](ChoicesRoster&, const std::string&) {};

const ListCase kListCases[] = {
    {"AnAvailableUnitOptionIsListedAndEnabled", "Vanguard Lance", kNothing, 0, false, "Rivet Gun", true, true,
     false, false, true, 5},
    {"AnUnavailableUnitOptionIsLeftOut", "Vanguard Lance", kNothing, 0, false, "Foundry Autocannon Refit",
     false, false, false, false, false, 0},
    {"AnUnavailableUnitOptionIsListedDisabledWhenAskedFor", "Vanguard Lance", kNothing, 0, true,
     "Foundry Autocannon Refit", true, false, false, false, false, 10},
    {"AChosenUnitOptionIsTickedAndCanBeCleared", "Vanguard Lance",
     [](ChoicesRoster& r, const std::string& id) { r.Choose(id, 0, "Rivet Gun"); }, 0, false, "Rivet Gun",
     true, false, true, false, true, 5},
    {"AnotherUnitDoesNotShowTheChoice", "Vanguard Lance",
     [](ChoicesRoster& r, const std::string& id) { r.Choose(id, 0, "Rivet Gun"); }, 1, false, "Rivet Gun",
     true, true, false, false, true, 5},
    {"AUnitOptionIsNotListedForTheGroup", "Vanguard Lance", kNothing, -1, false, "Rivet Gun", false, false,
     false, false, false, 0},
    {"AUnitOptionIsListedDisabledForTheGroupWhenAskedFor", "Vanguard Lance", kNothing, -1, true, "Rivet Gun",
     true, false, false, false, false, 5},
    {"AnAvailableGroupOptionIsListedForTheGroup", "Vanguard Lance", kNothing, -1, false, "Hold the Line",
     true, true, false, false, true, 10},
    {"AGroupOptionTheGroupAsAddedWouldTakeIsListedDisabled", "Vanguard Lance",
     [](ChoicesRoster& r, const std::string& id) { r.Choose(id, -1, "Seasoned Crews"); }, -1, false,
     "Refit Veterans", true, false, false, true, false, 5},
    {"AChosenOptionTheRulesNoLongerAllowCanBeCleared", "Slagline Battery",
     [](ChoicesRoster& r, const std::string& id) {
         // At PL 3 Ranging Designators can be ticked. Going back to PL 2 leaves it chosen under
         // rules that no longer allow it, and it must then show as ticked and enabled so it can be
         // cleared.
         r.roster.pl = 3;
         r.Choose(id, -1, "Ranging Designators");
         r.roster.pl = 2;
     },
     -1, false, "Ranging Designators", true, false, true, false, true, 10},
    {"AnOptionWithAnAlternativeTVShowsIt", "Brakk Siege Lance", kNothing, 0, false, "Slag Cannon Magazine",
     true, true, false, false, true, 12},
    {"ANegativeTVIsShownAsItIs", "Vanguard Lance", kNothing, 0, false, "Green Crew", true, true, false, false,
     true, -5},
};

// Lets gtest print a case by its name instead of dumping its bytes.
void PrintTo(const ListCase& listCase, std::ostream* out)
{
    *out << listCase.name;
}

class OptionList : public testing::TestWithParam<ListCase> {};

TEST_P(OptionList, ShowsTheOptionAsTheRulesJudgeIt)
{
    const ListCase& c = GetParam();
    ChoicesRoster r;
    const std::string groupId = r.Add(c.definition);
    // A failed ASSERT inside Choose does not end this test, so the fatal failure is checked here
    // before the list is read.
    c.setUp(r, groupId);
    if (testing::Test::HasFatalFailure())
        return;

    const OptionChoices choices = OptionChoices::For(r.roster, groupId, c.unitIndex, c.showUnavailable);

    ASSERT_TRUE(choices.found);
    const std::optional<OptionChoices::Entry> entry = Listed(choices, c.option);
    // Asserted so that a missing entry is never dereferenced below.
    ASSERT_EQ(entry.has_value(), c.listed);
    if (!entry)
        return;
    EXPECT_EQ(entry->available, c.available);
    EXPECT_EQ(entry->chosen, c.chosen);
    EXPECT_EQ(entry->availableAsAdded, c.availableAsAdded);
    EXPECT_EQ(entry->enabled, c.enabled);
    EXPECT_EQ(entry->tv, c.tv);
    // Checks that optionIndex points at the option with the same text in the new group's list.
    // This relies on the added group being the roster's last.
    EXPECT_EQ(
        r.roster.combatGroups.back().availableOptions[static_cast<std::size_t>(entry->optionIndex)].text,
        c.option);
}

INSTANTIATE_TEST_SUITE_P(BundledData, OptionList, testing::ValuesIn(kListCases),
                         [](const testing::TestParamInfo<ListCase>& info) {
                             // Test names come from the cases, so each name must be unique and a
                             // valid identifier.
                             return std::string(info.param.name);
                         });

struct InfoCase {
    const char* name;
    const char* definition;
    std::function<void(ChoicesRoster&, const std::string&)> setUp;
    OptionChoices::GroupInfo expected;
};

void PrintTo(const InfoCase& infoCase, std::ostream* out)
{
    *out << infoCase.name;
}

// Braces fill GroupInfo's members in declaration order, so these parameters must keep that order.
OptionChoices::GroupInfo Info(bool alwaysVeteran, bool canBeVeteran, bool isVeteran, bool countsAsVeteran,
                              int veteranOptionsLeft, bool canBeArmyCommander, bool armyCommandGroup)
{
    return {alwaysVeteran,      canBeVeteran,       isVeteran,       countsAsVeteran,
            veteranOptionsLeft, canBeArmyCommander, armyCommandGroup};
}

const InfoCase kInfoCases[] = {
    {"AnOrdinaryGroupCanBeVeteranAndLead", "Vanguard Lance", kNothing,
     Info(false, true, false, false, 0, true, false)},
    {"TheUsersVeteranSwitchShows", "Vanguard Lance",
     [](ChoicesRoster& r, const std::string& id) { r.edits.SetVeteran(id, true); },
     Info(false, true, true, false, 0, true, false)},
    {"AnAlwaysVeteranGroupIsVeteran", "Forge Guard", kNothing, Info(true, true, true, false, 0, true, false)},
    {"AGroupThatCannotBeVeteranSaysSo", "Gantry Recon Pair", kNothing,
     Info(false, false, false, false, 0, true, false)},
    {"AGroupThatCannotLeadTheArmySaysSo", "Slagline Battery", kNothing,
     Info(false, true, false, false, 0, false, false)},
    {"TheArmyCommandSwitchShows", "Vanguard Lance",
     [](ChoicesRoster& r, const std::string& id) { r.edits.SetArmyCommand(id, true); },
     Info(false, true, false, false, 0, true, true)},
    {"VeteranOptionsLeftShow", "Vanguard Lance",
     [](ChoicesRoster& r, const std::string& id) { r.Choose(id, -1, "Seasoned Crews"); },
     Info(false, true, false, false, 2, true, false)},
};

class GroupInfo : public testing::TestWithParam<InfoCase> {};

TEST_P(GroupInfo, DescribesTheGroupsSwitches)
{
    ChoicesRoster r;
    const std::string groupId = r.Add(GetParam().definition);
    GetParam().setUp(r, groupId);
    // Unit -1 with unavailable options hidden; only the group part of the result is read.
    const OptionChoices::GroupInfo info = OptionChoices::For(r.roster, groupId, -1, false).group;
    const OptionChoices::GroupInfo& expected = GetParam().expected;
    EXPECT_EQ(info.alwaysVeteran, expected.alwaysVeteran);
    EXPECT_EQ(info.canBeVeteran, expected.canBeVeteran);
    EXPECT_EQ(info.isVeteran, expected.isVeteran);
    EXPECT_EQ(info.countsAsVeteran, expected.countsAsVeteran);
    EXPECT_EQ(info.veteranOptionsLeft, expected.veteranOptionsLeft);
    EXPECT_EQ(info.canBeArmyCommander, expected.canBeArmyCommander);
    EXPECT_EQ(info.armyCommandGroup, expected.armyCommandGroup);
}

INSTANTIATE_TEST_SUITE_P(BundledData, GroupInfo, testing::ValuesIn(kInfoCases),
                         [](const testing::TestParamInfo<InfoCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(OptionChoices, CountsAsVeteranComesFromTheDefinition)
{
    // Uses another bundled data set, where the Ferrow Longshots definition makes the group count
    // as veteran without any switch being set.
    Roster roster = BundledRoster("FM-OF", 2);
    RosterEdits edits(roster);
    const std::string groupId = edits.AddGroup(BundledGroupDef(roster, "Ferrow Longshots")).newGroupId;
    EXPECT_TRUE(OptionChoices::For(roster, groupId, -1, false).group.countsAsVeteran);
}

TEST(OptionChoices, AnUnknownGroupOrUnitFindsNothing)
{
    ChoicesRoster r;
    const std::string groupId = r.Add("Vanguard Lance");
    // An unknown group id and a unit index past the group's units must both give found false and
    // an empty list.
    for (const OptionChoices& choices : {OptionChoices::For(r.roster, "no such id", -1, true),
                                         OptionChoices::For(r.roster, groupId, 3, true)}) {
        EXPECT_FALSE(choices.found);
        EXPECT_TRUE(choices.options.empty());
    }
    // Index 2 is found where 3 is not, so 3 is just past the lance's last unit.
    EXPECT_TRUE(OptionChoices::For(r.roster, groupId, 2, true).found);
}

TEST(OptionChoices, WithUnavailableShownEveryOptionIsListedInOrder)
{
    ChoicesRoster r;
    const std::string groupId = r.Add("Kiln Tractor Train");
    // With unavailable options shown nothing is filtered out, so entry positions match
    // availableOptions one to one.
    const OptionChoices choices = OptionChoices::For(r.roster, groupId, 2, true);
    const CombatGroup& group = r.roster.combatGroups.back();
    ASSERT_EQ(choices.options.size(), group.availableOptions.size());
    for (std::size_t index = 0; index < choices.options.size(); ++index)
        EXPECT_EQ(choices.options[index].optionIndex, static_cast<int>(index));
}

// The group as added is looked up without storing anything: a group that the roster never added (read
// in another way) is judged as an empty group, and the roster's maps stay as they were.
TEST(OptionChoices, ReadingTheListChangesNothing)
{
    ChoicesRoster r;
    const std::string groupId = r.Add("Vanguard Lance");
    r.Choose(groupId, -1, "Seasoned Crews");
    // Emptying the id map and erasing the count-as-veteran flag lets the checks below see that For
    // neither rebuilds the map nor writes the flag back.
    r.roster.groupsById.clear();
    CombatGroup& group = r.roster.combatGroups.back();
    group.flags.erase(GroupDef::CountAsVeteranFlag);
    const std::size_t flagCount = group.flags.size();

    const OptionChoices choices = OptionChoices::For(r.roster, groupId, -1, false);

    EXPECT_TRUE(r.roster.groupsById.empty());
    EXPECT_EQ(group.flags.size(), flagCount);
    // With the flag erased the group no longer counts as veteran, so the value here is read from
    // the group's flags.
    EXPECT_FALSE(choices.group.countsAsVeteran);
    const std::optional<OptionChoices::Entry> refit = Listed(choices, "Refit Veterans");
    ASSERT_TRUE(refit.has_value());
    // Refit Veterans is refused once Seasoned Crews is ticked, as in the table case.
    EXPECT_FALSE(refit->available);
    EXPECT_TRUE(refit->availableAsAdded) << "an empty group has no group honour yet";
}

} // namespace
