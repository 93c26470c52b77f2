#pragma once

#include <string>

class Roster;

// Writes a roster as a link: "vornhald://roster$..." or, with bbCode, wrapped in the forum's [vh] tag.
class RosterLinkWriter {
public:
    // The empty text for a roster whose link the reader would refuse (its TV limit or PL): see
    // RosterLinkRules::Fault.
    static std::string Write(const Roster& roster, bool bbCode);
};
