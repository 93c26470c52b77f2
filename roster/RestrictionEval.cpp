/*
 * Checks a Restriction against a roster. Validate reads the scope attribute and runs
 * ValidateRoster once, ValidateGroup on each group, or ValidateUnit on each unit, gathering
 * messages in roster order. Each check builds a count (and, for ratios, a total) from the variable
 * attribute, then passes it to Compare with the function attribute and the restriction's value. A
 * passing check gives nothing; a failing one gives the text attribute, with the group's name added
 * at group scope.
 */
#include "model/CombatGroup.h"
#include "model/Restriction.h"
#include "model/Roster.h"
#include "model/Unit.h"
#include "model/VHText.h"

#include <algorithm>

// The rule language of a field guide's `restriction` elements. Every name (scope, variable, function) is
// compared exactly. A scope or function the language does not know never gives a message; a variable it
// does not know counts 0 and is still compared.

namespace {

// Attribute returns a reference to this for missing names, so it has to outlive every caller.
const std::string emptyText;

// The denominator of the ratio rules that count units.
std::int64_t UnitCount(const Roster& roster)
{
    std::int64_t count = 0;
    for (const CombatGroup& group : roster.combatGroups)
        count += static_cast<std::int64_t>(group.units.size());
    return count;
}

// A flag absent from the map counts as unset, just like one stored false.
bool FlagIsSet(const CombatGroup& group, const std::string& flagName)
{
    const auto found = group.flags.find(flagName);
    return found != group.flags.end() && found->second;
}

} // namespace

const std::string& Restriction::Attribute(const std::string& attributeName) const
{
    const auto found = attributes.find(attributeName);
    return found == attributes.end() ? emptyText : found->second;
}

std::vector<std::string> Restriction::Validate(const Roster* roster) const
{
    if (roster == nullptr)
        return {};
    const std::string& scope = Attribute("scope");
    // Roster scope gives at most one message, for the roster as a whole.
    if (scope == "roster")
        return ValidateRoster(roster);

    std::vector<std::string> messages;
    // Group and unit scopes can give one message per failing group or unit; an empty or other
    // scope gives none.
    if (scope == "group") {
        for (const CombatGroup& group : roster->combatGroups) {
            for (std::string& message : ValidateGroup(&group, roster))
                messages.push_back(std::move(message));
        }
    } else if (scope == "unit") {
        for (const CombatGroup& group : roster->combatGroups) {
            for (const Unit& unit : group.units) {
                for (std::string& message : ValidateUnit(&unit, roster))
                    messages.push_back(std::move(message));
            }
        }
    }
    return messages;
}

std::vector<std::string> Restriction::ValidateRoster(const Roster* roster) const
{
    if (roster == nullptr)
        return {};
    const std::string& variable = Attribute("variable");
    const std::string& function = Attribute("function");
    const std::string& varname = Attribute("varname");

    // A rule on each unit's own stat: the first unit that breaks it gives the message. A roster in which
    // every unit passes (or no unit has the stat) is legal; "mod" has no part in a per-unit limit.
    if (variable == "statValue") {
        for (const CombatGroup& group : roster->combatGroups) {
            for (const Unit& unit : group.units) {
                if (!unit.datacard.HasStat(varname))
                    continue;
                // A stat text that is not a number reads as 0; e.g. max 5 against a stat of "7"
                // fails. With a total of 0, ratio functions always pass here.
                if (!Compare(function, StrToIntDef(unit.datacard.GetStat(varname), 0), 0))
                    return {Attribute("text")};
            }
        }
        return {};
    }

    // count is what is limited; total only feeds maxratio and minratio. A variable no branch knows
    // leaves both 0, so mod alone is compared.
    std::int64_t count = 0;
    std::int64_t total = 0;
    if (variable == "veteranUnitCount") {
        for (const CombatGroup& group : roster->combatGroups) {
            // A veteran group counts all its units; any other group is asked unit by unit.
            if (group.IsVeteran())
                count += static_cast<std::int64_t>(group.units.size());
            else
                count += std::count_if(group.units.begin(), group.units.end(),
                                       [](const Unit& unit) { return unit.IsVeteran(); });
        }
        total = UnitCount(*roster);
    } else if (variable == "flagCount") {
        const std::string& flagName = Attribute("flagname");
        // Without a flagname the count stays 0.
        if (!flagName.empty()) {
            count = std::count_if(roster->combatGroups.begin(), roster->combatGroups.end(),
                                  [&](const CombatGroup& group) { return FlagIsSet(group, flagName); });
        }
        // This ratio is flagged groups per TV limit: 2 flagged groups under a limit of 200 with
        // value 100 gives 0.01 against 0.01, which maxratio passes.
        total = roster->GetTVLimit();
    } else if (variable == "optionCount") {
        for (const CombatGroup& group : roster->combatGroups)
            count += std::count_if(group.units.begin(), group.units.end(),
                                   [&](const Unit& unit) { return unit.HasOption(varname); });
        total = UnitCount(*roster);
    } else if (variable == "statCount") {
        // Sums the stat's values rather than counting units: two units with 3 each count 6.
        for (const CombatGroup& group : roster->combatGroups) {
            for (const Unit& unit : group.units) {
                if (unit.datacard.HasStat(varname))
                    count += StrToIntDef(unit.datacard.GetStat(varname), 0);
            }
        }
        total = UnitCount(*roster);
    } else if (variable == "cgCount") {
        count = std::count_if(
            roster->combatGroups.begin(), roster->combatGroups.end(), [&](const CombatGroup& group) {
                // A group matches on either its definition's name or its group being in values. No
                // total is set, so ratio functions pass.
                return values.count(group.currentDef.name) != 0 || values.count(group.currentDef.group) != 0;
            });
    } else if (variable == "cgsWithPerkCount") {
        const std::string& perk = Attribute("perk");
        count = std::count_if(
            roster->combatGroups.begin(), roster->combatGroups.end(), [&](const CombatGroup& group) {
                // all_of holds for a group with no units, so such a group counts.
                return std::all_of(group.units.begin(), group.units.end(),
                                   [&](const Unit& unit) { return unit.datacard.HasPerk(4, perk); });
            });
        total = static_cast<std::int64_t>(roster->combatGroups.size());
    }

    // mod shifts the count before comparing: count 3 with mod -1 is compared as 2. A mod that is
    // not a number adds 0.
    count += StrToIntDef(Attribute("mod"), 0);
    if (Compare(function, count, total))
        return {};
    return {Attribute("text")};
}

