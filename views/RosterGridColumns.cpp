#include "views/RosterGridColumns.h"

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
