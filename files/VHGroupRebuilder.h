#pragma once

#include <cstddef>
#include <string>

class CombatGroup;
class Roster;

// Chooses the stored options of one combat group of a roster being read, one by one, each judged against
// the group as the earlier choices have left it: the group is rebuilt before every choice that follows a
// change, and once more when the group is done. A rebuild with nothing changed since the last one gives
// the same group, so it is left out; a group is always rebuilt at least once. A choice that the rebuild
// would re-choose last is rebuilt by judging and applying it alone (CombatGroup::ChooseAsLast).
class VHGroupRebuilder {
public:
    VHGroupRebuilder(Roster& roster, std::size_t groupIndex) : roster(roster), groupIndex(groupIndex) {}

    // The group, rebuilt first when something changed since its last rebuild.
    CombatGroup& Rebuilt();
    // Records the option of the key (its text or short hash id) for the unit at unitIndex, for the group
    // when it is negative; nothing when the rebuilt group has no unit at that index.
    void Choose(const std::string& key, int unitIndex);
    // A switch of the group was set.
    void MarkChanged() { changed = true; }
    void Finish() { Rebuilt(); }

private:
    Roster& roster;
    std::size_t groupIndex;
    // A new group has not been rebuilt yet.
    bool changed = true;
};
