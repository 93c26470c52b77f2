#include "views/RosterGridColumns.h"

#include <algorithm>

namespace {

// 2 pixels beyond the indent keep a cell's text off the grid line, and as many off the picture.
constexpr int kTextMargins = kUnitTextIndent + 2;
constexpr int kPictureGap = 2;

// The sections of the units of the bundled data, each shown as "Section = " and its name.
constexpr const char* kSectionNames[] = {"Command", "Court", "Escort", "Household", "Pair", "Shade Pair"};

// The widest texts of the bundled data that a column's unit cells show on one line, as the cell texts
// build them: the items of a numbered army commander ("#12", then "L" and "AC" packed on a line, its TV);
// the skills and stats lines packed on one line, which leaves the section a line of its own below a
// name the player gave, and every section; size and actions with their four blanks; armor with its two
// blanks and five boxes; the widest weapon mount, and the packed lines of the walkers of the Foundry Host
// that an option gives a fourth weapon.
std::vector<std::string> widestTexts(RosterGridColumnKey key)
{
    switch (key) {
    case RosterGridColumnKey::CmdTV:
        return {"#12", "L,AC", "888"};
    case RosterGridColumnKey::Skills: {
        std::vector<std::string> texts = {"8 / 8 / 8 / 8,20 / +2 / 3 / 2"};
        for (const char* section : kSectionNames)
            texts.push_back(std::string("Section = ") + section);
        return texts;
    }
    case RosterGridColumnKey::Size:
        return {"8    3"};
    case RosterGridColumnKey::Armor:
        return {"9  SSLHC"};
    case RosterGridColumnKey::Weapons:
        return {"Keel Harpoon(2,Winch, Barbed)", "Pile Driver,Cinder Projector(3)",
                "Kestrel Carbine(R),Furnace Fist"};
    default:
        return {};
    }
}

} // namespace

int unitPictureRoom(RosterGridColumnKey key)
{
    return key == RosterGridColumnKey::Skills ? kUnitPictureSize + kPictureGap : 0;
}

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
        for (const std::string& text : widestTexts(column.key))
            width = std::max(width, measure(text) + kTextMargins + unitPictureRoom(column.key));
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
