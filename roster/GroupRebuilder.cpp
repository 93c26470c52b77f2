#include "files/VHGroupRebuilder.h"

#include "model/Roster.h"

CombatGroup& VHGroupRebuilder::Rebuilt()
{
    CombatGroup& group = roster.combatGroups[groupIndex];
    if (changed) {
        group.Refresh(&roster);
        changed = false;
    }
    return group;
}

void VHGroupRebuilder::Choose(const std::string& key, int unitIndex)
{
    CombatGroup& group = Rebuilt();
    if (unitIndex >= 0 && static_cast<std::size_t>(unitIndex) >= group.units.size()) {
        return;
    }
    Unit* unit = unitIndex < 0 ? nullptr : &group.units[static_cast<std::size_t>(unitIndex)];
    const std::size_t before = unit != nullptr ? unit->options.size() : group.groupOptions.size();
    group.SelectOptionByName(key, unit, &roster);
    const std::size_t after = unit != nullptr ? unit->options.size() : group.groupOptions.size();
    if (after != before) {
        changed = true;
    }
}
