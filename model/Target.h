#pragma once

#include <map>
#include <string>

// One operand of an option rule, read from a child element of an operation: what a rule tests on a unit,
// group or roster, or what it adds, removes or changes. The matching and the changes come with the option
// rules; the record itself is plain data.
class Target {
public:
    // Every attribute of the element; "op" with the value "not" negates a test.
    std::map<std::string, std::string> attributes;
    // Kept and copied with the target; the data never fills it.
    std::map<std::string, std::string> extraAttributes;
    // The element name: "datacard", "variant", "weapon", "skill", "perk", "stat", "option", "unit", ...
    std::string kind;
    // The element's text.
    std::string text;
};
