#pragma once

#include "MemoryCatalog.h"
#include "model/CombatGroup.h"
#include "model/Operation.h"
#include "model/Roster.h"
#include "model/Target.h"
#include "model/Unit.h"

#include <initializer_list>
#include <string>
#include <utility>

// Builders for the tests of targets and operations: rule data written the way the data files write it.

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

inline WeaponRef MakeMount(const std::string& code)
{
    WeaponRef mount;
    mount.code = code;
    mount.weapon.name = code;
    return mount;
}

// A unit carrying its own copy of a card of that name.
inline Unit MakeUnit(const std::string& cardName, const std::string& section = "")
{
    Unit unit;
    unit.datacardName = cardName;
    unit.datacard.SetName(cardName);
    unit.datacard.cardName = cardName;
    unit.section = section;
    return unit;
}

// A roster holding nothing but its defaults, a catalogue, and a "Core" group "Strike" of the field guide
// "north" whose definition reads from the catalogue. Units are added by the tests.
struct RulesWorld {
    MemoryCatalog catalog;
    Roster roster;
    CombatGroup group;

    RulesWorld()
    {
        group.currentDef.name = "Strike";
        group.currentDef.group = "Hunters";
        group.currentDef.army = "NOR";
        group.currentDef.type = "Core";
        group.currentDef.reader = &catalog;
        group.baseDef = group.currentDef;
        group.type = "Core";
        group.fieldGuideCode = "north";
        roster.fieldGuide.faction = "NOR";
        roster.fieldGuide.period = "Rising";
        roster.pl = 3;
    }

    Unit& AddUnit(const std::string& cardName, const std::string& section = "")
    {
        group.AddUnit(MakeUnit(cardName, section), 99);
        return group.units.back();
    }
};
