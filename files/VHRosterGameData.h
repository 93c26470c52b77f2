#pragma once

#include "model/FieldGuide.h"

#include <set>
#include <string>
#include <vector>

// What the roster file and link readers need of the game data: the rule sets and their extensions (links
// name them by short hash ids) and the field-guide builder. The data reader serves it in the program;
// tests give a field guide held in memory.
class VHRosterGameData {
public:
    virtual ~VHRosterGameData() = default;

    // The rule-set names in the order of the data.
    virtual std::vector<std::string> GetRulesetNames() = 0;
    // The extension names of the rule set in the order of the data; none for an unknown rule set.
    virtual std::vector<std::string> GetExtensionNames(const std::string& ruleset) = 0;
    // Builds the field guide of that code (its name or code) in the rule set, with the extensions and tags
    // applied; false when the rule set or the field guide is not in the data.
    virtual bool BuildFieldGuide(const std::string& ruleset, const std::string& code,
                                 const std::set<std::string>& extensions, const std::set<std::string>& tags,
                                 FieldGuide& fieldGuide) = 0;
};
