#pragma once

#include "views/FontScale.h"

#include <string>
#include <vector>

// The keys of what a roster grid column shows. Eight of them have a column; the texts of the others
// are built all the same for a column that carries them.
enum class RosterGridColumnKey : int {
    CmdTV = 0,
    Options = 1,
    Skills = 2,
    Weapons = 3,
    Perks = 4,
    Armor = 5,
    Movement = 6,
    Actions = 7,
    Size = 8,
    Damage = 9,
    Detect = 10,
    Sensors = 11,
    AutoComm = 12,
    Comm = 13,
};

// The unit picture at the right end of a skills cell, square.
constexpr int kUnitPictureSize = 48;
// A unit cell's text starts this far in from the cell's left edge.
constexpr int kUnitTextIndent = 3;

// The pixels at the right end of a unit cell that its lines leave free: the picture and a gap before it
// in the skills column, nothing elsewhere. Lines are packed for, and cut at, the rest of the cell.
int unitPictureRoom(RosterGridColumnKey key);

// One column of the roster grid: what it shows, its two header lines and its width in pixels.
struct RosterGridColumn {
    RosterGridColumnKey key = RosterGridColumnKey::CmdTV;
    std::string caption;
    std::string caption2;
    int width = 30;
};

// The roster grid's columns from left to right. Widths the user drags are stored back here, so they
// survive every rebuild of the rows.
class RosterGridColumns {
public:
    // The eight columns of a new grid, with their widths as laid out for the small font (FontScale).
    RosterGridColumns();

    // Widens the columns for the font the grid draws with: each width grows with the font (FontScale), and
    // becomes wide enough to show the widest texts its cells hold on a line of their own whole (a
    // numbered commander; the skills, stats and sections of the bundled data left of the picture; size
    // and actions; armor and damage; the weapon mounts of the bundled data).
    void fitToFont(const FontScale::Measure& measure);

    int count() const { return static_cast<int>(columns.size()); }
    // The key of the column at that position, or -1 for a position without a column.
    int keyAt(int column) const;
    // The column at that position, or nullptr.
    const RosterGridColumn* at(int column) const;
    RosterGridColumn* at(int column);

private:
    std::vector<RosterGridColumn> columns;
};
