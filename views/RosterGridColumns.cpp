#include "views/RosterGridColumns.h"

#include <algorithm>

namespace {

// A cell's text starts 3 pixels in; 2 more keep it off the grid line.
constexpr int kTextMargins = 3 + 2;

// The widest texts of the bundled data that a column's unit cells show on one line, as the cell texts
// build them: the items of a numbered army commander ("#12", then "L" and "AC" packed on a line, its TV),
// the stats line, size and actions with their four blanks, armor with its two blanks and five boxes.
std::vector<std::string> widestTexts(RosterGridColumnKey key)
{
    switch (key) {
    case RosterGridColumnKey::CmdTV:
        return {"#12", "L,AC", "888"};
    case RosterGridColumnKey::Skills:
        return {"20 / +2 / 3 / 2", "8 / 8 / 8 / 8"};
    case RosterGridColumnKey::Size:
        return {"8    3"};
    case RosterGridColumnKey::Armor:
        return {"9  SSLHC"};
    default:
        return {};
    }
}

} // namespace

RosterGridColumns::RosterGridColumns()
{
    using Key = RosterGridColumnKey;
    columns = {
        {Key::CmdTV, "Cmd", "TV", 25},
        {Key::Skills, "Att/Def/EW/Ld", "Det/Sen/Com/AuC", 120},
        {Key::Options, "Options", "Options", 110},
        {Key::Size, "Size", "Act", 24},
        {Key::Armor, "Armor", "DMG", 45},
        {Key::Movement, "Movement Modes", "", 100},
        {Key::Weapons, "Weapons", "", 120},
        {Key::Perks, "Perks, Flaws & Aux", "", 200},
    };
}

void RosterGridColumns::fitToFont(const FontScale::Measure& measure)
{
    const double factor = FontScale::factor(measure);
    for (RosterGridColumn& column : columns) {
        int width = FontScale::scaled(column.width, factor);
        // The picture covers the right end of a skills cell, so its texts must end before it.
        const int reserved = column.key == RosterGridColumnKey::Skills ? kUnitPictureSize : 0;
        for (const std::string& text : widestTexts(column.key))
            width = std::max(width, measure(text) + kTextMargins + reserved);
        column.width = width;
    }
}

int RosterGridColumns::keyAt(int column) const
{
    const RosterGridColumn* found = at(column);
    return found != nullptr ? static_cast<int>(found->key) : -1;
}

const RosterGridColumn* RosterGridColumns::at(int column) const
{
    if (column < 0 || column >= count())
        return nullptr;
    return &columns[static_cast<std::size_t>(column)];
}

RosterGridColumn* RosterGridColumns::at(int column)
{
    return const_cast<RosterGridColumn*>(static_cast<const RosterGridColumns*>(this)->at(column));
}
