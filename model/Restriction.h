#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

class CombatGroup;
class Roster;
class Unit;

// One data-driven force-composition rule of a field guide (a `restriction` element). The roster
// validation evaluates it; the record only carries what the data says.
class Restriction {
public:
    // Every attribute of the element, among them "scope", "function", "mod" and "text".
    std::map<std::string, std::string> attributes;
    // The "name" of each `ignore` child.
    std::set<std::string> ignore;
    // The text of each `value` child.
    std::set<std::string> values;
    // What counts are compared against: the attribute "value", or else the element's text.
    std::string value;

    // Evaluation of the rule over a roster (roster validation). None of these changes the roster or
    // the rule. A scope or function the rule language lacks never fails; a variable it lacks counts 0
    // (plus "mod" for a roster rule) and is still compared, so a "min" rule on it fails.

    // The rule's messages for the roster, in order: one for a "roster" rule, one per failing group or
    // unit for a "group" or "unit" rule. Empty for a null roster or a satisfied rule.
    std::vector<std::string> Validate(const Roster* roster) const;
    std::vector<std::string> ValidateRoster(const Roster* roster) const;
    // At most one message, the text followed by the group's name in parentheses.
    std::vector<std::string> ValidateGroup(const CombatGroup* group, const Roster* roster) const;
    // At most one message, the bare text.
    std::vector<std::string> ValidateUnit(const Unit* unit, const Roster* roster) const;
    // Whether the count passes the function ("min", "max", "maxratio", "minratio") against the limit in
    // `value`. Counts are 64-bit, so a sum of stats or a count plus "mod" cannot overflow.
    bool Compare(const std::string& function, std::int64_t count, std::int64_t total) const;

private:
    // The attribute's text; an absent attribute reads as the empty text and is not added.
    const std::string& Attribute(const std::string& attributeName) const;
};
