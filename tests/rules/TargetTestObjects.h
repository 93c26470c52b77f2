#pragma once

#include "GameDataBuilders.h"
#include "MemoryCatalog.h"
#include "model/CombatGroup.h"
#include "model/Roster.h"
#include "model/Unit.h"

#include <string>

// The world of the tests of targets and operations; the rule data comes from GameDataBuilders.h.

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
