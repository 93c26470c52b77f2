#include "model/CombatGroup.h"
#include "model/VHHelpers.h"
#include "model/VHNumbers.h"

#include <algorithm>
#include <climits>
#include <utility>

// Unlike the default constructor, which fills in the default flags for scratch groups, a group built from
// a definition carries exactly the definition's flags.
CombatGroup::CombatGroup(const GroupDef& definition) : id(NewGUIDString())
{
    SetGroupDef(definition);
}

void CombatGroup::SetGroupDef(const GroupDef& definition)
{
    groupOptions.clear();
    // The definition may be our own baseDef or currentDef; copy before overwriting either.
    GroupDef taken = definition;
    baseDef = taken;
    currentDef = std::move(taken);
    type = currentDef.type;
    fieldGuideCode = currentDef.fieldGuideCode;
    armyCommandGroup = false;
    flags = currentDef.flags;
    units.clear();
    units.reserve(currentDef.units.size());
    for (const Unit& unit : currentDef.units) {
        AddUnit(unit, 99);
    }
    availableOptions = currentDef.options;
    limits.clear();
}

void CombatGroup::AddUnit(Unit unit, int index)
{
    unit.id = NewGUIDString();
    if (index < 0 || static_cast<std::size_t>(index) >= units.size()) {
        units.push_back(std::move(unit));
    } else {
        units.insert(units.begin() + index, std::move(unit));
    }
}

void CombatGroup::RemoveUnit(const std::string& name, bool allowLeader)
{
    for (auto unit = units.begin(); unit != units.end(); ++unit) {
        if (unit->GetName() == name && (!unit->leader || allowLeader)) {
            units.erase(unit);
            return;
        }
    }
}

int CombatGroup::FindUnitIndex(const std::string& unitId) const
{
    for (std::size_t index = 0; index < units.size(); ++index) {
        if (units[index].id == unitId) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

int CombatGroup::GetUnitTV(const Unit* unit) const
{
    if (unit == nullptr) {
        return 0;
    }
    long long total = unit->GetBaseTV();
    for (const Option& option : unit->options) {
        total += option.GetTV();
    }
    return ClampToInt(total);
}

int CombatGroup::GetTV() const
{
    long long total = currentDef.GetTV();
    for (const Option& option : groupOptions) {
        total += option.GetTV();
    }
    for (const Unit& unit : units) {
        for (const Option& option : unit.options) {
            total += option.GetTV();
        }
    }
    return ClampToInt(total);
}

std::string CombatGroup::GetName() const
{
    return customName.empty() ? currentDef.name : customName;
}

Unit* CombatGroup::GetLeader()
{
    return const_cast<Unit*>(std::as_const(*this).GetLeader());
}

const Unit* CombatGroup::GetLeader() const
{
    if (units.empty()) {
        return nullptr;
    }
    for (const Unit& unit : units) {
        if (unit.leader) {
            return &unit;
        }
    }
    return &units.front();
}

// A unit without a section has no partner: otherwise every section-less unit of a group would pair up
// with the first other one, and "section" options would spread across units that share nothing.
Unit* CombatGroup::GetSectionPartner(const Unit* unit)
{
    return const_cast<Unit*>(std::as_const(*this).GetSectionPartner(unit));
}

const Unit* CombatGroup::GetSectionPartner(const Unit* unit) const
{
    if (unit == nullptr || unit->section.empty()) {
        return nullptr;
    }
    for (const Unit& candidate : units) {
        if (&candidate != unit && candidate.section == unit->section) {
            return &candidate;
        }
    }
    return nullptr;
}
