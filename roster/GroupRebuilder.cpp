#include "roster/GroupRebuilder.h"

#include "model/Roster.h"
#include "model/VHHelpers.h"

CombatGroup& GroupRebuilder::Rebuilt()
{
    CombatGroup& group = roster.combatGroups[groupIndex];
    if (changed) {
        group.Refresh(&roster);
        changed = false;
    }
    return group;
}

// Roster files store option texts and roster links store their short hash ids; one search serves both.
const Option* GroupRebuilder::FindOffered(const CombatGroup& group, const std::string& key)
{
    for (const Option& option : group.availableOptions) {
        if (option.text == key || MakeHashId(option.text) == key) {
            return &option;
        }
    }
    return nullptr;
}

std::string GroupRebuilder::OfferedOption(const CombatGroup& group, const std::string& key)
{
    const Option* option = FindOffered(group, key);
    return option != nullptr ? option->text : std::string();
}

void GroupRebuilder::Choose(const std::string& key, int unitIndex)
{
    CombatGroup& group = Rebuilt();
    if (unitIndex >= 0 && static_cast<std::size_t>(unitIndex) >= group.units.size()) {
        return;
    }
    const Option* offered = FindOffered(group, key);
    if (offered == nullptr) {
        return;
    }
    asked.Add(unitIndex, offered->text);
    Unit* unit = unitIndex < 0 ? nullptr : &group.units[static_cast<std::size_t>(unitIndex)];
    // A file or link mostly chooses a group's options in the order the rebuild re-chooses them: each new
    // one then comes last, and its choice and the rebuild after it come down to judging and applying it
    // alone.
    if (group.ChooseAsLast(*offered, unit, &roster)) {
        return;
    }
    const std::size_t before = unit != nullptr ? unit->options.size() : group.groupOptions.size();
    group.AddOption(*offered, unit, &roster);
    const std::size_t after = unit != nullptr ? unit->options.size() : group.groupOptions.size();
    if (after != before) {
        changed = true;
    }
}

std::vector<DroppedOption> GroupRebuilder::Finish()
{
    const CombatGroup& group = Rebuilt();
    return asked.Missing(ChosenOptions(group), group.id);
}
