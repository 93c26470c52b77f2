#pragma once

#include "rules/OptionChoices.h"

#include <array>
#include <string>
#include <vector>

class Datacard;
class Option;

// The texts of the options panel, built from the model alone.
namespace OptionsPanelTexts {

// "+5 name", "+0 name", "-3 name".
std::string optionCaption(int tv, const std::string& name);
// The group's veteran status: "Always veteran" or "Cannot take veteran options", "Counts as veteran",
// "n veteran options available", joined by ", ".
std::string infoLine(const OptionChoices::GroupInfo& group);

// The weapons table's header and one row per weapon mount of the card: name, acc, arc, ranges, rof,
// dmg, traits, rounds.
constexpr int kWeaponColumns = 8;
using WeaponRow = std::array<std::string, kWeaponColumns>;
WeaponRow weaponHeader();
std::vector<WeaponRow> weaponRows(const Datacard& card);
// "A, B (6), C": the weapons' names, each with its rounds when it has any.
std::string weaponsSummary(const Datacard& card);
// The rounds as that many letters "o"; empty for 0 or less.
std::string roundsText(int rounds);

// The option's definition as the "Option code" page shows it.
std::string optionCode(const Option& option);

} // namespace OptionsPanelTexts
