/*
 * Serves game data from memory to the roster file and link tests: rule-set names, extensions per
 * rule set and field guides keyed by rule set and code. BuildFieldGuide logs every request in
 * builds, so a test can check which guides a reader asked for. The free helpers make units,
 * options and group definitions, and ExampleGameData and ExampleRoster combine them into the link
 * example, the roster being built through the same combat-group calls a user's edits go through.
 */
#pragma once

#include "files/VHRosterGameData.h"
#include "model/FieldGuide.h"
#include "model/Roster.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

// Game data held in memory for the roster file and link tests: rule sets, their extensions and field
// guides by rule set and code. It records what the readers asked the field-guide builder for.
class MemoryGameData : public VHRosterGameData {
public:
    std::vector<std::string> rulesets;
    std::map<std::string, std::vector<std::string>> extensions;
    std::map<std::pair<std::string, std::string>, FieldGuide> fieldGuides;

    struct BuildCall {
        std::string ruleset;
        std::string code;
        std::set<std::string> extensions;
        std::set<std::string> tags;
    };
    std::vector<BuildCall> builds;

    std::vector<std::string> GetRulesetNames() override { return rulesets; }
    std::vector<std::string> GetExtensionNames(const std::string& ruleset) override
    {
        const auto found = extensions.find(ruleset);
        // An unknown rule set gives an empty list rather than an error.
        return found == extensions.end() ? std::vector<std::string>() : found->second;
    }
    bool BuildFieldGuide(const std::string& ruleset, const std::string& code,
                         const std::set<std::string>& selectedExtensions, const std::set<std::string>& tags,
                         FieldGuide& fieldGuide) override
    {
        // The call is logged before the lookup, so failed requests show up in builds too.
        builds.push_back({ruleset, code, selectedExtensions, tags});
        const auto found = fieldGuides.find({ruleset, code});
        if (found == fieldGuides.end()) {
            // On an unknown rule set and code the output guide is reset to a default one, so
            // nothing from an earlier call is left in it.
            fieldGuide = FieldGuide();
            return false;
        }
        fieldGuide = found->second;
        // The stored guide is copied and then stamped with the requested rule set.
        fieldGuide.ruleset = ruleset;
        return true;
    }

    // Builds with no extensions or tags and ignores success, so an unknown pair gives a default
    // guide; the call is still logged.
    FieldGuide Build(const std::string& ruleset, const std::string& code)
    {
        FieldGuide guide;
        BuildFieldGuide(ruleset, code, {}, {}, guide);
        return guide;
    }
};

inline Unit MakeUnit(const std::string& card, bool leader = false, const std::string& section = "")
{
    Unit unit;
    unit.datacardName = card;
    unit.definedDatacardName = card;
    unit.datacard.SetName(card);
    unit.datacard.cardName = card;
    unit.leader = leader;
    unit.section = section;
    return unit;
}

inline Option MakeOption(const std::string& text, const std::string& scope = "", int tv = 5)
{
    Option option;
    option.text = text;
    option.scope = scope;
    option.tv = tv;
    return option;
}

// Every definition made here has field-guide code "SRF", TV 100, and a leader "Striker" followed
// by two "Gunner" units in section "A".
inline GroupDef MakeGroupDef(const std::string& name, const std::string& army, const std::string& type)
{
    GroupDef definition;
    definition.name = name;
    definition.army = army;
    definition.type = type;
    definition.fieldGuideCode = "SRF";
    definition.tv = 100;
    definition.units = {MakeUnit("Striker", true), MakeUnit("Gunner", false, "A"),
                        MakeUnit("Gunner", false, "A")};
    return definition;
}

// The names of the link example: rule set Standard, field guide SRF with its group definitions.
inline MemoryGameData ExampleGameData()
{
    MemoryGameData data;
    // Only "Standard" has extensions and a field guide.
    data.rulesets = {"Basic", "Standard"};
    data.extensions["Standard"] = {"Night Ops", "Desert War"};

    FieldGuide guide;
    guide.name = "Strike Force";
    guide.code = "SRF";
    guide.faction = "SRF";
    guide.image = "SRF.jpg";
    guide.pls = "1,2,3,4";
    GroupDef strike = MakeGroupDef("Strike Cadre", "SRF", "Core");
    strike.options = {MakeOption("Forward Observer", "group", 20), MakeOption("Rocket Pack"),
                      MakeOption("Sniper Rifle"), MakeOption("Extra Armor")};
    GroupDef fireSupport = MakeGroupDef("Fire Support Cadre", "SRF", "Auxiliary");
    // Two options, and two definitions, whose short hash ids are the same.
    fireSupport.options = {MakeOption("Extra Armor"), MakeOption("Rocket Pack"), MakeOption("Option 849"),
                           MakeOption("Option 1232")};
    guide.groupDefs = {strike, fireSupport, MakeGroupDef("Scout Team", "AB", "Elite"),
                       MakeGroupDef("Scout Tea", "mAB", "Elite")};
    // Stored only under the pair ("Standard", "SRF"), which is what ExampleRoster requests.
    data.fieldGuides[{"Standard", "SRF"}] = guide;
    return data;
}

// The roster of the link example, built through the combat-group rules as a user would.
inline Roster ExampleRoster(MemoryGameData& data)
{
    Roster roster;
    roster.name = "Strike Force";
    roster.description = "Two cadres.\r\nSecond line & <more>.";
    roster.extensions = {"Night Ops"};
    roster.tags = {"Mercenary"};
    // The roster's extensions and tags go into the build, so the guide is made the way a reader
    // would ask for it.
    data.BuildFieldGuide("Standard", "SRF", roster.extensions, roster.tags, roster.fieldGuide);
    // The log is cleared, so a test sees only the builds that its own reading causes.
    data.builds.clear();

    roster.AddCombatGroup(CombatGroup(*roster.fieldGuide.FindGroupDef("Strike Cadre", "SRF")));
    // This pointer is used only until the next AddCombatGroup call.
    CombatGroup* strike = &roster.combatGroups.back();
    strike->veteran = true;
    strike->armyCommandGroup = true;
    // A null unit selects the option for the group as a whole. Each selection is followed by
    // Refresh before the next option is selected by name.
    strike->SelectOptionByName("Forward Observer", nullptr, &roster);
    strike->Refresh(&roster);
    // units[1] is the first Gunner, which ends up with two options.
    strike->SelectOptionByName("Rocket Pack", &strike->units[1], &roster);
    strike->Refresh(&roster);
    strike->SelectOptionByName("Sniper Rifle", &strike->units[1], &roster);
    strike->Refresh(&roster);
    strike->units[0].number = "1";
    strike->units[1].number = "2";
    strike->units[1].customName = "Kess \"Hawk\" Varn";

    roster.AddCombatGroup(CombatGroup(*roster.fieldGuide.FindGroupDef("Fire Support Cadre", "SRF")));
    CombatGroup* fireSupport = &roster.combatGroups.back();
    fireSupport->customName = "Hammer";
    fireSupport->collapsed = true;
    // units[2] is the second Gunner in this group.
    fireSupport->SelectOptionByName("Extra Armor", &fireSupport->units[2], &roster);
    fireSupport->Refresh(&roster);
    return roster;
}
