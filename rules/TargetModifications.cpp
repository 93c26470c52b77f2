// Removals from a unit's card and modifications of a unit, its card and its group's type.

#include "model/CombatGroup.h"
#include "model/Target.h"
#include "model/Unit.h"
#include "model/VHDataCatalog.h"
#include "model/VHNumbers.h"

#include <algorithm>
#include <array>
#include <climits>

namespace {

// The four types a type change steps through, from the lowest.
constexpr std::array<const char*, 4> kSteppedTypes = {"Core", "Auxiliary", "Specialist", "Elite"};

// Moves the type up (steps > 0) or down (steps < 0), stopping at "Core" and "Elite"; any other type
// ("Veteran", a type of the data's own) stays. However large the step, it crosses at most the four types.
std::string StepGroupType(const std::string& type, int steps)
{
    const auto found = std::find(kSteppedTypes.begin(), kSteppedTypes.end(), type);
    if (found == kSteppedTypes.end() || steps == 0)
        return type;
    const long long position = (found - kSteppedTypes.begin()) + static_cast<long long>(steps);
    const long long last = static_cast<long long>(kSteppedTypes.size()) - 1;
    return kSteppedTypes[static_cast<std::size_t>(std::clamp<long long>(position, 0, last))];
}

} // namespace

void Target::RemoveFromUnit(Unit* unit) const
{
    if (unit == nullptr)
        return;
    Datacard& card = unit->datacard;
    if (kind == "weapon") {
        card.RemoveWeapons(attributes);
    } else if (kind == "weaponTrait") {
        card.RemoveWeaponTrait(attributes);
    } else if (kind == "aux" || kind == "perk" || kind == "flaw") {
        const std::string name = GetAttribute("name");
        card.RemovePerk(name.empty() ? GetAttribute("code") : name);
    } else if (kind == "armor") {
        card.RemoveArmor(GetAttribute("code"));
    } else if (kind == "movementType") {
        card.RemoveMovementType(GetAttribute("code"));
    }
}

void Target::ModifyUnit(Unit* unit, CombatGroup* group, VHDataCatalog* reader) const
{
    if (unit == nullptr)
        return;
    const int value = GetIntAttribute("value", 0);
    if (kind == "skill") {
        int& skill = unit->skills[GetAttribute("name")];
        skill = ClampToInt(static_cast<long long>(skill) + value);
    } else if (kind == "stat") {
        // Only a stat that is a plain number is changed; "4+" or an absent stat stays as it is.
        const std::string name = GetAttribute("name");
        const std::optional<int> current = ParseInteger(unit->datacard.GetStat(name));
        if (current)
            unit->datacard.SetStat(name,
                                   std::to_string(ClampToInt(static_cast<long long>(*current) + value)));
    } else if (kind == "tv") {
        unit->tv = value;
        unit->fmtv = value;
    } else if (kind == "type") {
        if (group != nullptr)
            group->type = StepGroupType(group->type, value);
    } else if (kind == "perk") {
        ModifyPerk(*unit, reader);
    } else if (kind == "weapon") {
        unit->datacard.ModifyWeapons(attributes);
    }
}

void Target::ModifyPerk(Unit& unit, VHDataCatalog* reader) const
{
    const std::string code = GetAttribute("code");
    Perk perk;
    // A perk the card lacks comes from the catalogue and starts from 0, whatever value it is listed with.
    int current = 0;
    if (unit.datacard.HasPerk(4, code)) {
        perk = unit.datacard.FindPerk(code);
        current = ParseInteger(perk.value).value_or(0);
    } else if (reader != nullptr) {
        perk = reader->GetPerk(code);
    }
    perk.value = std::to_string(ClampToInt(static_cast<long long>(current) + GetIntAttribute("value", 0)));
    unit.datacard.ReplacePerk(perk);
}

void Target::ModifyGroupUnits(CombatGroup* group, VHDataCatalog* reader) const
{
    if (group == nullptr)
        return;
    // The type belongs to the group: a group-wide change steps it once, not once per unit.
    if (kind == "type") {
        group->type = StepGroupType(group->type, GetIntAttribute("value", 0));
        return;
    }
    for (std::size_t index = 0; index < group->units.size(); ++index)
        ModifyUnit(&group->units[index], group, reader);
}
