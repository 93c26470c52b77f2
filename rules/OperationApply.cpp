// Operations as effects: the dispatch by the option's scope to one unit, a section or the group.
//
// A "unit" addition inserts into the group's units and so may move all of them in memory. Units are
// therefore held by id across any addition and found again before each use; a unit outside the group
// (the data reader applies unit definitions to a unit it is still reading) never moves.

#include "model/CombatGroup.h"
#include "model/Operation.h"
#include "model/Option.h"
#include "model/Roster.h"
#include "model/Unit.h"
#include "rules/UnitHandle.h"

#include <algorithm>
#include <set>

namespace {

// The ids of the units that a section option acts on, in unit order. A unit without a section has no
// section partners: the option acts on it alone, never on every unit that lacks a section.
std::vector<std::string> SectionUnitIds(const std::string& section, CombatGroup& group,
                                        const UnitHandle& chosen)
{
    std::vector<std::string> ids;
    if (section.empty()) {
        ids.push_back(chosen.Id());
        return ids;
    }
    for (const Unit* member : GetUnitsInSection(section, &group))
        ids.push_back(member->id);
    return ids;
}

} // namespace

std::vector<Unit*> GetUnitsInSection(const std::string& section, CombatGroup* group)
{
    std::vector<Unit*> members;
    if (group == nullptr)
        return members;
    for (Unit& member : group->units) {
        if (member.section == section)
            members.push_back(&member);
    }
    return members;
}

bool Operation::Apply(Unit* unit, CombatGroup* group, const Option* option, Roster* roster) const
{
    if (group == nullptr || option == nullptr || roster == nullptr)
        return false;
    if (option->scope != "group" && unit == nullptr)
        return false;
    if (option->scope == "group")
        return ApplyToGroup(group, option, roster);
    if (option->scope == "section")
        return ApplyToSection(unit, group, option, roster);
    return ApplyToUnit(unit, group, option, roster);
}

bool Operation::ApplyToUnit(Unit* unit, CombatGroup* group, const Option* /*option*/, Roster* roster) const
{
    if (unit == nullptr || group == nullptr)
        return false;
    VHDataCatalog* reader = group->currentDef.reader;
    if (type == "remove" || type == "delete") {
        for (const Target& target : targets)
            target.RemoveFromUnit(unit);
        return !targets.empty();
    }
    if (type == "removeOne") {
        for (const Target& target : targets) {
            if (target.Matches(unit, group, roster)) {
                target.RemoveFromUnit(unit);
                return true;
            }
        }
        return false;
    }
    if (type == "add") {
        const UnitHandle handle(*group, unit);
        for (const Target& target : targets) {
            Unit* current = handle.Find();
            if (current == nullptr)
                break;
            target.AddToUnit(current, group, reader, roster);
        }
        return !targets.empty();
    }
    if (type == "limit") {
        group->limits.push_back(*this);
        return true;
    }
    if (type == "modify") {
        for (const Target& target : targets)
            target.ModifyUnit(unit, group, reader);
        return !targets.empty();
    }
    return false;
}

bool Operation::ApplyToSection(Unit* unit, CombatGroup* group, const Option* option, Roster* roster) const
{
    if (unit == nullptr || group == nullptr)
        return false;
    // Like the unit path, an addition without targets adds nothing; it must not count as an option that
    // acted (a veteran option would use up an allowance for nothing).
    if (type == "add" && targets.empty())
        return false;
    VHDataCatalog* reader = group->currentDef.reader;
    const UnitHandle chosen(*group, unit);
    const std::string section = unit->section;

    // Each unit of the section is visited once, in unit order, however the additions move the units: a
    // new unit placed in the section is visited too, one placed before a visited unit does not make that
    // unit receive the operation twice.
    std::set<std::string> visited;
    bool result = true;
    bool unitAdded = false;
    while (true) {
        const std::vector<std::string> ids = SectionUnitIds(section, *group, chosen);
        const auto next = std::find_if(ids.begin(), ids.end(),
                                       [&](const std::string& id) { return visited.count(id) == 0; });
        if (next == ids.end())
            break;
        visited.insert(*next);
        Unit* nextUnit = chosen.Find();
        if (*next != chosen.Id()) {
            const int index = group->FindUnitIndex(*next);
            nextUnit = index < 0 ? nullptr : &group->units[static_cast<std::size_t>(index)];
        }
        if (nextUnit == nullptr)
            continue;
        const UnitHandle member(*group, nextUnit);
        if (type != "add") {
            result = ApplyToUnit(member.Find(), group, option, roster) && result;
            continue;
        }
        for (const Target& target : targets) {
            if (unitAdded && target.kind == "unit")
                continue;
            Unit* current = member.Find();
            if (current == nullptr)
                break;
            target.AddToUnit(current, group, reader, roster);
            if (target.kind == "unit")
                unitAdded = true;
        }
    }
    return result;
}

bool Operation::ApplyToGroup(CombatGroup* group, const Option* /*option*/, Roster* roster) const
{
    if (group == nullptr)
        return false;
    VHDataCatalog* reader = group->currentDef.reader;
    for (const Target& target : targets) {
        if (type == "add")
            target.AddToGroup(group, reader, nullptr, roster);
        else if (type == "remove")
            target.RemoveFromGroup(*group);
        else if (type == "modify")
            target.ModifyGroupUnits(group, reader);
    }
    return false;
}
