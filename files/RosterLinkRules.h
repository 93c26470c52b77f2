#pragma once

#include "files/VHRosterBounds.h"

#include <string>

class FieldGuide;
class Roster;

// What a roster link may carry, shared by the link writer and the link reader so that every link the
// program writes opens again: a TV limit from 1 to kMaxTVLimit and a PL that the field guide offers.
class RosterLinkRules {
public:
    static constexpr int kMaxTVLimit = VHRosterBounds::kMaxTVLimit;

    static bool IsTVLimitAllowed(int tvLimit) { return tvLimit >= 1 && tvLimit <= kMaxTVLimit; }
    // Why the roster cannot travel as a link (its TV limit or PL), for the user; empty when it can.
    static std::string Fault(const Roster& roster);
};
