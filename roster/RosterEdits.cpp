#include "roster/RosterEdits.h"

#include "data/VHXMLTranslator.h"
#include "model/Roster.h"
#include "model/VHHelpers.h"
#include "roster/ChosenOptions.h"
#include "roster/LoadReportMark.h"
#include "roster/RosterRebuild.h"
#include "roster/RosterSetup.h"
#include "rules/RosterOptionCounts.h"

#include <algorithm>
#include <set>
#include <utility>

namespace {

Unit* UnitAt(CombatGroup& group, int unitIndex)
{
    if (unitIndex < 0 || static_cast<std::size_t>(unitIndex) >= group.units.size()) {
        return nullptr;
    }
    return &group.units[static_cast<std::size_t>(unitIndex)];
}

// An edit that found what it names: ok, and nothing changed yet.
RosterEdits::Result Done()
{
    RosterEdits::Result result;
    result.ok = true;
    return result;
}

RosterEdits::Result Changed(const std::string& groupId)
{
    RosterEdits::Result result = Done();
    result.changedGroups.push_back(groupId);
    return result;
}

// The tags the set-up gives the roster (see ApplySetup).
std::set<std::string> SetupTags(const RosterSetup& setup, const Roster& roster)
{
    if (!setup.rosterOption.empty()) {
        return {setup.rosterOption};
    }
    return roster.fieldGuide.tags.empty() ? std::set<std::string>() : roster.tags;
}

// Rebuilds the group at groupIndex of the roster's display order and answers the chosen options the
// rebuild let go, compared by position. fieldGuideChanged is set when the rebuild changed a definition of
// the field guide; the field guide's own flag stays set for its readers.
std::vector<DroppedOption> RebuildGroup(Roster& roster, std::size_t groupIndex, bool& fieldGuideChanged)
{
    CombatGroup& group = roster.combatGroups[groupIndex];
    const ChosenOptions before(group);
    const bool flagBefore = roster.fieldGuide.definitionsChanged;
    roster.fieldGuide.definitionsChanged = false;
    group.Refresh(&roster);
    if (roster.fieldGuide.definitionsChanged) {
        fieldGuideChanged = true;
    }
    roster.fieldGuide.definitionsChanged = roster.fieldGuide.definitionsChanged || flagBefore;
    const CombatGroup& rebuilt = roster.combatGroups[groupIndex];
    return before.Missing(ChosenOptions(rebuilt), rebuilt.id);
}

// The sentences that tell the player of the dropped options, naming each unit and group as the roster now
// holds it (the option's name alone when its group is gone).
std::vector<std::string> Describe(const Roster& roster, const std::vector<DroppedOption>& dropped)
{
    std::vector<std::string> sentences;
    for (const DroppedOption& option : dropped) {
        const CombatGroup* group = roster.FindGroupById(option.groupId);
        sentences.push_back(group != nullptr ? option.Describe(*group) : option.optionName);
    }
    return sentences;
}

} // namespace

// A rebuild makes a group from its definition, the roster, its switches and its chosen options, and keeps
// its names, numbers and sections: when it gives these choices back, the group is as it was.
struct RosterEdits::Choices {
    explicit Choices(const CombatGroup& group)
        : options(group), veteran(group.veteran), armyCommand(group.armyCommandGroup)
    {}

    bool operator==(const Choices& other) const = default;

    ChosenOptions options;
    bool veteran;
    bool armyCommand;
};

RosterEdits::Result RosterEdits::Rebuilt(std::size_t groupIndex, const Choices& before)
{
    Result result = Done();
    result.dropped = RebuildGroup(roster, groupIndex, result.fieldGuideChanged);
    const CombatGroup& rebuilt = roster.combatGroups[groupIndex];
    if (result.fieldGuideChanged || !(Choices(rebuilt) == before)) {
        result.changedGroups.push_back(rebuilt.id);
    }
    result.warnings = Describe(roster, result.dropped);
    return result;
}

