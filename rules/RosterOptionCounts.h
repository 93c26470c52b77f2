#pragma once

#include "model/Option.h"

#include <string>
#include <vector>

class CombatGroup;
class Roster;

// The roster-wide counts that the option limits scaled by the TV limit or the PL need: the places taken
// by chosen options of one name and of one family, summed over the roster's combat groups. Judging one
// option used to walk every group of the roster, so a rebuild of every group cost the square of the
// number of groups.
//
// While one is open for a roster, the counts of each other group are counted once and kept; a group's
// count is taken again whenever that group has been rebuilt. A rebuild opens one for its own duration
// (nothing but the group being rebuilt changes meanwhile); a caller that rebuilds many groups in a row
// (a reader, a rebuild of every group) opens one around all of them, and then changes chosen options
// only through the groups' rebuilds and the choices of the group it rebuilds next. Only the thread that
// opened it uses it.
class RosterOptionCounts {
public:
    struct Places {
        long long byName = 0;
        long long byGroupFamily = 0;
        long long byLocalFamily = 0;
    };

    // Opens the counts for the roster on this thread, unless counts for it are open already.
    explicit RosterOptionCounts(const Roster& roster);
    ~RosterOptionCounts();
    RosterOptionCounts(const RosterOptionCounts&) = delete;
    RosterOptionCounts& operator=(const RosterOptionCounts&) = delete;

    // The counts open for the roster on this thread, or null.
    static RosterOptionCounts* Open(const Roster* roster);

    // The places of the option's name and of its two families (as CombatGroup::CountOptionByName and
    // CombatGroup::CountOptionsOfGroup count them) in every group of the roster but the given one.
    Places OtherGroups(const Option& option, const CombatGroup* group);
    // The group's options were chosen again: its counts are taken anew.
    void GroupRebuilt(const CombatGroup& group);

    // Whether the group is one of the roster's groups (not a copy of one).
    bool IsMember(const CombatGroup* group) const { return IndexOf(group) >= 0; }

    // What CombatGroup::CountOptionByName and CountOptionsOfGroup give for the option in one group.
    static Places InGroup(const Option& option, const CombatGroup& group);

private:
    // One question: a name and two families, and whether the families count group options or units'.
    struct Query {
        // Stands for every option that asks the same: its text, scope and the two families.
        Option asked;
        // Per group in display order, and their sum.
        std::vector<Places> perGroup;
        Places total;

        bool Asks(const Option& option) const;
    };

    // The position of the group among the roster's groups, or -1 when it is none of them.
    long long IndexOf(const CombatGroup* group) const;
    Query& QueryFor(const Option& option);
    // Counts the groups added since the query was last brought up to date.
    void CatchUp(Query& query);

    const Roster& roster;
    RosterOptionCounts* previous;
    bool active;
    std::vector<Query> queries;
};
