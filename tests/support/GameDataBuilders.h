#pragma once

#include "model/Operation.h"
#include "model/Option.h"
#include "model/Perk.h"
#include "model/Target.h"
#include "model/WeaponRef.h"

#include <initializer_list>
#include <string>
#include <utility>

// Builders of game data for the tests and the benchmarks, written the way the data files write it.

using AttributeList = std::initializer_list<std::pair<const std::string, std::string>>;

inline Target MakeTarget(const std::string& kind, AttributeList attributes = {})
{
    Target target;
    target.kind = kind;
    target.attributes = attributes;
    return target;
}

inline Operation MakeOperation(const std::string& verb, std::initializer_list<Target> targets = {},
                               AttributeList attributes = {})
{
    Operation operation;
    operation.type = verb;
    operation.targets = targets;
    operation.attributes = attributes;
    return operation;
}

// An option as the data reader gives it: its condition operations are also listed as its conditions.
inline Option MakeOption(const std::string& text, const std::string& scope = "",
                         std::initializer_list<Operation> operations = {})
{
    Option option;
    option.text = text;
    option.scope = scope;
    option.operations = operations;
    for (const Operation& operation : option.operations) {
        if (operation.IsCondition())
            option.conditions.push_back(operation);
    }
    return option;
}

inline Perk MakePerk(const std::string& code, const std::string& name, const std::string& shortName,
                     int type = Perk::kPerk, const std::string& value = "")
{
    Perk perk;
    perk.code = code;
    perk.name = name;
    perk.shortName = shortName;
    perk.type = type;
    perk.value = value;
    return perk;
}

// A mount of the weapon of that code, the weapon's name being the code.
inline WeaponRef MakeMount(const std::string& code, int rounds = 0, int rateOfFire = 0,
                           std::initializer_list<const char*> weaponTraits = {},
                           std::initializer_list<const char*> mountTraits = {})
{
    WeaponRef mount;
    mount.code = code;
    mount.rounds = rounds;
    mount.MutableWeapon().name = code;
    mount.MutableWeapon().rateOfFire = rateOfFire;
    for (const char* trait : weaponTraits)
        mount.MutableWeapon().traits.emplace_back(trait);
    for (const char* trait : mountTraits)
        mount.traits.emplace_back(trait);
    return mount;
}
