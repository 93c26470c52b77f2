#include "model/CombatGroup.h"
#include "model/Option.h"
#include "model/Roster.h"

void Option::ApplyGroupEffects(CombatGroup* group, Roster* roster) const
{
    if (group == nullptr || scope != "group") {
        return;
    }
    for (const Operation& operation : operations) {
        operation.Apply(nullptr, group, this, roster);
    }
}

// An operation may add a unit to the group and so move every unit in memory: the unit is found again by
// its id before each operation. A unit that is not one of the group's (the data reader's scratch unit) is
// used as it is.
//
// A veteran option that acted uses exactly one of the group's remaining veteran options, however many of
// its operations acted and whether it acted on one unit or on a whole section: the allowance counts
// options.
void Option::ApplyUnitEffects(CombatGroup* group, Unit* unit, Roster* roster) const
{
    if (group == nullptr || unit == nullptr) {
        return;
    }
    const std::string unitId = unit->id;
    const int startIndex = group->FindUnitIndex(unitId);
    const bool member = startIndex >= 0 && &group->units[startIndex] == unit;
    bool acted = false;
    for (const Operation& operation : operations) {
        if (member) {
            const int index = group->FindUnitIndex(unitId);
            if (index < 0) {
                break;
            }
            unit = &group->units[index];
        }
        acted = operation.Apply(unit, group, this, roster) || acted;
    }
    if (acted && IsVeteranOption() && group->veteranOptions > 0) {
        --group->veteranOptions;
    }
}
