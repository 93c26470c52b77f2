#pragma once

#include <map>
#include <set>
#include <string>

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
};
