#include "model/CombatGroup.h"
#include "model/VHNumbers.h"

#include <algorithm>
#include <climits>

namespace {

const OptionGroup* FamilyOf(const Option& option, bool useGroupLimits)
{
    return useGroupLimits ? option.groupLimits.get() : option.localLimits.get();
}

// Two chosen options are of one family when the same slot of both holds an option group of the same id;
// copies of one option share the very object, which settles most comparisons without reading the ids.
bool SameFamily(const OptionGroup* family, const Option& chosen, bool useGroupLimits)
{
    const OptionGroup* other = FamilyOf(chosen, useGroupLimits);
    if (other == nullptr) {
        return false;
    }
    if (other == family) {
        return true;
    }
    // Ids of other families nearly always differ in their first character.
    const std::string& id = other->id;
    return id.size() == family->id.size() && (id.empty() || id[0] == family->id[0]) && id == family->id;
}

long long PlacesOfFamily(const std::vector<Option>& chosen, const OptionGroup* family, bool useGroupLimits)
{
    long long places = 0;
    for (const Option& option : chosen) {
        if (SameFamily(family, option, useGroupLimits)) {
            places += option.takesUp;
        }
    }
    return places;
}

bool FlagSet(const std::map<std::string, bool>& flags, const char* name)
{
    const auto found = flags.find(name);
    return found != flags.end() && found->second;
}

} // namespace

bool CombatGroup::HasOption(const std::string& name, const Unit* unit) const
{
    const std::vector<Option>& chosen = unit != nullptr ? unit->options : groupOptions;
    return std::any_of(chosen.begin(), chosen.end(),
                       [&](const Option& option) { return option.text == name; });
}

int CombatGroup::CountOptionsInGroup(const Option& option, const Unit* unit, bool useGroupLimits) const
{
    const OptionGroup* family = FamilyOf(option, useGroupLimits);
    if (family == nullptr) {
        return 0;
    }
    if (option.scope == "group" && unit == nullptr) {
        return ClampToInt(PlacesOfFamily(groupOptions, family, useGroupLimits));
    }
    if (unit != nullptr) {
        return ClampToInt(PlacesOfFamily(unit->options, family, useGroupLimits));
    }
    long long places = 0;
    for (const Unit& member : units) {
        places += PlacesOfFamily(member.options, family, useGroupLimits);
    }
    return ClampToInt(places);
}

int CombatGroup::CountOptionByName(const std::string& name) const
{
    long long places = 0;
    for (const Option& option : groupOptions) {
        if (option.text == name) {
            places += option.takesUp;
        }
    }
    for (const Unit& unit : units) {
        for (const Option& option : unit.options) {
            if (option.text == name) {
                places += option.takesUp;
            }
        }
    }
    return ClampToInt(places);
}

// The same family count as the whole group's count of the family, except that a family without an id
// counts nothing.
int CombatGroup::CountOptionsOfGroup(const Option& option, bool useGroupLimits) const
{
    const OptionGroup* family = FamilyOf(option, useGroupLimits);
    if (family == nullptr || family->id.empty()) {
        return 0;
    }
    return CountOptionsInGroup(option, nullptr, useGroupLimits);
}

void CombatGroup::SetVeteran(bool value)
{
    veteran = value;
}

bool CombatGroup::IsVeteran() const
{
    return veteran || FlagSet(flags, GroupDef::AlwaysVeteranFlag);
}

bool CombatGroup::CountsAsVeteran() const
{
    return IsVeteran() || FlagSet(flags, GroupDef::CountAsVeteranFlag);
}
