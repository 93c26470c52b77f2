#include "views/RosterGridRow.h"

#include "model/Roster.h"

std::vector<RosterGridRow> RosterGridRow::rowsOf(const Roster& roster)
{
    std::vector<RosterGridRow> rows;
    for (std::size_t groupIndex = 0; groupIndex < roster.combatGroups.size(); ++groupIndex) {
        const CombatGroup& group = roster.combatGroups[groupIndex];
        rows.push_back({group.id, static_cast<int>(groupIndex), -1});
        if (group.collapsed)
            continue;
        for (std::size_t unitIndex = 0; unitIndex < group.units.size(); ++unitIndex)
            rows.push_back({group.id, static_cast<int>(groupIndex), static_cast<int>(unitIndex)});
    }
    return rows;
}