RosterEdits::Result RosterEdits::SetOptionChosen(const std::string& groupId, int unitIndex, int optionIndex,
                                                 bool chosen)
{
    const int groupIndex = roster.FindGroupIndexById(groupId);
    if (groupIndex < 0) {
        return {};
    }
    CombatGroup& group = roster.combatGroups[static_cast<std::size_t>(groupIndex)];
    if (optionIndex < 0 || static_cast<std::size_t>(optionIndex) >= group.availableOptions.size()) {
        return {};
    }
    Unit* unit = nullptr;
    if (unitIndex >= 0) {
        unit = UnitAt(group, unitIndex);
        if (unit == nullptr) {
            return {};
        }
    }
    // A copy: recording the option must not read from a list that the rebuild replaces.
    const Option option = group.availableOptions[static_cast<std::size_t>(optionIndex)];
    const Choices before(group);
    const bool had = group.HasOption(option.text, unit);
    if (chosen && !had) {
        group.AddOption(option, unit, &roster);
    } else if (!chosen && had) {
        group.RemoveOption(option, unit);
        // A chosen copy that is not equal to the offered one (its option group read anew) still goes:
        // the player cleared the option of that name.
        ChosenOptionList& list = unit != nullptr ? unit->options : group.groupOptions;
        if (group.HasOption(option.text, unit)) {
            const auto named = std::find_if(list.begin(), list.end(), [&option](const Option& taken) {
                return taken.text == option.text;
            });
            if (named != list.end()) {
                list.erase(named);
            }
        }
    }
    Result result = Rebuilt(static_cast<std::size_t>(groupIndex), before);
    const CombatGroup& rebuilt = roster.combatGroups[static_cast<std::size_t>(groupIndex)];
    const Unit* rebuiltUnit = nullptr;
    if (unitIndex >= 0 && static_cast<std::size_t>(unitIndex) < rebuilt.units.size()) {
        rebuiltUnit = &rebuilt.units[static_cast<std::size_t>(unitIndex)];
    }
    result.tickTaken =
        (unitIndex < 0 || rebuiltUnit != nullptr) && rebuilt.HasOption(option.text, rebuiltUnit);
    if (chosen && !had && !result.tickTaken) {
        // The rules refused the option, at once or in the rebuild: the roster never held it, so the
        // player is told it cannot be taken, not that it was dropped.
        const auto recorded = std::find_if(
            result.dropped.begin(), result.dropped.end(), [unitIndex, &option](const DroppedOption& each) {
                return each.unitIndex == unitIndex && each.optionName == option.text;
            });
        if (recorded != result.dropped.end()) {
            result.dropped.erase(recorded);
        }
        std::vector<DroppedOption> told = {{groupId, unitIndex, option.text, true}};
        told.insert(told.end(), result.dropped.begin(), result.dropped.end());
        result.warnings = Describe(roster, told);
    }
    return result;
}

RosterEdits::Result RosterEdits::SetVeteran(const std::string& groupId, bool veteran)
{
    const int groupIndex = roster.FindGroupIndexById(groupId);
    if (groupIndex < 0) {
        return {};
    }
    CombatGroup& group = roster.combatGroups[static_cast<std::size_t>(groupIndex)];
    const Choices before(group);
    group.SetVeteran(veteran);
    return Rebuilt(static_cast<std::size_t>(groupIndex), before);
}

RosterEdits::Result RosterEdits::SetArmyCommand(const std::string& groupId, bool armyCommand)
{
    const int groupIndex = roster.FindGroupIndexById(groupId);
    if (groupIndex < 0) {
        return {};
    }
    CombatGroup& group = roster.combatGroups[static_cast<std::size_t>(groupIndex)];
    const Choices before(group);
    group.armyCommandGroup = armyCommand;
    return Rebuilt(static_cast<std::size_t>(groupIndex), before);
}

