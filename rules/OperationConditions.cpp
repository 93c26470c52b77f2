// Operations as conditions: whether an option may be taken, and whether a stored limit blocks an
// addition.

#include "model/CombatGroup.h"
#include "model/Operation.h"
#include "model/Option.h"
#include "model/Roster.h"
#include "model/Unit.h"

#include <algorithm>

namespace {

bool SameTarget(const Target& left, const Target& right)
{
    return left.kind == right.kind && left.text == right.text && left.attributes == right.attributes &&
           left.extraAttributes == right.extraAttributes;
}

// Everything an operation is made of is equal, so every test of the two gives the same answer.
bool SameRule(const Operation& left, const Operation& right)
{
    // std::equal with both ranges also demands equal lengths, so an operation with one more target
    // is a different rule.
    return left.type == right.type && left.attributes == right.attributes &&
           std::equal(left.targets.begin(), left.targets.end(), right.targets.begin(), right.targets.end(),
                      SameTarget);
}

} // namespace

// A missing attribute reads as an empty string, so tests such as scope == "group" fail on absence
// instead of throwing.
std::string Operation::GetAttribute(const std::string& name) const
{
    const auto found = attributes.find(name);
    return found == attributes.end() ? std::string() : found->second;
}

int Operation::GetIntAttribute(const std::string& name, int defaultValue) const
{
    // When ParseInteger yields no value, defaultValue is returned; callers pick defaults that mean
    // "no bound", such as -1 or 1000.
    return Target::ParseInteger(GetAttribute(name)).value_or(defaultValue);
}

bool Operation::IsSatisfied(const Unit* unit, const CombatGroup* group, const Option* option,
                            const Roster* roster) const
{
    if (group == nullptr || option == nullptr)
        return false;
    // A non-group option without a unit fails here instead of reaching the unit tests with a null
    // unit.
    if (option->scope != "group" && unit == nullptr)
        return false;
    // On a "limit" the scope says what to count, and a unit option's limit counts within the group itself;
    // read as a switch to the group-level test it would make every limit condition hold.
    const bool groupScoped = GetAttribute("scope") == "group" && type != "limit";
    if (option->scope == "group" || groupScoped)
        return IsSatisfiedForGroup(group, option, roster);
    if (option->scope == "section") {
        if (!IsSatisfiedForUnit(unit, group, option, roster))
            return false;
        // A section option is judged on the chosen unit and on its partner; without a partner every target
        // misses, as for an absent unit.
        const Unit* partner = group->GetSectionPartner(unit);
        return IsSatisfiedForUnit(partner, group, option, roster);
    }
    return IsSatisfiedForUnit(unit, group, option, roster);
}

