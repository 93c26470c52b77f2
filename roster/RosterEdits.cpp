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
#include <utility>

namespace {

CombatGroup* FindGroup(Roster& roster, const std::string& groupId, std::size_t* position = nullptr)
{
    for (std::size_t index = 0; index < roster.combatGroups.size(); ++index) {
        if (roster.combatGroups[index].id == groupId) {
            if (position != nullptr) {
                *position = index;
            }
            return &roster.combatGroups[index];
        }
    }
    return nullptr;
}

Unit* UnitAt(CombatGroup& group, int unitIndex)
{
    if (unitIndex < 0 || static_cast<std::size_t>(unitIndex) >= group.units.size()) {
        return nullptr;
    }
    return &group.units[static_cast<std::size_t>(unitIndex)];
}

RosterEdits::Result Changed(const std::string& groupId)
{
    RosterEdits::Result result;
    result.ok = true;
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

} // namespace

std::vector<RosterEdits::DroppedOption> RosterEdits::RebuildGroup(Roster& roster, std::size_t groupIndex,
                                                                  bool* fieldGuideChanged)
{
    CombatGroup& group = roster.combatGroups[groupIndex];
    const ChosenOptions before(group);
    const bool flagBefore = roster.fieldGuide.definitionsChanged;
    roster.fieldGuide.definitionsChanged = false;
    group.Refresh(&roster);
    if (fieldGuideChanged != nullptr && roster.fieldGuide.definitionsChanged) {
        *fieldGuideChanged = true;
    }
    roster.fieldGuide.definitionsChanged = roster.fieldGuide.definitionsChanged || flagBefore;
    const CombatGroup& rebuilt = roster.combatGroups[groupIndex];
    return before.Missing(ChosenOptions(rebuilt), rebuilt.id);
}

RosterEdits::Result RosterEdits::Rebuilt(std::size_t groupIndex)
{
    Result result = Changed(roster.combatGroups[groupIndex].id);
    result.dropped = RebuildGroup(roster, groupIndex, &result.fieldGuideChanged);
    result.warnings = Describe(roster, result.dropped);
    return result;
}

std::vector<std::string> RosterEdits::Describe(const Roster& roster,
                                               const std::vector<DroppedOption>& dropped)
{
    std::vector<std::string> sentences;
    for (const DroppedOption& option : dropped) {
        const auto group =
            std::find_if(roster.combatGroups.begin(), roster.combatGroups.end(),
                         [&option](const CombatGroup& each) { return each.id == option.groupId; });
        sentences.push_back(group != roster.combatGroups.end() ? option.Describe(*group) : option.optionName);
    }
    return sentences;
}

RosterEdits::Result RosterEdits::SetOptionChosen(const std::string& groupId, int unitIndex, int optionIndex,
                                                 bool chosen)
{
    std::size_t groupIndex = 0;
    CombatGroup* group = FindGroup(roster, groupId, &groupIndex);
    if (group == nullptr || optionIndex < 0 ||
        static_cast<std::size_t>(optionIndex) >= group->availableOptions.size()) {
        return {};
    }
    Unit* unit = nullptr;
    if (unitIndex >= 0) {
        unit = UnitAt(*group, unitIndex);
        if (unit == nullptr) {
            return {};
        }
    }
    // A copy: recording the option must not read from a list that the rebuild replaces.
    const Option option = group->availableOptions[static_cast<std::size_t>(optionIndex)];
    const bool had = group->HasOption(option.text, unit);
    if (chosen && !had) {
        group->AddOption(option, unit, &roster);
    } else if (!chosen && had) {
        group->RemoveOption(option, unit);
        // A chosen copy that is not equal to the offered one (its option group read anew) still goes:
        // the player cleared the option of that name.
        ChosenOptionList& list = unit != nullptr ? unit->options : group->groupOptions;
        if (group->HasOption(option.text, unit)) {
            const auto named = std::find_if(list.begin(), list.end(), [&option](const Option& taken) {
                return taken.text == option.text;
            });
            if (named != list.end()) {
                list.erase(named);
            }
        }
    }
    Result result = Rebuilt(groupIndex);
    const CombatGroup& rebuilt = roster.combatGroups[groupIndex];
    const Unit* rebuiltUnit = nullptr;
    if (unitIndex >= 0 && static_cast<std::size_t>(unitIndex) < rebuilt.units.size()) {
        rebuiltUnit = &rebuilt.units[static_cast<std::size_t>(unitIndex)];
    }
    result.tickTaken =
        (unitIndex < 0 || rebuiltUnit != nullptr) && rebuilt.HasOption(option.text, rebuiltUnit);
    return result;
}

RosterEdits::Result RosterEdits::SetVeteran(const std::string& groupId, bool veteran)
{
    std::size_t groupIndex = 0;
    CombatGroup* group = FindGroup(roster, groupId, &groupIndex);
    if (group == nullptr) {
        return {};
    }
    group->SetVeteran(veteran);
    return Rebuilt(groupIndex);
}

RosterEdits::Result RosterEdits::SetArmyCommand(const std::string& groupId, bool armyCommand)
{
    std::size_t groupIndex = 0;
    CombatGroup* group = FindGroup(roster, groupId, &groupIndex);
    if (group == nullptr) {
        return {};
    }
    group->armyCommandGroup = armyCommand;
    return Rebuilt(groupIndex);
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
    std::size_t groupIndex = 0;
    if (FindGroup(roster, groupId, &groupIndex) == nullptr) {
        return {};
    }
    roster.combatGroups.erase(roster.combatGroups.begin() + static_cast<std::ptrdiff_t>(groupIndex));
    roster.groupsById.erase(groupId);
    Result result = Changed(groupId);
    result.groupListChanged = true;
    return result;
}

RosterEdits::Result RosterEdits::DuplicateGroup(const std::string& groupId)
{
    const CombatGroup* group = FindGroup(roster, groupId);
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
    std::size_t groupIndex = 0;
    if (FindGroup(roster, groupId, &groupIndex) == nullptr || (direction != -1 && direction != 1)) {
        return {};
    }
    Result result;
    result.ok = true;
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
    Result result;
    result.ok = true;
    // Only the group being rebuilt changes: every other group's counts for the option limits are taken
    // once for the whole pass.
    const RosterOptionCounts counts(roster);
    for (std::size_t groupIndex = 0; groupIndex < roster.combatGroups.size(); ++groupIndex) {
        std::vector<DroppedOption> dropped = RebuildGroup(roster, groupIndex, &result.fieldGuideChanged);
        result.changedGroups.push_back(roster.combatGroups[groupIndex].id);
        result.dropped.insert(result.dropped.end(), std::make_move_iterator(dropped.begin()),
                              std::make_move_iterator(dropped.end()));
    }
    result.warnings = Describe(roster, result.dropped);
    return result;
}

RosterEdits::Result RosterEdits::RenameGroup(const std::string& groupId, const std::string& name)
{
    CombatGroup* group = FindGroup(roster, groupId);
    if (group == nullptr) {
        return {};
    }
    group->customName = name;
    return Changed(groupId);
}

RosterEdits::Result RosterEdits::RenameUnit(const std::string& groupId, int unitIndex,
                                            const std::string& name)
{
    CombatGroup* group = FindGroup(roster, groupId);
    Unit* unit = group != nullptr ? UnitAt(*group, unitIndex) : nullptr;
    if (unit == nullptr) {
        return {};
    }
    unit->customName = name;
    return Changed(groupId);
}

RosterEdits::Result RosterEdits::SetUnitNumber(const std::string& groupId, int unitIndex,
                                               const std::string& number)
{
    CombatGroup* group = FindGroup(roster, groupId);
    Unit* unit = group != nullptr ? UnitAt(*group, unitIndex) : nullptr;
    if (unit == nullptr) {
        return {};
    }
    unit->number = number;
    return Changed(groupId);
}

RosterEdits::Result RosterEdits::SetCollapsed(const std::string& groupId, bool collapsed)
{
    CombatGroup* group = FindGroup(roster, groupId);
    if (group == nullptr) {
        return {};
    }
    group->collapsed = collapsed;
    return Changed(groupId);
}

RosterEdits::Result RosterEdits::SetRosterName(const std::string& name)
{
    roster.name = name;
    Result result;
    result.ok = true;
    return result;
}

RosterEdits::Result RosterEdits::SetDescription(const std::string& description)
{
    roster.description = description;
    Result result;
    result.ok = true;
    return result;
}

RosterEdits::Result RosterEdits::SetExtensionsAndTags(const std::set<std::string>& extensions,
                                                      const std::set<std::string>& tags)
{
    roster.extensions = extensions;
    roster.tags = tags;
    Result result;
    result.ok = true;
    return result;
}

RosterEdits::Result RosterEdits::SetTVLimit(int tvLimit)
{
    roster.SetTVLimit(tvLimit);
    return RejudgeAll();
}

RosterEdits::Result RosterEdits::SetPL(int pl)
{
    roster.pl = pl;
    return RejudgeAll();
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
    result.setupChanged = true;
    if (renamed) {
        edits.SetRosterName(setup.name);
    }
    if (rebuild) {
        // The rebuild chooses every option again under the new limits.
        changed.SetTVLimit(setup.tvLimit);
        changed.pl = setup.pl;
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
        // Both limits are in place before the groups are judged, so that each is judged once, under both.
        changed.SetTVLimit(setup.tvLimit);
        const Result judged = edits.SetPL(setup.pl);
        result.changedGroups = judged.changedGroups;
        result.fieldGuideChanged = judged.fieldGuideChanged;
        result.dropped = judged.dropped;
        result.warnings = judged.warnings;
    }
    roster = std::move(changed);
    return result;
}
