#pragma once

#include <string>

class CombatGroup;

// A chosen option that a rebuild let go because the rules no longer allow it (or the unit it sat on is
// gone), for the application to tell the player.
struct DroppedOption {
    std::string groupId;
    // The unit's place in the group; -1 for a group option.
    int unitIndex = -1;
    std::string optionName;

    // The sentence that tells the player, naming the unit and the group as the group now stands.
    std::string Describe(const CombatGroup& group) const;
};
