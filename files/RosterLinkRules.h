#pragma once

#include "files/VHRosterBounds.h"

#include <cstddef>
#include <string>

class FieldGuide;
class Roster;

// What a roster link may carry, shared by the link writer and the link reader so that every link the
// program writes opens again: a TV limit from 1 to kMaxTVLimit and a PL that the field guide offers.
class RosterLinkRules {
public:
    static constexpr int kMaxTVLimit = VHRosterBounds::kMaxTVLimit;

    static bool IsTVLimitAllowed(int tvLimit) { return tvLimit >= 1 && tvLimit <= kMaxTVLimit; }
    // Why a link text of that many bytes is not read (its length and the limit), for the user; empty when
    // it is short enough. Told before any work on the text, which may be a paste of any size.
    static std::string LengthFault(std::size_t linkBytes);
    // Why the roster cannot travel as a link (its TV limit or PL), for the user; empty when it can.
    static std::string Fault(const Roster& roster);
};
