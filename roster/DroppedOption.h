#pragma once

#include <string>

class CombatGroup;

// A chosen option that a rebuild let go because the rules no longer allow it (or the unit it sat on is
// gone), or, refused, an option the player was choosing that the rules do not allow now, for the
// application to tell the player.
struct DroppedOption {
    std::string groupId;
    // The unit's place in the group; -1 for a group option.
    int unitIndex = -1;
    std::string optionName;
    // The roster never held the option: the edit that chose it was refused.
    bool refused = false;

    // The sentence that tells the player, naming the unit and the group as the group now stands.
    std::string Describe(const CombatGroup& group) const;
};
