#pragma once

#include "roster/ChosenOptions.h"
#include "roster/DroppedOption.h"

#include <cstddef>
#include <string>
#include <vector>

class CombatGroup;
class Option;
class Roster;

// Chooses the stored options of one combat group of a roster, one by one, each judged against the group
// as the earlier choices have left it: the group is rebuilt before every choice that follows a change, and
// once more when the group is done. A rebuild with nothing changed since the last one gives the same
// group, so it is left out; a group is always rebuilt at least once. Roster files and links are read this
// way, and a roster is rebuilt on another field guide this way.
class GroupRebuilder {
public:
    GroupRebuilder(Roster& roster, std::size_t groupIndex) : roster(roster), groupIndex(groupIndex) {}

    // The group, rebuilt first when something changed since its last rebuild.
    CombatGroup& Rebuilt();
    // The text of the first option the group offers under the key (its text or short hash id); empty
    // when it offers none.
    static std::string OfferedOption(const CombatGroup& group, const std::string& key);
    // The first option the group offers under the key; null when it offers none. Valid until the group's
    // options change.
    static const Option* FindOffered(const CombatGroup& group, const std::string& key);
    // Records the option of the key for the unit at unitIndex, for the group when it is negative; nothing
    // when the rebuilt group has no unit at that index or offers no option of the key.
    void Choose(const std::string& key, int unitIndex);
    // A switch of the group was set.
    void MarkChanged() { changed = true; }
    // Rebuilds when needed and answers the options asked for by Choose that the group does not hold at the
    // end: refused by the rules at their turn, or let go by a later rebuild.
    std::vector<DroppedOption> Finish();

private:
    Roster& roster;
    std::size_t groupIndex;
    // A new group has not been rebuilt yet.
    bool changed = true;
    ChosenOptions asked;
};
