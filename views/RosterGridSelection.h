#pragma once

#include <QString>

// What the roster grid has selected: a combat group by id and, for a unit row, the unit's position in
// that group. A rebuild makes a group's units anew, so a unit is known by its place, never by a pointer.
struct RosterGridSelection {
    QString groupId;
    // -1 for the group's own row.
    int unitIndex = -1;

    bool isEmpty() const { return groupId.isEmpty(); }
    bool isUnit() const { return !groupId.isEmpty() && unitIndex >= 0; }
    bool operator==(const RosterGridSelection&) const = default;
};
