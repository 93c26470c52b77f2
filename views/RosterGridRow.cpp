/*
 * Flattens a roster into grid rows: rowsOf concatenates rowsOfGroup for each combat group in
 * roster order, passing the group's position as its groupIndex. A group gives its own row with
 * unitIndex -1, then one row per unit unless it is collapsed.
 */
#include "views/RosterGridRow.h"

#include "model/Roster.h"

std::vector<RosterGridRow> RosterGridRow::rowsOf(const Roster& roster)
{
    std::vector<RosterGridRow> rows;
    for (std::size_t groupIndex = 0; groupIndex < roster.combatGroups.size(); ++groupIndex) {
        const std::vector<RosterGridRow> groupRows =
            rowsOfGroup(roster.combatGroups[groupIndex], static_cast<int>(groupIndex));
        rows.insert(rows.end(), groupRows.begin(), groupRows.end());
    }
    return rows;
}

std::vector<RosterGridRow> RosterGridRow::rowsOfGroup(const CombatGroup& group, int groupIndex)
{
    std::vector<RosterGridRow> rows;
    rows.push_back({group.id, groupIndex, -1});
    if (group.collapsed)
        return rows;
    for (std::size_t unitIndex = 0; unitIndex < group.units.size(); ++unitIndex)
        rows.push_back({group.id, groupIndex, static_cast<int>(unitIndex)});
    return rows;
}
