#pragma once

#include "model/OptionCountCache.h"

class CombatGroup;
class Option;
class Roster;

// The roster-wide counts that the option limits scaled by the TV limit or the PL need: the places taken
// by chosen options of one name and of one family, summed over the roster's combat groups. Counting them
// afresh for every question would walk every group of the roster for each option judged, so a rebuild of
// every group would cost the square of the number of groups and a tick would grow with the roster.
//
// Each group's count is kept in the roster (OptionCountCache) with the stamps of the chosen-option lists
// it was counted from, and counted again only when one of those stamps changed. Outside a pass every
// question compares the stamps of every group (a few integers per group, no texts). A pass is opened for
// a span in which the roster's groups change only by rebuilds that call GroupRebuilt, and by groups added
// at the end: a rebuild opens one for its own duration, and a caller that rebuilds many groups in a row
// (a reader, a rebuild of every group) opens one around all of them. In a pass each question compares
// the stamps once.
class RosterOptionCounts {
public:
    using Places = OptionCountCache::Places;

    // Opens a pass over the roster (passes nest; the outermost one counts).
    explicit RosterOptionCounts(const Roster& roster);
    ~RosterOptionCounts();
    RosterOptionCounts(const RosterOptionCounts&) = delete;
    RosterOptionCounts& operator=(const RosterOptionCounts&) = delete;

    // The places of the option's name and of its two families (as CombatGroup::CountOptionByName and
    // CombatGroup::CountOptionsOfGroup count them) in every group of the roster but the given one.
    static Places OtherGroups(const Roster& roster, const Option& option, const CombatGroup* group);
    // The group's options were chosen again during a pass: its counts are taken anew.
    static void GroupRebuilt(const Roster& roster, const CombatGroup& group);
    // Whether the group is one of the roster's groups (not a copy of one).
    static bool IsMember(const Roster& roster, const CombatGroup* group);

    // What CombatGroup::CountOptionByName and CountOptionsOfGroup give for the option in one group.
    static Places InGroup(const Option& option, const CombatGroup& group);

private:
    const Roster& roster;
};
