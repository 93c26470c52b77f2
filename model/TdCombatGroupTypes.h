#pragma once

#include <string>

// The type of a combat group as a number. Army command groups and all groups are only
// asked for by the roster's group counting; no type text maps to army command groups.
enum TdCombatGroupTypes : int {
    cgtCore = 0,
    cgtAuxiliary = 1,
    cgtSpecialist = 2,
    cgtElite = 3,
    cgtVeteran = 4,
    cgtArmyCommand = 5,
    cgtAll = 6,
    cgtOther = 7,
};

// "Core", "Auxiliary", "Specialist", "Elite" and "Veteran" (exact, case-sensitive) give
// their types, the empty text gives cgtAll and every other text cgtOther.
TdCombatGroupTypes StringToCombatGroupType(const std::string& text);