std::vector<std::string> Restriction::ValidateGroup(const CombatGroup* group, const Roster* roster) const
{
    if (group == nullptr)
        return {};
    if (ignore.count(group->currentDef.name) != 0)
        return {};
    const std::string& tag = Attribute("tag");
    // A tag limits the rule to rosters holding it; with no roster, a tagged rule is skipped.
    if (!tag.empty() && (roster == nullptr || roster->tags.count(tag) == 0))
        return {};
    const std::string& vet = Attribute("vet");
    // "true" checks only groups counting as veteran, "non" only the rest; any other vet value
    // checks all.
    if (vet == "true" && !group->CountsAsVeteran())
        return {};
    if (vet == "non" && group->CountsAsVeteran())
        return {};

    const std::string& variable = Attribute("variable");
    std::int64_t count = 0;
    if (variable == "unitCount") {
        const std::string& groupName = Attribute("groupName");
        // A groupName limits the rule to groups of that definition name; the others pass.
        if (!groupName.empty() && groupName != group->currentDef.name)
            return {};
        count = static_cast<std::int64_t>(group->units.size());
    } else if (variable == "datacardCount") {
        // "name" asks for the card itself; "basename" also accepts cards that count as it (a swapped card,
        // or one listing it under countAs).
        const std::string& cardName = Attribute("name");
        const bool nameOnly = !cardName.empty();
        const std::string& wanted = nameOnly ? cardName : Attribute("basename");
        count = std::count_if(group->units.begin(), group->units.end(),
                              [&](const Unit& unit) { return unit.datacard.CountsAs(wanted, nameOnly); });
    }

    // Total is 0 here, so only min and max can fail.
    if (Compare(Attribute("function"), count, 0))
        return {};
    // The name shows which group failed, since one restriction can fail in several.
    return {Attribute("text") + " (" + group->GetName() + ")"};
}

std::vector<std::string> Restriction::ValidateUnit(const Unit* unit, const Roster* /*roster*/) const
{
    if (unit == nullptr)
        return {};
    // Units are skipped by datacard name, while groups are skipped by definition name.
    if (ignore.count(unit->datacardName) != 0)
        return {};

    const std::string& variable = Attribute("variable");
    const std::string& varname = Attribute("varname");
    std::int64_t value = 0;
    if (variable == "stat") {
        // A unit without the stat or skill is tested with value 0.
        if (unit->datacard.HasStat(varname)) {
            // A stat text that is not a number is no value to test; a real -99 is tested like any other.
            const std::string statText = unit->datacard.GetStat(varname);
            const int parsed = StrToIntDef(statText, -99);
            // "abc" gives -99 and then 0, so it is skipped; "-99" gives -99 both times and is
            // tested.
            if (parsed == -99 && StrToIntDef(statText, 0) == 0)
                return {};
            value = parsed;
        }
    } else if (variable == "skill") {
        const auto found = unit->skills.find(varname);
        if (found != unit->skills.end())
            value = found->second;
    }

    if (Compare(Attribute("function"), value, 0))
        return {};
    return {Attribute("text")};
}

bool Restriction::Compare(const std::string& function, std::int64_t count, std::int64_t total) const
{
    // A value that is not a number makes min compare against -99 and max against 1000000.
    if (function == "min")
        return count >= StrToIntDef(value, -99);
    if (function == "max")
        return count <= StrToIntDef(value, 1000000);
    if (function == "maxratio" || function == "minratio") {
        // With no total there is nothing to divide by, so the rule passes; a value of 0 passes
        // too.
        if (total == 0)
            return true;
        // "value" n means one in n: the count per total is held against 1 / n.
        const int perOne = StrToIntDef(value, 100000);
        if (perOne == 0)
            return true;
        // E.g. maxratio with value 4 and 3 of 10 units: 0.3 against 0.25 fails.
        const double ratio = static_cast<double>(count) / static_cast<double>(total);
        const double bound = 1.0 / static_cast<double>(perOne);
        return function == "maxratio" ? ratio <= bound : ratio >= bound;
    }
    return true;
}
