#pragma once

#include "files/VHRosterGameData.h"
#include "model/FieldGuide.h"

#include <set>
#include <string>
#include <vector>

// The game data behind the synthetic roster for the roster file and link readers: one rule set, no
// extensions, and its field guide whatever code is asked for.
class SyntheticGameData : public VHRosterGameData {
public:
    explicit SyntheticGameData(const FieldGuide& guide) : guide(guide) {}

    std::vector<std::string> GetRulesetNames() override { return {guide.ruleset}; }
    std::vector<std::string> GetExtensionNames(const std::string&) override { return {}; }
    bool BuildFieldGuide(const std::string& ruleset, const std::string&, const std::set<std::string>&,
                         const std::set<std::string>&, FieldGuide& fieldGuide) override
    {
        fieldGuide = guide;
        fieldGuide.ruleset = ruleset;
        return true;
    }

private:
    FieldGuide guide;
};
