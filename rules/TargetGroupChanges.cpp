// Additions and removals on a whole combat group: new units, veteran and army-command settings, the
// type, a weapon for every unit, flags, changes of the roster's field guide and the veteran-slot cost.

#include "model/CombatGroup.h"
#include "model/Roster.h"
#include "model/Target.h"
#include "model/Unit.h"
#include "model/VHDataCatalog.h"
#include "model/VHNumbers.h"
#include "platform/VHPlatform.h"

#include <algorithm>
#include <climits>

void Target::AddToGroup(CombatGroup* group, VHDataCatalog* reader, Unit* /*unit*/, Roster* roster) const
{
    if (group == nullptr)
        return;
    if (kind == "unit") {
        AddUnitToGroup(*group, reader);
    } else if (kind == "scope") {
        AddScopeToGroup(*group);
    } else if (kind == "type") {
        group->type = GetAttribute("name");
    } else if (kind == "weapon") {
        const WeaponRef mount = MakeMount(reader);
        for (Unit& member : group->units)
            member.datacard.InsertWeapon(mount, 99);
    } else if (kind == "army") {
        const std::string code = GetAttribute("code");
        if (!code.empty())
            group->fieldGuideCode = code;
    } else if (kind == "groupdef") {
        ChangeGroupDef(*group, roster);
    } else if (kind == "group") {
        const std::string type = GetAttribute("type");
        if (!type.empty())
            group->type = type;
        WriteAttributeFlags(group->flags);
    } else if (kind == "flag") {
        const std::string name = GetAttribute("name");
        group->flags[name] = true;
        Platform().DebugOutput("Added flag " + name + " = " + (group->flags[name] ? "true" : "false") +
                               " to cg " + group->GetName());
    } else if (kind == "vetcost") {
        int& cost = group->currentDef.additionalVeteranSlotCost;
        cost = ClampToInt(static_cast<long long>(cost) + GetIntAttribute("value", 0));
    } else {
        // Units are found by position: no addition of this kind adds a unit, but none keeps a pointer.
        for (std::size_t position = 0; position < group->units.size(); ++position)
            AddToUnit(&group->units[position], group, reader, roster);
    }
}

void Target::AddUnitToGroup(CombatGroup& group, VHDataCatalog* reader) const
{
    Unit added;
    added.datacardName = GetAttribute("name");
    if (GetAttribute("leader") == "true") {
        if (Unit* leader = group.GetLeader()) {
            leader->leader = false;
            leader->skills["ld"] = 0;
        }
        added.leader = true;
    }
    for (const char* skill : {"att", "def", "ew", "ld"})
        added.skills[skill] = GetIntAttribute(skill, 0);
    added.section = GetAttribute("section");
    if (reader != nullptr)
        added.datacard = reader->GetDatacard(added.datacardName);
    added.image = added.datacard.picture;
    added.tv = GetIntAttribute("tv", 0);
    added.fmtv = GetIntAttribute("fmtv", 0);
    added.definedDatacardName = added.datacardName;
    const std::string image = GetAttribute("image");
    if (!image.empty())
        added.datacard.SetStat("image", image);
    group.AddUnit(added, GetIntAttribute("pos", 99));
}

void Target::AddScopeToGroup(CombatGroup& group) const
{
    const std::string name = GetAttribute("name");
    if (name == "veteran") {
        const std::string count = GetAttribute("count");
        if (!count.empty()) {
            // A count that is no number grants nothing: it must not read as an unlimited allowance.
            group.veteranOptions = GetIntAttribute("count", 0);
            group.datacardSwapOnly = GetAttribute("type") == "datacardSwap";
        } else {
            group.SetVeteran(true);
        }
        if (GetAttribute("useSlot") == "false") {
            group.flags["useVeteranSlot"] = false;
            group.flags["alwaysVeteran"] = true;
        }
    } else if (name == "armycommander") {
        group.armyCommandGroup = true;
    }
    WriteAttributeFlags(group.flags);
}

void Target::ChangeGroupDef(CombatGroup& group, Roster* roster) const
{
    if (roster == nullptr)
        return;
    FieldGuide& fieldGuide = roster->fieldGuide;
    GroupDef* changed = fieldGuide.FindGroupDef(GetAttribute("name"), GetAttribute("faction"));
    if (changed == nullptr)
        changed = fieldGuide.FindGroupDef(group.currentDef.name, group.currentDef.army);
    if (changed == nullptr)
        return;
    // Only a new type is news for the readers of the field guide: the option is applied again on every
    // rebuild of the group that holds it.
    const std::string type = GetAttribute("type");
    if (!type.empty() && type != changed->type) {
        changed->type = type;
        fieldGuide.definitionsChanged = true;
    }
    WriteAttributeFlags(changed->flags);
}

void Target::WriteAttributeFlags(std::map<std::string, bool>& flags) const
{
    // Every attribute becomes a flag, "name" and "type" too; the data relies on setting flags this way.
    for (const auto& [name, value] : attributes)
        flags[name] = value == "true";
}

void Target::RemoveFromGroup(CombatGroup& group) const
{
    if (kind == "weapon") {
        for (Unit& member : group.units)
            member.datacard.RemoveWeapons(attributes);
    } else if (kind == "unit") {
        RemoveUnitsFromGroup(group);
    }
}

void Target::RemoveUnitsFromGroup(CombatGroup& group) const
{
    const std::string name = GetAttribute("name");
    const bool allowLeader = GetAttribute("leader") == "true";
    // A count below 1 removes one unit, as a weapon removal does. The rounds end as soon as one finds
    // nothing to remove, so a huge count costs no more than the group's units.
    const long long rounds = std::max(GetIntAttribute("count", 1), 1);
    for (long long round = 0; round < rounds && !group.units.empty(); ++round) {
        const std::size_t before = group.units.size();
        group.RemoveUnit(name, allowLeader);
        if (group.units.size() == before)
            break;
    }
}
