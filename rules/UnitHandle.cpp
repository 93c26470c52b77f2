/*
 * Implements the handle declared in the header: the constructor decides membership once, by
 * address, and Find either returns the outside unit as stored or looks the member up again by id
 * on every call.
 */
#include "rules/UnitHandle.h"

#include "model/CombatGroup.h"
#include "model/Unit.h"

namespace {

// Membership is by address, not by id: a unit with a member's id that lives elsewhere counts as
// outside.
bool IsMember(const CombatGroup& group, const Unit* unit)
{
    for (const Unit& member : group.units) {
        if (&member == unit)
            return true;
    }
    return false;
}

} // namespace

UnitHandle::UnitHandle(CombatGroup& owner, Unit* unit)
    : group(owner), id(unit != nullptr ? unit->id : std::string()),
      outside(IsMember(owner, unit) ? nullptr : unit)
{}

Unit* UnitHandle::Find() const
{
    if (outside != nullptr)
        return outside;
    const int index = group.FindUnitIndex(id);
    return index < 0 ? nullptr : &group.units[static_cast<std::size_t>(index)];
}