bool Operation::IsSatisfiedForUnit(const Unit* unit, const CombatGroup* group, const Option* option,
                                   const Roster* roster) const
{
    // Only require and requireOne style tests use this extra datacard-swap check; forbid below
    // tests plain Target::Matches.
    const auto matches = [&](const Target& target) {
        return target.Matches(unit, group, roster) &&
               (unit == nullptr || PassesDatacardSwapCheck(target, unit->datacard, option));
    };
    if (type == "require" || type == "remove") {
        bool satisfied = true;
        // matches runs on every target without short-circuiting; the result holds only if all
        // match, and an empty target list holds.
        for (const Target& target : targets)
            satisfied = matches(target) && satisfied;
        return satisfied;
    }
    // True on the first matching target; with no targets this fails, unlike require.
    if (type == "requireOne" || type == "removeOne") {
        for (const Target& target : targets) {
            if (matches(target))
                return true;
        }
        return false;
    }
    if (type == "forbid") {
        for (const Target& target : targets) {
            if (target.Matches(unit, group, roster))
                return false;
        }
        return true;
    }
    // Counts targets that match the group, not units: with min 1 and max 2, two matching targets
    // hold and three fail.
    if (type == "limit") {
        const int max = GetIntAttribute("max", 1000);
        const int min = GetIntAttribute("min", -1);
        // Both defaults mean the limit bounds nothing, so it holds.
        if (max == 1000 && min == -1)
            return true;
        // Limits of any other scope always hold as conditions; they block additions later, through
        // IsLimitReached on the group's stored limits.
        if (GetAttribute("scope") != "group")
            return true;
        int count = 0;
        for (const Target& target : targets) {
            if (target.MatchesGroup(group, roster))
                ++count;
        }
        return min <= count && count <= max;
    }
    // An addition fails when an option already on the unit forbids a target equal to one being
    // added, or when a stored limit is already reached for it.
    if (type == "add") {
        if (unit != nullptr) {
            for (const Option& chosen : unit->options) {
                for (const Operation& condition : chosen.conditions) {
                    if (condition.type != "forbid")
                        continue;
                    for (const Target& forbidden : condition.targets) {
                        for (const Target& added : targets) {
                            if (forbidden.Equals(added))
                                return false;
                        }
                    }
                }
            }
        }
        if (group != nullptr) {
            // Every choice of an option stores its limits again, so a group holds many equal ones; each
            // is tested once.
            std::vector<const Operation*> notReached;
            for (const Operation& limit : group->limits) {
                if (std::any_of(notReached.begin(), notReached.end(),
                                [&limit](const Operation* tested) { return SameRule(*tested, limit); }))
                    continue;
                // Only limits that were not reached go into notReached, and a reached one returns
                // at once, so each distinct rule is tested at most once.
                if (limit.IsLimitReached(group, *this, roster))
                    return false;
                notReached.push_back(&limit);
            }
        }
        return true;
    }
    return true;
}

bool Operation::IsSatisfiedForGroup(const CombatGroup* group, const Option* /*option*/,
                                    const Roster* roster) const
{
    const auto matches = [&](const Target& target) { return target.MatchesGroup(group, roster); };
    // Group-level tests: any match for requireOne and removeOne, all for require and remove (an
    // empty list holds), none for forbid; other types hold.
    if (type == "requireOne" || type == "removeOne")
        return std::any_of(targets.begin(), targets.end(), matches);
    if (type == "require" || type == "remove")
        return std::all_of(targets.begin(), targets.end(), matches);
    if (type == "forbid")
        return std::none_of(targets.begin(), targets.end(), matches);
    return true;
}

bool Operation::PassesDatacardSwapCheck(const Target& target, const Datacard& datacard, const Option* option)
{
    // The swap check only bears on datacard targets of an option that adds a datacard; then the
    // unit's datacard must count as the target's name or basename.
    if (option == nullptr || !option->AddsDatacard() || target.kind != "datacard")
        return true;
    return datacard.CountsAs(target.GetAttribute("name"), true) ||
           datacard.CountsAs(target.GetAttribute("basename"), true);
}

bool Operation::IsLimitReached(const CombatGroup* group, const Operation& candidate,
                               const Roster* roster) const
{
    if (type != "limit")
        return false;
    const int max = GetIntAttribute("max", -1);
    // Without a max the limit never blocks.
    if (max == -1)
        return false;
    const std::string scope = GetAttribute("scope");
    const bool groupScope = scope == "group";
    const bool rosterScope = scope == "army" || scope == "roster";
    if (!groupScope && !rosterScope)
        return false;

    std::vector<std::string> names;
    long long count = 0;
    for (const Target& target : targets) {
        names.push_back(target.GetAttribute("name"));
        if (groupScope) {
            if (target.MatchesGroup(group, roster))
                ++count;
        } else if (roster != nullptr) {
            // Army or roster scope counts, per target, every roster group it matches: a target
            // matching two groups adds 2.
            for (const CombatGroup& rosterGroup : roster->combatGroups) {
                if (target.MatchesGroup(&rosterGroup, roster))
                    ++count;
            }
        }
    }
    // The limit is reached once the count equals max: with max 2 and two matches, a further
    // addition would exceed it.
    if (count < max)
        return false;
    // Only a candidate that adds a target whose name attribute is among this limit's target names
    // is blocked.
    for (const Target& added : candidate.targets) {
        if (std::find(names.begin(), names.end(), added.GetAttribute("name")) != names.end())
            return true;
    }
    return false;
}
