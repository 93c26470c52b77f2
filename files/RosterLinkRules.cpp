/*
 * Turns the limits of a roster link into messages for the user: Fault checks the TV limit and then
 * the PL and returns the first problem, LengthFault checks a byte count; both return an empty
 * string when nothing is wrong.
 */
#include "files/RosterLinkRules.h"

#include "model/Roster.h"

std::string RosterLinkRules::Fault(const Roster& roster)
{
    if (!IsTVLimitAllowed(roster.GetTVLimit())) {
        return "The TV limit " + std::to_string(roster.GetTVLimit()) +
               " cannot be written into a roster link: a link holds a TV limit from 1 to " +
               std::to_string(kMaxTVLimit) + ".";
    }
    if (!roster.fieldGuide.OffersPL(roster.pl)) {
        return "PL " + std::to_string(roster.pl) + " is not offered by field guide \"" +
               roster.fieldGuide.code +
               "\", so a roster link would not open; choose a PL in the roster's properties.";
    }
    return std::string();
}

std::string RosterLinkRules::LengthFault(std::size_t linkBytes)
{
    // A length equal to kMaxLinkBytes is still accepted.
    if (linkBytes <= VHRosterBounds::kMaxLinkBytes) {
        return std::string();
    }
    return "The roster link is " + std::to_string(linkBytes) + " bytes long; a roster link holds at most " +
           std::to_string(VHRosterBounds::kMaxLinkBytes) + " bytes.";
}
