/*
 * Turns a combat group's type text into its number; the empty text means all groups, and unmatched
 * text becomes cgtOther.
 */
#include "model/TdCombatGroupTypes.h"

TdCombatGroupTypes StringToCombatGroupType(const std::string& text)
{
    if (text.empty())
        return cgtAll;
    if (text == "Core")
        return cgtCore;
    if (text == "Auxiliary")
        return cgtAuxiliary;
    if (text == "Specialist")
        return cgtSpecialist;
    if (text == "Elite")
        return cgtElite;
    if (text == "Veteran")
        return cgtVeteran;
    return cgtOther;
}
