#include "files/VHGroupRebuilder.h"

#include "model/Roster.h"
#include "model/VHHelpers.h"

CombatGroup& VHGroupRebuilder::Rebuilt()
{
    CombatGroup& group = roster.combatGroups[groupIndex];
    if (changed) {
        group.Refresh(&roster);
        changed = false;
    }
    return group;
}

// A file or link mostly chooses a group's options in the order the rebuild re-chooses them: each new one
// then comes last, and its choice and the rebuild after it come down to judging and applying it alone.
void VHGroupRebuilder::Choose(const std::string& key, int unitIndex)
{
    CombatGroup& group = Rebuilt();
    if (unitIndex >= 0 && static_cast<std::size_t>(unitIndex) >= group.units.size()) {
        return;
    }
    Unit* unit = unitIndex < 0 ? nullptr : &group.units[static_cast<std::size_t>(unitIndex)];
    // The search of CombatGroup::SelectOptionByName.
    const Option* option = nullptr;
    for (const Option& offered : group.availableOptions) {
        if (offered.text == key || MakeHashId(offered.text) == key) {
            option = &offered;
            break;
        }
    }
    if (option == nullptr || group.ChooseAsLast(*option, unit, &roster)) {
        return;
    }
    const std::vector<Option>& chosen = unit != nullptr ? unit->options : group.groupOptions;
    const std::size_t before = chosen.size();
    group.AddOption(*option, unit, &roster);
    if (chosen.size() != before) {
        changed = true;
    }
}
