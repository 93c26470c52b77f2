#pragma once

#include "model/Target.h"

#include <map>
#include <string>
#include <vector>

class CombatGroup;
class Option;
class Roster;
class Unit;

// One rule of an option, a unit definition or a data-card variant, written as data: a verb (the element
// name) with its attributes and operands. As a condition it decides whether an option may be taken; as an
// effect it changes units and groups when the option is applied. Testing or applying never changes it.
class Operation {
public:
    // The operands, in document order.
    std::vector<Target> targets;
    // Every attribute of the element, for instance "scope", "min" and "max".
    std::map<std::string, std::string> attributes;
    // The verb: "require", "requireOne", "remove", "removeOne", "forbid", "limit", "add", "delete", "modify"
    // or any other word, which no rule acts on.
    std::string type;

    // True when the verb is one that is tested before an option is taken: "forbid", "limit", "require",
    // "requireOne", "remove", "removeOne" or "add" (exact, case-sensitive).
    bool IsCondition() const;

    // Applies the operation as an effect of the option to the unit, its section or the group, in place.
    // False, with nothing changed, when the group, the option or the roster is missing, or when the
    // option is not a group option and the unit is missing.
    bool Apply(Unit* unit, CombatGroup* group, Option* option, Roster* roster) const;
};
