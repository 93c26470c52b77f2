/*
 * Builds the list the options panel shows for one combat group or one of its units. It finds the
 * group by id, copies the group's veteran and army-commander switches, then walks the group's
 * available options and judges each one for the unit or for the group. A RosterOptionCounts pass
 * stays open over the walk, so the roster-wide limit counts are compared with the groups only
 * once. An option the group cannot take now is also judged against the group as the roster added
 * it.
 */
#include "rules/OptionChoices.h"

#include "model/GroupDef.h"
#include "model/Roster.h"
#include "rules/RosterOptionCounts.h"

#include <memory>

namespace {

// A flag that is absent counts as unset; find is used so the group's map gains no entry.
bool FlagSet(const CombatGroup& group, const char* name)
{
    const auto found = group.flags.find(name);
    return found != group.flags.end() && found->second;
}

} // namespace

OptionChoices OptionChoices::For(const Roster& roster, const std::string& groupId, int unitIndex,
                                 bool showUnavailable)
{
    OptionChoices choices;
    const CombatGroup* group = roster.FindGroupById(groupId);
    if (group == nullptr) {
        return choices;
    }
    const Unit* unit = nullptr;
    if (unitIndex >= 0) {
        // An index past the last unit names nothing, so found stays false and the option list
        // stays empty.
        if (static_cast<std::size_t>(unitIndex) >= group->units.size()) {
            return choices;
        }
        unit = &group->units[static_cast<std::size_t>(unitIndex)];
    }
    choices.found = true;

    GroupInfo& info = choices.group;
    info.alwaysVeteran = FlagSet(*group, GroupDef::AlwaysVeteranFlag);
    info.canBeVeteran = FlagSet(*group, GroupDef::CanBeVeteranFlag);
    info.isVeteran = group->IsVeteran();
    info.countsAsVeteran = FlagSet(*group, GroupDef::CountAsVeteranFlag);
    info.veteranOptionsLeft = group->veteranOptions;
    info.canBeArmyCommander = FlagSet(*group, GroupDef::CanBeArmycommanderFlag);
    info.armyCommandGroup = group->armyCommandGroup;

    // The group as the roster added it; a group the roster never added is judged as an empty group,
    // made only when it is needed and never stored.
    const CombatGroup* asAdded = nullptr;
    std::unique_ptr<CombatGroup> emptyGroup;
    const auto added = roster.groupsById.find(group->id);
    if (added != roster.groupsById.end()) {
        asAdded = &added->second;
    }

    // Nothing changes while the choices are read: each limit's counts are compared with the groups once.
    const RosterOptionCounts pass(roster);
    for (std::size_t index = 0; index < group->availableOptions.size(); ++index) {
        const Option& option = group->availableOptions[index];
        Entry entry;
        entry.optionIndex = static_cast<int>(index);
        entry.tv = option.GetTV();
        entry.available =
            unit != nullptr ? option.CanApply(unit, group, &roster) : option.CanApplyToGroup(group, &roster);
        if (unit == nullptr && !entry.available) {
            if (asAdded == nullptr) {
                if (!emptyGroup) {
                    emptyGroup = std::make_unique<CombatGroup>();
                }
                asAdded = emptyGroup.get();
            }
            entry.availableAsAdded = option.CanApplyToGroup(asAdded, &roster);
        }
        entry.chosen = group->HasOption(option.text, unit);
        // An entry is dropped only when every reason to list it fails; with showUnavailable set,
        // every option is listed.
        if (!entry.available && !showUnavailable && !entry.chosen && !entry.availableAsAdded) {
            continue;
        }
        entry.name = option.text;
        entry.enabled = entry.available || entry.chosen;
        choices.options.push_back(std::move(entry));
    }
    return choices;
}
