#pragma once

#include "model/Roster.h"

#include <set>
#include <string>

// How a roster is set up, as the properties dialog shows it and the player chooses it: the army (rule
// set and field guide), the extensions, the roster option, the name and the limits. A plain value:
// NewRoster builds a roster from it and RosterEdits::ApplySetup gives it to an open one.
struct RosterSetup {
    std::string ruleset;
    // The field guide's code (its army name works too, as the data reader finds field guides).
    std::string fieldGuideCode;
    // Names of the selected extensions.
    std::set<std::string> extensions;
    // The name of the one tag of the field guide chosen as roster option; empty for none.
    std::string rosterOption;
    // A fresh roster's name and limits.
    std::string name = Roster::kDefaultName;
    int tvLimit = 750;
    int pl = 2;

    // The roster's own set-up. Its roster option is the last tag of its field guide's list that the
    // roster holds, none when it holds none of them.
    static RosterSetup Of(const Roster& roster);

    bool operator==(const RosterSetup& other) const = default;
};
