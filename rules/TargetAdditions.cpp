// Additions of an "add" operation to one unit: weapons, armour, card exchanges, skills, stats, perks,
// the leader and veteran roles and the TV. A new unit and a new type are the group's (see AddToGroup).

#include "model/CombatGroup.h"
#include "model/Target.h"
#include "model/Unit.h"
#include "model/VHDataCatalog.h"

void Target::AddToUnit(Unit* unit, CombatGroup* group, VHDataCatalog* reader, Roster* roster) const
{
    if (unit == nullptr)
        return;
    Datacard& card = unit->datacard;
    if (kind == "weapon") {
        AddWeaponToUnit(*unit, reader);
    } else if (kind == "armor") {
        card.AddArmor(GetAttribute("code"));
    } else if (kind == "datacard") {
        // Without a catalogue there is no card to exchange for; the unit keeps its own.
        if (reader == nullptr)
            return;
        Datacard exchanged = reader->GetDatacard(GetAttribute("name"));
        exchanged.aliasName = GetAttribute("countAs");
        card = std::move(exchanged);
    } else if (kind == "variant") {
        const std::string fullName = card.FindType(GetAttribute("name"));
        if (fullName.empty() || reader == nullptr)
            return;
        card = reader->GetDatacard(fullName);
    } else if (kind == "skill") {
        unit->skills[GetAttribute("name")] = GetIntAttribute("value", 0);
    } else if (kind == "stat") {
        card.SetStat(GetAttribute("name"), GetAttribute("value"));
    } else if (kind == "aux" || kind == "perk" || kind == "flaw") {
        AddPerkToUnit(*unit, reader);
    } else if (kind == "unit") {
        // May move every unit of the group: `unit` is not touched after this.
        AddToGroup(group, reader, unit, roster);
    } else if (kind == "scope") {
        const std::string name = GetAttribute("name");
        if (name == "leader") {
            if (group != nullptr) {
                if (Unit* leader = group->GetLeader())
                    leader->leader = false;
            }
            unit->leader = true;
        }
        if (name == "veteran")
            unit->veteran = true;
    } else if (kind == "tv") {
        const int value = GetIntAttribute("value", 0);
        unit->tv = value;
        unit->fmtv = value;
    } else if (kind == "type") {
        AddToGroup(group, reader, nullptr, roster);
    } else if (kind == "code") {
        card.SetStat("code", text);
    }
}

WeaponRef Target::MakeMount(VHDataCatalog* reader) const
{
    WeaponRef mount;
    mount.Init(attributes);
    if (reader != nullptr)
        mount.SetWeapon(reader->GetWeapon(mount.code));
    return mount;
}

void Target::AddWeaponToUnit(Unit& unit, VHDataCatalog* reader) const
{
    // Without "pos" the weapon goes first.
    unit.datacard.InsertWeapon(MakeMount(reader), GetIntAttribute("pos", 0));
}

void Target::AddPerkToUnit(Unit& unit, VHDataCatalog* reader) const
{
    const std::string name = GetAttribute("name");
    const std::string key = name.empty() ? GetAttribute("code") : name;
    Perk perk;
    if (reader != nullptr)
        perk = reader->GetPerk(key);
    perk.value = GetAttribute("value");
    perk.arc = GetAttribute("arc");
    perk.valueType = GetAttribute("valueType");
    if (unit.datacard.HasPerk(4, perk.name))
        unit.datacard.RemovePerk(perk.name);
    unit.datacard.AddPerk(perk);
}
