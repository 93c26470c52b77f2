#pragma once

#include "data/VHLoadReport.h"
#include "model/Roster.h"
#include "roster/RosterSetup.h"

#include <string>
#include <vector>

class VHXMLTranslator;

// What NewRoster made: the roster, or why it could not be made.
struct NewRosterResult {
    // False when the field guide could not be built; the roster is then a fresh one and of no use.
    bool ok = false;
    Roster roster;
    // The field guide's note, for the caller to show once the roster is made; empty when it has none.
    std::string note;
    // What the data reader reported while it tried to build the field guide, in order, each with the
    // file and element it concerns.
    std::vector<VHLoadEntry> reasons;
};

// A new roster of the set-up: a fresh id, the name, limits and extensions of the set-up, the roster
// option as its one tag (none without one), and the field guide the reader builds for them. The
// set-up is taken as it is: checking the limits and the extensions against each other is the caller's.
NewRosterResult NewRoster(const RosterSetup& setup, VHXMLTranslator& reader);