RosterEdits::Result RosterEdits::AddGroup(const GroupDef& definition)
{
    const CombatGroup group(definition);
    roster.AddCombatGroup(group);
    Result result = Changed(group.id);
    result.groupListChanged = true;
    result.newGroupId = group.id;
    return result;
}

RosterEdits::Result RosterEdits::RemoveGroup(const std::string& groupId)
{
    const int groupIndex = roster.FindGroupIndexById(groupId);
    if (groupIndex < 0) {
        return {};
    }
    roster.combatGroups.erase(roster.combatGroups.begin() + groupIndex);
    roster.groupsById.erase(groupId);
    Result result = Changed(groupId);
    result.groupListChanged = true;
    return result;
}

RosterEdits::Result RosterEdits::DuplicateGroup(const std::string& groupId)
{
    const CombatGroup* group = roster.FindGroupById(groupId);
    if (group == nullptr) {
        return {};
    }
    CombatGroup copy = *group;
    copy.id = NewGUIDString();
    // Unit ids name one unit of the roster: the copy's units are other units.
    for (Unit& unit : copy.units) {
        unit.id = NewGUIDString();
    }
    roster.AddCombatGroup(copy);
    Result result = Changed(copy.id);
    result.groupListChanged = true;
    result.newGroupId = copy.id;
    return result;
}

RosterEdits::Result RosterEdits::MoveGroup(const std::string& groupId, int direction)
{
    const int found = roster.FindGroupIndexById(groupId);
    if (found < 0 || (direction != -1 && direction != 1)) {
        return {};
    }
    const auto groupIndex = static_cast<std::size_t>(found);
    Result result = Done();
    const bool atEnd = direction < 0 ? groupIndex == 0 : groupIndex + 1 >= roster.combatGroups.size();
    if (atEnd) {
        return result;
    }
    const std::size_t other = direction < 0 ? groupIndex - 1 : groupIndex + 1;
    std::swap(roster.combatGroups[groupIndex], roster.combatGroups[other]);
    result.groupListChanged = true;
    result.changedGroups = {roster.combatGroups[other].id, roster.combatGroups[groupIndex].id};
    return result;
}

RosterEdits::Result RosterEdits::RejudgeAll()
{
    Result result = Done();
    // Only the group being rebuilt changes: every other group's counts for the option limits are taken
    // once for the whole pass.
    const RosterOptionCounts counts(roster);
    for (std::size_t groupIndex = 0; groupIndex < roster.combatGroups.size(); ++groupIndex) {
        std::vector<DroppedOption> dropped = RebuildGroup(roster, groupIndex, result.fieldGuideChanged);
        result.changedGroups.push_back(roster.combatGroups[groupIndex].id);
        result.dropped.insert(result.dropped.end(), std::make_move_iterator(dropped.begin()),
                              std::make_move_iterator(dropped.end()));
    }
    result.warnings = Describe(roster, result.dropped);
    return result;
}

RosterEdits::Result RosterEdits::RenameGroup(const std::string& groupId, const std::string& name)
{
    CombatGroup* group = roster.FindGroupById(groupId);
    if (group == nullptr) {
        return {};
    }
    if (group->customName == name) {
        return Done();
    }
    group->customName = name;
    return Changed(groupId);
}

RosterEdits::Result RosterEdits::RenameUnit(const std::string& groupId, int unitIndex,
                                            const std::string& name)
{
    CombatGroup* group = roster.FindGroupById(groupId);
    Unit* unit = group != nullptr ? UnitAt(*group, unitIndex) : nullptr;
    if (unit == nullptr) {
        return {};
    }
    if (unit->customName == name) {
        return Done();
    }
    unit->customName = name;
    return Changed(groupId);
}

RosterEdits::Result RosterEdits::SetUnitNumber(const std::string& groupId, int unitIndex,
                                               const std::string& number)
{
    CombatGroup* group = roster.FindGroupById(groupId);
    Unit* unit = group != nullptr ? UnitAt(*group, unitIndex) : nullptr;
    if (unit == nullptr) {
        return {};
    }
    if (unit->number == number) {
        return Done();
    }
    unit->number = number;
    return Changed(groupId);
}

