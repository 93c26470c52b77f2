#pragma once

#include "model/CombatGroup.h"
#include "model/Datacard.h"
#include "model/Perk.h"
#include "model/Roster.h"
#include "model/VHDataCatalog.h"
#include "model/Weapon.h"
#include "tests/support/GameDataBuilders.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

// A roster built in memory for the benchmarks of the option rules, the validation and the files: a number
// of "Line" combat groups of 8 units each, every unit with 3 chosen options and every group with 2, all
// of whose operations do real work (a skill and a stat modified, a weapon mounted, conditions on chosen
// options, on the units' weapons and on the group type, a roster-wide TV-scaled limit). The roster has
// been rebuilt once, so it stands as a loaded roster would.

// The catalogue the synthetic definition reads from: one card, one weapon, no perks.
class SyntheticCatalog : public VHDataCatalog {
public:
    Datacard GetDatacard(const std::string& name) override
    {
        const auto found = cards.find(name);
        return found != cards.end() ? found->second : Datacard();
    }
    Weapon GetWeapon(const std::string& code) override
    {
        const auto found = weapons.find(code);
        return found != weapons.end() ? found->second : Weapon();
    }
    Perk GetPerk(const std::string&) override { return Perk(); }

    std::map<std::string, Datacard> cards;
    std::map<std::string, Weapon> weapons;
};

struct SyntheticRoster {
    // Held by pointer: the group definitions point at it, so it must not move with the struct.
    std::unique_ptr<SyntheticCatalog> catalog = std::make_unique<SyntheticCatalog>();
    Roster roster;
    // Chosen options that did not survive the first rebuild; 0 unless the rules refuse the synthetic data.
    int droppedOptions = 0;
};

namespace synthetic {

// Options of the synthetic data cost 5 TV each.
inline Option PricedOption(const std::string& text, const std::string& scope,
                           std::initializer_list<Operation> operations)
{
    Option option = MakeOption(text, scope, operations);
    option.tv = 5;
    return option;
}

inline GroupDef MakeLineDefinition(SyntheticCatalog& catalog)
{
    Datacard card;
    card.SetName("Trooper");
    card.cardName = "Trooper";
    card.SetStat("armor", "4");
    card.SetStat("damage1", "L");
    card.SetStat("damage2", "H");
    const WeaponRef rifle = MakeMount("RF");
    card.weapons = {rifle, rifle};
    catalog.cards["Trooper"] = card;
    Weapon rockets;
    rockets.name = "RP";
    rockets.rateOfFire = 2;
    catalog.weapons["rp"] = rockets;

    GroupDef definition;
    definition.name = "Line";
    definition.army = "SYN";
    definition.type = "Core";
    definition.fieldGuideCode = "synthetic";
    definition.tv = 120;
    definition.reader = &catalog;
    definition.flags[GroupDef::UseVeteranSlotFlag] = true;
    for (int index = 0; index < 8; ++index) {
        Unit unit;
        unit.datacardName = "Trooper";
        unit.definedDatacardName = "Trooper";
        unit.datacard = card;
        unit.section = "s" + std::to_string(index / 2);
        unit.leader = index == 0;
        unit.tv = 20;
        unit.skills = {{"att", 3}, {"def", 4}, {"ew", 2}, {"ld", index == 0 ? 7 : 0}};
        definition.units.push_back(unit);
    }

    // Unit options.
    Option drill =
        PricedOption("Drill", "",
                     {MakeOperation("forbid", {MakeTarget("option", {{"text", "Green"}})}),
                      MakeOperation("modify", {MakeTarget("skill", {{"name", "att"}, {"value", "1"}})})});
    Option plate =
        PricedOption("Armor plate", "",
                     {MakeOperation("modify", {MakeTarget("stat", {{"name", "armor"}, {"value", "1"}})})});
    plate.groupLimits->maxPerUnit = 1;
    Option rocketPods = PricedOption(
        "Rocket pods", "",
        {MakeOperation("require", {MakeTarget("weapon", {{"code", "RF"}})}),
         MakeOperation("add", {MakeTarget("weapon", {{"code", "RP"}, {"ammo", "4"}, {"pos", "1"}})})});
    // At most 8 per started block of 100 TV points, per group and across the roster.
    rocketPods.groupLimits->maxCount = 8;
    rocketPods.groupLimits->maxPerTV = 100;
    // Group options.
    Option radio =
        PricedOption("Field radio", "group",
                     {MakeOperation("require", {MakeTarget("type", {{"name", "Core"}})}),
                      MakeOperation("modify", {MakeTarget("skill", {{"name", "ew"}, {"value", "1"}})})});
    Option coordinated =
        PricedOption("Coordinated fire", "group",
                     {MakeOperation("require", {MakeTarget("weapon", {{"code", "RP"}})}),
                      MakeOperation("modify", {MakeTarget("skill", {{"name", "def"}, {"value", "1"}})})});
    coordinated.applyLast = true;
    definition.options = {drill, plate, rocketPods, radio, coordinated};
    return definition;
}

} // namespace synthetic

// The options a roster holds: its groups' own and their units'.
inline int CountChosenOptions(const Roster& roster)
{
    int count = 0;
    for (const CombatGroup& group : roster.combatGroups) {
        count += static_cast<int>(group.groupOptions.size());
        for (const Unit& unit : group.units) {
            count += static_cast<int>(unit.options.size());
        }
    }
    return count;
}

// groupCount "Line" groups, each chosen as a player would tick the options, then rebuilt.
inline SyntheticRoster MakeSyntheticRoster(int groupCount)
{
    SyntheticRoster built;
    Roster& roster = built.roster;
    // The rocket pods' roster-wide limit (8 per started 100 points) must hold every group's 8 pods.
    roster.tvLimit = std::max(5000, groupCount * 125);
    roster.fieldGuide.code = "synthetic";
    roster.fieldGuide.faction = "SYN";
    const GroupDef definition = synthetic::MakeLineDefinition(*built.catalog);
    roster.fieldGuide.groupDefs = {definition};

    for (int groupIndex = 0; groupIndex < groupCount; ++groupIndex) {
        roster.AddCombatGroup(CombatGroup(definition));
        CombatGroup& group = roster.combatGroups.back();
        group.customName = "Line " + std::to_string(groupIndex + 1);
        const std::vector<Option> offered = group.availableOptions;
        group.AddOption(offered[3], nullptr, &roster);
        group.AddOption(offered[4], nullptr, &roster);
        for (std::size_t unitIndex = 0; unitIndex < group.units.size(); ++unitIndex) {
            for (int optionIndex = 0; optionIndex < 3; ++optionIndex) {
                group.AddOption(offered[optionIndex], &group.units[unitIndex], &roster);
            }
        }
        group.Refresh(&roster);
        // The apply-last option needs the rockets that the unit options mount.
        group.AddOption(offered[4], nullptr, &roster);
        group.Refresh(&roster);
    }
    for (const CombatGroup& group : roster.combatGroups) {
        built.droppedOptions += 2 - static_cast<int>(group.groupOptions.size());
        for (const Unit& unit : group.units) {
            built.droppedOptions += 3 - static_cast<int>(unit.options.size());
        }
    }
    return built;
}
