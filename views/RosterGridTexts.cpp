/*
 * Builds the roster grid's cell texts from the model alone. Group rows get a title and an options
 * line, and unitItems picks a unit column's raw items by column key. fitItemsIntoLines packs those
 * items into a fixed number of lines with the caller's measure. unitCell ties these together,
 * adding the options title and leaving the picture's room in skills cells.
 */
#include "views/RosterGridTexts.h"

#include "model/CombatGroup.h"
#include "model/Unit.h"
#include "model/WeaponRef.h"
#include "views/RosterGridColumns.h"

namespace RosterGridTexts {
namespace {

// A skill the unit lacks reads as 0.
int skillOf(const Unit& unit, const char* key)
{
    const auto found = unit.skills.find(key);
    return found != unit.skills.end() ? found->second : 0;
}

std::string damageBoxes(const Datacard& card)
{
    std::string boxes;
    for (const char* key : {"damage1", "damage2", "damage3", "damage4", "damage5"})
        boxes += card.GetStat(key);
    return boxes;
}

// The items come in this order: number, L, AC, then TV. A leader numbered "3" in the army command
// group gives "#3", "L", "AC" and its TV.
std::vector<std::string> cmdItems(const CombatGroup& group, const Unit& unit)
{
    std::vector<std::string> items;
    if (!unit.number.empty())
        items.push_back("#" + unit.number);
    if (unit.leader)
        items.push_back("L");
    // A leader of the army command group that is also flagged army commander is one commander.
    if (unit.armycommander || (group.armyCommandGroup && unit.leader))
        items.push_back("AC");
    items.push_back(std::to_string(group.GetUnitTV(&unit)));
    return items;
}

// A custom name comes first, then the att / def / ew / ld skills, then the card's detect / sensors
// / comm / autoComm, and the section last when set.
std::vector<std::string> skillItems(const Unit& unit)
{
    const Datacard& card = unit.datacard;
    std::vector<std::string> items;
    if (!unit.customName.empty())
        items.push_back(unit.customName);
    items.push_back(std::to_string(skillOf(unit, "att")) + " / " + std::to_string(skillOf(unit, "def")) +
                    " / " + std::to_string(skillOf(unit, "ew")) + " / " +
                    std::to_string(skillOf(unit, "ld")));
    items.push_back(card.GetStat("detect") + " / " + card.GetStat("sensors") + " / " + card.GetStat("comm") +
                    " / " + card.GetStat("autoComm"));
    if (!unit.section.empty())
        items.push_back("Section = " + unit.section);
    return items;
}

} // namespace

std::string groupTitle(const CombatGroup& group)
{
    std::string title;
    if (group.IsVeteran())
        title += "Veteran ";
    title += group.GetName() + " " + std::to_string(group.GetTV()) + "TV ";
    if (group.armyCommandGroup)
        title += "[Army Commander]  ";
    title += "(" + group.type;
    if (group.currentDef.additionalVeteranSlotCost != 0)
        title += " + " + std::to_string(group.currentDef.additionalVeteranSlotCost) + " Veteran slot";
    title += ")";
    return title;
}

std::string groupOptionsText(const CombatGroup& group)
{
    std::string text;
    for (const Option& option : group.groupOptions) {
        if (!text.empty())
            text += ", ";
        text += option.text;
    }
    return text;
}

std::string weaponMountText(const WeaponRef& mount)
{
    // A mount with code "X", arc "R", 2 rounds and no traits gives "X(R,2)"; arc "F" with no
    // rounds or traits gives "X". Empty extras are skipped, so there are no empty commas.
    std::string extras;
    const auto append = [&extras](const std::string& extra) {
        if (extra.empty())
            return;
        if (!extras.empty())
            extras += ",";
        extras += extra;
    };
    if (mount.arc != "F")
        append(mount.arc);
    if (mount.rounds > 0)
        append(std::to_string(mount.rounds));
    append(mount.GetTraitsText());
    return extras.empty() ? mount.code : mount.code + "(" + extras + ")";
}

UnitItems unitItems(int columnKey, const CombatGroup& group, const Unit& unit)
{
    using Key = RosterGridColumnKey;
    const Datacard& card = unit.datacard;
    UnitItems result;
    // An unknown key gives no title and no items, so the cell stays blank.
    switch (static_cast<Key>(columnKey)) {
    case Key::CmdTV:
        result.items = cmdItems(group, unit);
        break;
    case Key::Options:
        result.hasTitle = true;
        result.title = card.GetName();
        for (const Option& option : unit.options)
            result.items.push_back(option.text);
        break;
    case Key::Skills:
        result.items = skillItems(unit);
        break;
    case Key::Weapons:
        for (const WeaponRef& mount : card.weapons)
            result.items.push_back(weaponMountText(mount));
        break;
    case Key::Perks:
        for (const Perk& perk : card.GetPerks(4))
            result.items.push_back(perk.GetDefaultLabel());
        break;
    case Key::Armor:
        // Armor and damage boxes share a single item, joined by two spaces; the size column
        // likewise joins size and actions with four spaces.
        result.items = {card.GetArmor() + "  " + damageBoxes(card)};
        break;
    case Key::Movement:
        result.items = {card.GetMovementLine(0), card.GetMovementLine(1), card.GetMovementLine(2)};
        break;
    case Key::Actions:
        result.items = {card.GetStat("actions")};
        break;
    case Key::Size:
        result.items = {card.GetStat("size") + "    " + card.GetStat("actions")};
        break;
    case Key::Damage:
        result.items = {damageBoxes(card)};
        break;
    case Key::Detect:
        result.items = {card.GetStat("detect")};
        break;
    case Key::Sensors:
        result.items = {card.GetStat("sensors")};
        break;
    case Key::AutoComm:
        result.items = {card.GetStat("autoComm")};
        break;
    case Key::Comm:
        result.items = {card.GetStat("comm")};
        break;
    default:
        break;
    }
    return result;
}

void fitItemsIntoLines(const std::vector<std::string>& items, std::vector<std::string>& lines,
                       const Measure& measure, int width)
{
    if (lines.empty())
        return;
    // Lines beyond the item count keep their prior text, which unitCell always supplies empty.
    if (items.size() <= lines.size()) {
        for (std::size_t index = 0; index < items.size(); ++index)
            lines[index] = items[index];
        return;
    }
    std::size_t line = 0;
    for (const std::string& item : items) {
        // The 3 pixels are the text's indent in the cell.
        if (!lines[line].empty() && line + 1 < lines.size() && measure(lines[line] + "," + item) + 3 > width)
            ++line;
        if (!lines[line].empty())
            lines[line] += ",";
        lines[line] += item;
    }
}

UnitCell unitCell(int columnKey, const CombatGroup& group, const Unit& unit, const Measure& measure,
                  int width)
{
    const UnitItems items = unitItems(columnKey, group, unit);
    UnitCell cell;
    // The options column packs into one line fewer, so the title inserted above keeps the total at
    // kLineCount.
    std::vector<std::string> lines(items.hasTitle ? kLineCount - 1 : kLineCount);
    // The picture covers the right end of a skills cell: its lines share the room left of it.
    fitItemsIntoLines(items.items, lines, measure,
                      width - unitPictureRoom(static_cast<RosterGridColumnKey>(columnKey)));
    if (items.hasTitle) {
        lines.insert(lines.begin(), items.title);
        cell.italicLines = !unit.options.empty();
    }
    cell.lines = std::move(lines);
    return cell;
}

} // namespace RosterGridTexts
