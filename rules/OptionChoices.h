#pragma once

#include <string>
#include <vector>

class Roster;

// What the options panel lists for one combat group, or one unit of it: every option of the group's
// available options that is available, chosen, available to the group as it was added, or (when asked)
// every option at all, with the group's switches. Reading it changes nothing: no map of the roster or
// the group gains an entry.
class OptionChoices {
public:
    // One listed option.
    struct Entry {
        // Its place in the group's available options; stable across rebuilds of the group.
        int optionIndex = -1;
        std::string name;
        // Option::GetTV: the alternative TV when set, else the TV.
        int tv = 0;
        bool available = false;
        bool chosen = false;
        // Only for a group row whose option is not available: the group as the roster added it would
        // take it.
        bool availableAsAdded = false;
        // Available or chosen: a chosen option that the rules no longer allow can still be cleared.
        bool enabled = false;
    };

    // The group's switches and what the info line says of them.
    struct GroupInfo {
        bool alwaysVeteran = false;
        bool canBeVeteran = false;
        bool isVeteran = false;
        bool countsAsVeteran = false;
        // Veteran options the group may still take although it is not veteran.
        int veteranOptionsLeft = 0;
        bool canBeArmyCommander = false;
        bool armyCommandGroup = false;
    };

    // False when the group id or the unit index names nothing; the lists are then empty.
    bool found = false;
    GroupInfo group;
    std::vector<Entry> options;

    // The options for the unit at unitIndex of the group with that id, or for the group itself when
    // unitIndex is negative.
    static OptionChoices For(const Roster& roster, const std::string& groupId, int unitIndex,
                             bool showUnavailable);
};
