#pragma once

#include "files/VHRosterLoadResult.h"

#include <string>

class Roster;
class VHRosterGameData;

// Reads a roster link: the URL form (percent-encoded or not), the BBCode form or a forum post with the
// link inside. Links arrive from strangers, so the reader bounds its work before it rebuilds anything.
class RosterLinkReader {
public:
    explicit RosterLinkReader(VHRosterGameData& data) : data(data) {}

    // Rebuilds the roster from the text; on failure the roster is untouched. A text past the bounds of
    // VHRosterBounds (its length, its items, groups, options and tags) is refused before anything is built;
    // so is a link that names a second rule set.
    VHRosterLoadResult Read(Roster* roster, const std::string& text) const;

private:
    VHRosterGameData& data;
};
