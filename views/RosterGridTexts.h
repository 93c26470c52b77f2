#pragma once

#include <functional>
#include <string>
#include <vector>

class CombatGroup;
class Unit;
class WeaponRef;

// The texts of the roster grid's cells, built from the model alone. Packing items into lines needs the
// width of a text, which the caller measures (the delegate with its font; tests with a fake).
namespace RosterGridTexts {

// The width of a text in pixels as it would be drawn.
using Measure = std::function<int(const std::string&)>;

// The unit cells' three lines; the options column has a title and two option lines.
constexpr int kLineCount = 3;

// "Veteran " when veteran, the name, " ", the TV, "TV ", "[Army Commander]  " for the army command
// group, then "(" type, " + n Veteran slot" for an additional veteran-slot cost, ")".
std::string groupTitle(const CombatGroup& group);
// The group's chosen group options joined by ", ".
std::string groupOptionsText(const CombatGroup& group);

// A weapon mount: its code, then "(" extras ")" with the arc (not "F"), the rounds (above 0) and the
// mount's traits, joined by ",".
std::string weaponMountText(const WeaponRef& mount);

// What a unit cell of the column with that key shows, before packing.
struct UnitItems {
    // Only the options column has a title (the card's name).
    bool hasTitle = false;
    std::string title;
    std::vector<std::string> items;
};
UnitItems unitItems(int columnKey, const CombatGroup& group, const Unit& unit);

// Distributes the items over the lines (their number stays): one item per line when they fit in
// number; otherwise items are appended with "," and a line moves on when the next item would pass the
// width (3 pixels of indent included). Whatever remains stays on the last line.
void fitItemsIntoLines(const std::vector<std::string>& items, std::vector<std::string>& lines,
                       const Measure& measure, int width);

// A unit cell as drawn: three lines, and whether lines 2 and 3 are set in italics (the options column
// of a unit with chosen options). The lines of a skills cell are packed for the width left of the picture.
struct UnitCell {
    std::vector<std::string> lines;
    bool italicLines = false;
};
UnitCell unitCell(int columnKey, const CombatGroup& group, const Unit& unit, const Measure& measure,
                  int width);

} // namespace RosterGridTexts
