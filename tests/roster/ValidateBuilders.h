#pragma once

#include "model/CombatGroup.h"
#include "model/Perk.h"
#include "model/Restriction.h"
#include "model/Roster.h"
#include "model/Unit.h"

#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <utility>

// Small in-memory rosters for the validation tests: groups are put together by hand (no field guide or
// data reader), so each case shows exactly the state it tests.

// A unit whose card is named name and carries the given stats.
inline Unit MakeUnit(const std::string& cardName, std::map<std::string, std::string> stats = {})
{
    Unit unit;
    unit.datacardName = cardName;
    unit.datacard.SetName(cardName);
    unit.datacard.cardName = cardName;
    for (auto& [key, value] : stats)
        unit.datacard.SetStat(key, value);
    return unit;
}

inline Perk MakePerk(const std::string& code)
{
    Perk perk;
    perk.code = code;
    perk.name = code;
    return perk;
}

// A group of a definition called defName and of the given type, holding the units.
inline CombatGroup MakeGroup(const std::string& defName, const std::string& type,
                             std::initializer_list<Unit> units)
{
    CombatGroup group;
    group.currentDef.name = defName;
    group.currentDef.type = type;
    group.baseDef = group.currentDef;
    group.type = type;
    group.units.assign(units.begin(), units.end());
    return group;
}

// A group with n plain units of card "Trooper".
inline CombatGroup MakeGroupOfSize(const std::string& defName, const std::string& type, int unitCount)
{
    CombatGroup group = MakeGroup(defName, type, {});
    for (int index = 0; index < unitCount; ++index)
        group.units.push_back(MakeUnit("Trooper"));
    return group;
}

inline Roster MakeRoster(std::initializer_list<CombatGroup> groups)
{
    Roster roster;
    for (const CombatGroup& group : groups)
        roster.AddCombatGroup(group);
    return roster;
}

inline Restriction MakeRestriction(std::map<std::string, std::string> attributes,
                                   std::set<std::string> values = {}, std::set<std::string> ignore = {})
{
    Restriction rule;
    rule.attributes = std::move(attributes);
    rule.values = std::move(values);
    rule.ignore = std::move(ignore);
    const auto value = rule.attributes.find("value");
    if (value != rule.attributes.end())
        rule.value = value->second;
    return rule;
}
