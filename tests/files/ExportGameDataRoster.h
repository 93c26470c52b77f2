#pragma once

#include "TestPaths.h"
#include "data/VHXMLTranslator.h"
#include "model/CombatGroup.h"
#include "model/Roster.h"

#include <string>

// A roster of the bundled data set put together as a user would: the field guide built by the data reader,
// each group made from its definition and every option chosen through the group's rules and a rebuild.
// It holds a leader option, a card swap, a negative group option, a section option, a variant and units whose
// definitions change their cards, so every piece of the exports has real data to show.
class ExportGameDataRoster {
public:
    VHXMLTranslator reader{GameDataDir() + "/xml/"};
    Roster roster;
    bool built = false;

    ExportGameDataRoster() { built = Build(); }

private:
    CombatGroup* AddGroup(const std::string& name)
    {
        const GroupDef* definition = roster.fieldGuide.FindGroupDef(name, "");
        if (!definition)
            return nullptr;
        roster.AddCombatGroup(CombatGroup(*definition));
        CombatGroup* group = &roster.combatGroups.back();
        group->Refresh(&roster);
        return group;
    }

    // Chooses the option for the unit at the position (the group for -1) and rebuilds the group; false when
    // the rules did not take it.
    static bool Choose(CombatGroup* group, const std::string& option, int unitIndex, Roster& roster)
    {
        Unit* unit = unitIndex < 0 ? nullptr : &group->units[unitIndex];
        const std::size_t before = unit ? unit->options.size() : group->groupOptions.size();
        group->SelectOptionByName(option, unit, &roster);
        group->Refresh(&roster);
        unit = unitIndex < 0 ? nullptr : &group->units[unitIndex];
        return (unit ? unit->options.size() : group->groupOptions.size()) > before;
    }

    bool Build()
    {
        roster.name = "Foundry Host Patrol";
        roster.tags = {"Standard"};
        roster.extensions = {"Night Engagements"};
        roster.description = "Hold the slag fields until the second bell.";
        roster.pl = 3;
        roster.tvLimit = 1000;
        if (!reader.BuildFieldGuide("Ironclash", "AC-FH", roster.extensions, roster.tags, roster.fieldGuide))
            return false;

        CombatGroup* command = AddGroup("Foundry Command Lance");
        if (!command)
            return false;
        command->armyCommandGroup = true;
        command->veteran = true;
        command->Refresh(&roster);
        command->units[0].customName = "Marshal Ferrant";
        command->units[0].number = "1";
        if (!Choose(command, "Command Relay Mast", 0, roster) ||
            !Choose(command, "Linked Fire Control", 2, roster))
            return false;

        CombatGroup* lance = AddGroup("Vanguard Lance");
        if (!lance)
            return false;
        lance->customName = "Red Lance";
        if (!Choose(lance, "Leave the Carbines", -1, roster) || !Choose(lance, "Host Standard", 0, roster) ||
            !Choose(lance, "Raider Refit", 1, roster) || !Choose(lance, "Rivet Gun", 2, roster) ||
            !Choose(lance, "Vanguard Scout Refit", 2, roster))
            return false;
        lance->units[1].customName = "Red Two";

        return AddGroup("Kiln Tractor Train") != nullptr;
    }
};
