#pragma once

#include "MemoryCatalog.h"
#include "TargetTestObjects.h"
#include "model/CombatGroup.h"
#include "model/GroupDef.h"
#include "model/Option.h"
#include "model/Roster.h"

#include <memory>
#include <string>
#include <vector>

// A roster and a group definition for the tests of availability, limits and the rebuild. The definition
// "Strike" has a leader and two troopers sharing the section "a" and reads from the in-memory catalogue.
// Groups live in the roster, so roster-wide limits count them; tests hold group indexes, never references
// across AddGroup.
struct OptionWorld {
    MemoryCatalog catalog;
    Roster roster;
    GroupDef definition;

    OptionWorld()
    {
        definition.name = "Strike";
        definition.army = "NOR";
        definition.type = "Core";
        definition.fieldGuideCode = "north";
        definition.tv = 100;
        definition.flags[GroupDef::CanBeArmycommanderFlag] = true;
        definition.flags[GroupDef::UseVeteranSlotFlag] = true;
        definition.reader = &catalog;
        Unit leader = MakeUnit("Captain");
        leader.leader = true;
        leader.skills["ld"] = 7;
        definition.units = {leader, MakeUnit("Trooper", "a"), MakeUnit("Trooper", "a")};
        roster.tvLimit = 1000;
        roster.pl = 2;
    }

    // Appends a group built from the definition and returns its index.
    int AddGroup()
    {
        roster.AddCombatGroup(CombatGroup(definition));
        return static_cast<int>(roster.combatGroups.size()) - 1;
    }

    CombatGroup& Group(int index) { return roster.combatGroups[index]; }
    Unit& UnitOf(int group, int unit) { return roster.combatGroups[group].units[unit]; }
};

// A family of options with the given count limits; the others stay without limit.
inline std::shared_ptr<OptionGroup> MakeFamily(int maxCount, int maxPerTV = -1, int maxPerFullTV = -1)
{
    auto family = std::make_shared<OptionGroup>();
    family->maxCount = maxCount;
    family->maxPerTV = maxPerTV;
    family->maxPerFullTV = maxPerFullTV;
    return family;
}

// A unit option that sets the skill "att" to the value when applied.
inline Option SkillOption(const std::string& text, int value, const std::string& scope = "")
{
    return MakeOption(
        text, scope,
        {MakeOperation("add", {MakeTarget("skill", {{"name", "att"}, {"value", std::to_string(value)}})})});
}
