#include "model/CombatGroup.h"
#include "model/Option.h"
#include "model/Roster.h"
#include "rules/UnitHandle.h"

void Option::ApplyGroupEffects(CombatGroup* group, Roster* roster) const
{
    if (group == nullptr || scope != "group") {
        return;
    }
    for (const Operation& operation : operations) {
        operation.Apply(nullptr, group, this, roster);
    }
}

// An operation may add a unit to the group and so move every unit in memory: the unit is followed by
// its id from one operation to the next.
//
// A veteran option that acted uses exactly one of the group's remaining veteran options, however many of
// its operations acted and whether it acted on one unit or on a whole section: the allowance counts
// options.
void Option::ApplyUnitEffects(CombatGroup* group, Unit* unit, Roster* roster) const
{
    if (group == nullptr || unit == nullptr) {
        return;
    }
    const UnitHandle handle(*group, unit);
    bool acted = false;
    for (const Operation& operation : operations) {
        Unit* current = handle.Find();
        if (current == nullptr) {
            break;
        }
        acted = operation.Apply(current, group, this, roster) || acted;
    }
    if (acted && IsVeteranOption() && group->veteranOptions > 0) {
        --group->veteranOptions;
    }
}