RosterEdits::Result RosterEdits::SetCollapsed(const std::string& groupId, bool collapsed)
{
    CombatGroup* group = roster.FindGroupById(groupId);
    if (group == nullptr) {
        return {};
    }
    if (group->collapsed == collapsed) {
        return Done();
    }
    group->collapsed = collapsed;
    return Changed(groupId);
}

RosterEdits::Result RosterEdits::SetRosterName(const std::string& name)
{
    roster.name = name;
    return Done();
}

RosterEdits::Result RosterEdits::SetDescription(const std::string& description)
{
    roster.description = description;
    return Done();
}

RosterEdits::Result RosterEdits::SetTVLimit(int tvLimit)
{
    if (tvLimit == roster.GetTVLimit()) {
        return Done();
    }
    roster.SetTVLimit(tvLimit);
    return judgingDeferred ? Done() : RejudgeAll();
}

RosterEdits::Result RosterEdits::SetPL(int pl)
{
    if (pl == roster.pl) {
        return Done();
    }
    roster.pl = pl;
    return judgingDeferred ? Done() : RejudgeAll();
}

RosterEdits::Result RosterEdits::ApplySetup(const RosterSetup& setup, VHXMLTranslator& reader)
{
    Result result;
    if (setup.ruleset != roster.fieldGuide.ruleset || setup.fieldGuideCode != roster.fieldGuide.code) {
        VHLoadEntry refusal;
        refusal.element = "field guide " + setup.fieldGuideCode;
        refusal.reason = "an open roster keeps its army; it cannot move to field guide \"" +
                         setup.fieldGuideCode + "\" of rule set \"" + setup.ruleset + "\"";
        result.reasons.push_back(std::move(refusal));
        return result;
    }
    const std::set<std::string> tags = SetupTags(setup, roster);
    const bool rebuild = setup.extensions != roster.extensions || tags != roster.tags;
    const bool limitsChanged = setup.tvLimit != roster.GetTVLimit() || setup.pl != roster.pl;
    // The field guide is built before anything changes, so that a refusal leaves the roster as it was.
    FieldGuide fieldGuide;
    if (rebuild) {
        const LoadReportMark mark(reader);
        if (!reader.BuildFieldGuide(setup.ruleset, setup.fieldGuideCode, setup.extensions, tags,
                                    fieldGuide)) {
            result.reasons = mark.EntriesSince();
            return result;
        }
    }
    result.ok = true;
    const bool renamed = setup.name != roster.name;
    if (!renamed && !rebuild && !limitsChanged) {
        return result;
    }
    // The changes are made on a copy that replaces the roster at the end, so that a failure on the way
    // leaves the roster as it was.
    Roster changed = roster;
    RosterEdits edits(changed);
    edits.judgingDeferred = true;
    result.setupChanged = true;
    if (renamed) {
        edits.SetRosterName(setup.name);
    }
    edits.SetTVLimit(setup.tvLimit);
    edits.SetPL(setup.pl);
    if (rebuild) {
        // The rebuild chooses every option again under the new limits.
        RosterRebuild::Result rebuilt =
            RosterRebuild::OnFieldGuide(changed, fieldGuide, setup.extensions, tags);
        result.groupListChanged = true;
        result.fieldGuideChanged = true;
        for (const CombatGroup& group : changed.combatGroups) {
            result.changedGroups.push_back(group.id);
        }
        result.dropped = std::move(rebuilt.dropped);
        result.warnings = std::move(rebuilt.warnings);
    } else if (limitsChanged) {
        // Both limits are in place: each group is judged once, under both.
        Result judged = edits.RejudgeAll();
        result.changedGroups = std::move(judged.changedGroups);
        result.fieldGuideChanged = judged.fieldGuideChanged;
        result.dropped = std::move(judged.dropped);
        result.warnings = std::move(judged.warnings);
    }
    roster = std::move(changed);
    return result;
}
