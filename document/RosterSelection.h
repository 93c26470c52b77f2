#pragma once

#include <QString>

// What the player has chosen in a roster: a combat group by id and, for a unit, the unit's position in
// that group. A rebuild makes a group's units anew, so a unit is known by its place, never by a pointer.
struct RosterSelection {
    QString groupId;
    // -1 for the group itself.
    int unitIndex = -1;

    bool isEmpty() const { return groupId.isEmpty(); }
    bool isUnit() const { return !groupId.isEmpty() && unitIndex >= 0; }
    bool operator==(const RosterSelection&) const = default;
};
