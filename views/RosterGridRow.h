#pragma once

#include <string>
#include <vector>

class CombatGroup;
class Roster;

// One row of the roster grid below its header: a combat group's own row, or one of its units. Rows
// name their group by id and place, and their unit by position, so they never point into a roster.
struct RosterGridRow {
    std::string groupId;
    // The group's place in the roster's display order.
    int groupIndex = -1;
    // -1 for the group's own row.
    int unitIndex = -1;

    bool isGroup() const { return unitIndex < 0; }

    // Every group in display order, each followed by its units unless it is collapsed.
    static std::vector<RosterGridRow> rowsOf(const Roster& roster);
    // The rows of one group standing at groupIndex: its own row, then its units unless it is collapsed.
    static std::vector<RosterGridRow> rowsOfGroup(const CombatGroup& group, int groupIndex);
};
