/*
 * Builds group definitions with their default switches set, resolves the type text to a
 * combat-group type and the effective threat value, and compares definitions by identity fields
 * only, ignoring units, options, flags and values.
 */
#include "model/GroupDef.h"

GroupDef::GroupDef()
{
    SetDefaultFlags();
}

void GroupDef::SetDefaultFlags()
{
    flags[AlwaysVeteranFlag] = false;
    flags[CanBeArmycommanderFlag] = true;
    flags[CanBeVeteranFlag] = true;
    flags[CountAsVeteranFlag] = false;
    flags[CountForRequirementsFlag] = true;
}

TdCombatGroupTypes GroupDef::GetType() const
{
    return StringToCombatGroupType(type);
}

int GroupDef::GetTV() const
{
    return fmtv != 0 ? fmtv : tv;
}

bool GroupDef::operator==(const GroupDef& other) const
{
    return name == other.name && group == other.group && type == other.type && army == other.army &&
           fieldGuideCode == other.fieldGuideCode;
}
