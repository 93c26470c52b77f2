/*
 * Turns model data into the options panel's strings: option captions, the group's veteran info
 * line, the weapons table's header and rows, the weapons summary, rounds marks and the option code
 * page. Each function reads only its arguments.
 */
#include "views/OptionsPanelTexts.h"

#include "model/Datacard.h"
#include "model/Option.h"

namespace OptionsPanelTexts {

std::string optionCaption(int tv, const std::string& name)
{
    // For example, 5 gives "+5 name" and 0 gives "+0 name"; -3 keeps to_string's sign and gives
    // "-3 name".
    return (tv >= 0 ? "+" : "") + std::to_string(tv) + " " + name;
}

std::string infoLine(const OptionChoices::GroupInfo& group)
{
    std::string text;
    // Only parts after the first are preceded by ", ". With no part at all the line is empty.
    const auto append = [&text](const std::string& item) {
        if (!text.empty())
            text += ", ";
        text += item;
    };
    // For example, an always-veteran group that counts as veteran with 2 options left gives
    // "Always veteran, Counts as veteran, 2 veteran options available".
    if (group.alwaysVeteran)
        append("Always veteran");
    else if (!group.canBeVeteran)
        append("Cannot take veteran options");
    if (group.countsAsVeteran)
        append("Counts as veteran");
    if (group.veteranOptionsLeft > 0)
        append(std::to_string(group.veteranOptionsLeft) + " veteran options available");
    return text;
}

WeaponRow weaponHeader()
{
    return {"Name", "acc", "arc", "ranges", "rof", "dmg", "traits", "rounds"};
}

std::vector<WeaponRow> weaponRows(const Datacard& card)
{
    std::vector<WeaponRow> rows;
    rows.reserve(card.weapons.size());
    for (const WeaponRef& mount : card.weapons) {
        // A copy, so the mount's accuracy override changes only this row and not the weapon it
        // refers to.
        Weapon weapon = mount.GetWeapon();
        if (mount.accuracyOverride != WeaponRef::kNoAccuracyOverride)
            weapon.accuracy = mount.accuracyOverride;
        rows.push_back({weapon.name, weapon.GetAccuracyText(), mount.arc, weapon.GetRangesText(),
                        std::to_string(weapon.rateOfFire), weapon.GetDamageText(),
                        weapon.GetTraitsText(&mount), roundsText(mount.rounds)});
    }
    return rows;
}

std::string weaponsSummary(const Datacard& card)
{
    std::string summary;
    for (const WeaponRef& mount : card.weapons) {
        if (!summary.empty())
            summary += ", ";
        summary += mount.GetWeapon().name;
        if (mount.rounds > 0)
            summary += " (" + std::to_string(mount.rounds) + ")";
    }
    return summary;
}

std::string roundsText(int rounds)
{
    // For example, 3 gives "ooo".
    return rounds > 0 ? std::string(static_cast<std::size_t>(rounds), 'o') : "";
}

std::string optionCode(const Option& option)
{
    // File name, source and the two limit keys, each under its own label line.
    return option.fileName + "\n" + option.source + "\ngrouplimits: \n" + option.groupLimits->key +
           "\nlocallimits: \n" + option.localLimits->key;
}

} // namespace OptionsPanelTexts
