/*
 * Turns a catalogue weapon's fields into the texts of its card line and of its export document,
 * and reads its damage back from text. The getters each build one column. AsString and WriteXml
 * put those columns together, and both take an optional mount whose traits follow the weapon's
 * own. WriteXml then adds the mount's accuracy, arc and rounds after the weapon's elements.
 * ParseDamage checks the whole text before it assigns anything, so a failed read leaves damage and
 * strengthBased as they were.
 */
#include "model/Weapon.h"

#include "model/VHText.h"
#include "model/WeaponRef.h"

#include <charconv>
#include <pugixml.hpp>

namespace {

// The range bands in the order they are exported; GetRangesText spells out the same three keys.
const char* const kBands[] = {"Optimal", "SubOptimal", "Extreme"};

// A whole number of decimal digits only, within the signed 32-bit range.
bool ParseDigits(const std::string& digits, int& number)
{
    // The digit check turns away signs, blanks and the empty text; from_chars alone would accept a
    // leading "-".
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const char* end = digits.data() + digits.size();
    // A value too large for int, such as "99999999999", gives result_out_of_range and is refused
    // rather than clamped.
    auto [stop, error] = std::from_chars(digits.data(), end, number);
    return error == std::errc() && stop == end;
}

// A band the weapon lacks reads as empty; reading never adds it.
std::string BandText(const std::map<std::string, std::string>& ranges, const char* band)
{
    auto found = ranges.find(band);
    return found != ranges.end() ? found->second : std::string();
}

} // namespace

std::string Weapon::GetRangesText() const
{
    // Ranges {Optimal "6", Extreme "24"} give "6//24".
    return BandText(ranges, "Optimal") + "/" + BandText(ranges, "SubOptimal") + "/" +
           BandText(ranges, "Extreme");
}

std::string Weapon::GetDamageText() const
{
    // A damage of 3 gives "S+3" when it is strength-based, otherwise "x3".
    return (strengthBased ? "S+" : "x") + std::to_string(damage);
}

std::string Weapon::GetAccuracyText() const
{
    // Zero gives "0" and -1 gives "-1"; only a positive value gets a sign.
    return (accuracy > 0 ? "+" : "") + std::to_string(accuracy);
}

std::string Weapon::GetRoFText() const
{
    return rateOfFire > 0 ? std::to_string(rateOfFire) : std::string();
}

std::string Weapon::GetTraitsText(const WeaponRef* mount) const
{
    std::string text;
    // The mount's traits are appended after these, and the separator goes in only once the text is
    // non-empty.
    WeaponTrait::AppendTexts(text, traits);
    if (mount)
        WeaponTrait::AppendTexts(text, mount->traits);
    return text;
}

std::string Weapon::AsString(const WeaponRef* mount) const
{
    // The plain accuracy, not the signed text: the line has always shown it that way.
    std::string text =
        name + " " + std::to_string(accuracy) + " (" + GetRangesText() + ") " + GetDamageText() + " ";
    // With no rate of fire the whole "RoF" column is left out, for example "Rifle 1 (6/12/24) x3
    // Blast2".
    if (rateOfFire > 0)
        text += "RoF " + GetRoFText() + " ";
    return text + GetTraitsText(mount);
}

void Weapon::WriteXml(pugi::xml_node node, const WeaponRef* mount) const
{
    auto write = [&node](const char* element, const std::string& text) {
        node.append_child(element).text().set(text.c_str());
    };
    write("Name", name);
    write("LongName", longName);
    write("Acc", GetAccuracyText());
    // All three band elements are always written, and a band the map lacks is written empty.
    for (const char* key : kBands)
        write(key, BandText(ranges, key));
    write("Damage", GetDamageText());
    // The plain number is written here, "0" included, unlike GetRoFText.
    write("RoF", std::to_string(rateOfFire));
    write("Traits", GetTraitsText(mount));
    // Without a mount, no Arc or Rounds element is written.
    if (!mount)
        return;
    // The style sheets read the mount's accuracy as a second "Acc" after the weapon's own.
    if (mount->accuracyOverride != WeaponRef::kNoAccuracyOverride)
        write("Acc", mount->GetAccuracyText());
    write("Arc", mount->arc);
    write("Rounds", std::to_string(mount->rounds));
}

bool Weapon::ParseDamage(const std::string& text)
{
    // The text is trimmed first, so " x3 " reads as a multiplier of 3.
    const std::string damageText = Trim(text);
    int number = 0;
    bool strength = true;
    // "X4" is a multiplier of 4, while "x" alone fails because ParseDigits gets the empty text.
    if (damageText.starts_with("x") || damageText.starts_with("X")) {
        strength = false;
        if (!ParseDigits(damageText.substr(1), number))
            return false;
    } else if (damageText.starts_with("S+") || damageText.starts_with("+")) {
        // The digits start after the '+', whether it sits at index 0 or after the "S"; "S+2" gives
        // 2, strength-based.
        if (!ParseDigits(damageText.substr(damageText.find('+') + 1), number))
            return false;
    } else if (!ParseDigits(damageText, number)) {
        return false;
    }
    damage = number;
    strengthBased = strength;
    return true;
}
