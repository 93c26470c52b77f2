// The test of a target against a whole combat group: group-level conditions, the counts of "limit"
// operations and unit-level targets that carry scope="group".

#include "model/CombatGroup.h"
#include "model/Roster.h"
#include "model/Target.h"

// A missing group or roster fails before negation is applied, so "op=not" cannot turn an absent
// group into a match.
bool Target::MatchesGroup(const CombatGroup* group, const Roster* roster) const
{
    if (group == nullptr || roster == nullptr)
        return false;
    const bool result = MatchesGroupKind(*group, *roster);
    return IsNegated() ? !result : result;
}

bool Target::MatchesGroupKind(const CombatGroup& group, const Roster& roster) const
{
    // Kinds that depend only on the roster and group context are decided by the shared helper;
    // nullopt there means the kind is left to the group-level tests below.
    if (const std::optional<bool> context = MatchesContextKind(&group, roster))
        return *context;
    // "unit" asks how many members qualify rather than testing one unit.
    if (kind == "unit")
        return CountsUnitsInGroup(group);
    if (kind == "scope") {
        const std::string name = GetAttribute("name");
        if (name == "armycommandgroup")
            return group.armyCommandGroup;
        if (name == "non-veteran")
            return !group.IsVeteran();
        return false;
    }
    if (kind == "option") {
        const std::string optionText = GetAttribute("text");
        if (optionText.empty())
            return false;
        // "*" accepts a group with any option at all; with no options the loop finds nothing and
        // the result is false.
        if (optionText == "*" && !group.groupOptions.empty())
            return true;
        for (const Option& option : group.groupOptions) {
            if (option.text == optionText)
                return true;
        }
        return false;
    }
    if (kind == "weapon") {
        // The group carries the weapon when one of its units' cards does.
        for (const Unit& unit : group.units) {
            if (unit.datacard.MatchesWeapons(attributes))
                return true;
        }
        return false;
    }
    if (kind == "tag")
        return roster.tags.count(GetAttribute("name")) != 0;
    if (kind == "flag") {
        const auto flag = group.flags.find(GetAttribute("name"));
        // An absent flag counts as unset.
        return flag != group.flags.end() && flag->second;
    }
    return false;
}

bool Target::CountsUnitsInGroup(const CombatGroup& group) const
{
    const std::string countText = GetAttribute("count");
    // An absent count asks for one unit, and so does a malformed one, through the default;
    // "count=0" passes even for an empty group.
    const int required = countText.empty() ? 1 : GetIntAttribute("count", 1);
    const std::string name = GetAttribute("name");
    const bool nameOnly = GetAttribute("strict") == "true";
    const std::string scope = GetAttribute("scope");
    const std::string type = GetAttribute("type");

    int counted = 0;
    // Each filter given must hold and an empty one is skipped; with count="2" and name="X", a
    // group with three units of which two count as X gives 2 >= 2, a match.
    for (const Unit& unit : group.units) {
        if (!name.empty() && !unit.datacard.CountsAs(name, nameOnly))
            continue;
        if (!scope.empty() && !unit.IsInScope(scope))
            continue;
        if (!type.empty() && unit.datacard.type != type)
            continue;
        ++counted;
    }
    return counted >= required;
}
