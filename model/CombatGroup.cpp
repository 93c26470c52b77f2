/*
 * Builds a group with a fresh GUID id and default flags: two false and four true.
 */
#include "model/CombatGroup.h"

#include "model/VHHelpers.h"

CombatGroup::CombatGroup() : id(NewGUIDString())
{
    flags[GroupDef::AlwaysVeteranFlag] = false;
    flags[GroupDef::CanBeArmycommanderFlag] = true;
    flags[GroupDef::CanBeVeteranFlag] = true;
    flags[GroupDef::CountAsVeteranFlag] = false;
    flags[GroupDef::CountForRequirementsFlag] = true;
    flags[GroupDef::UseVeteranSlotFlag] = true;
}
