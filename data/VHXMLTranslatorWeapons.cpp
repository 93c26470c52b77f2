#include "data/VHXMLTranslator.h"
#include "data/VHXmlReading.h"
#include "model/VHText.h"
#include "platform/VHPlatform.h"

#include <cstring>

namespace {

// A child's text where a missing or unreadable one simply gives the default.
std::string ChildText(pugi::xml_node element, const char* name, const std::string& defaultText)
{
    std::string text;
    if (!ElementText(FirstChildElement(element, name), text) || text.empty())
        return defaultText;
    return text;
}

} // namespace

void VHXMLTranslator::ReadWeaponCatalogue(pugi::xml_node root, const std::string& file)
{
    Platform().DebugOutput("Loading weapons " + file);
    for (pugi::xml_node element : ChildElements(root)) {
        if (std::strcmp(element.name(), "Weapon") != 0) {
            report.Add(file, element.name(), "not a Weapon element; skipped");
            continue;
        }
        Weapon weapon;
        if (ReadWeapon(element, file, weapon)) {
            std::string key = LowerCase(weapon.name);
            const auto entry = weaponMap.insert_or_assign(key, std::move(weapon)).first;
            weaponIndex.insert_or_assign(std::move(key), &entry->second);
        }
    }
}

bool VHXMLTranslator::ReadWeapon(pugi::xml_node element, const std::string& file, Weapon& weapon)
{
    if (!ElementText(FirstChildElement(element, "Name"), weapon.name) || weapon.name.empty()) {
        report.Add(file, "Weapon", "a weapon needs a Name text; skipped");
        return false;
    }
    weapon.longName = ChildText(element, "LongName", "");
    weapon.accuracy = StrToIntDef(ChildText(element, "Acc", "0"), 0);
    const std::string damage = ChildText(element, "Damage", "");
    if (!weapon.ParseDamage(damage)) {
        report.Add(file, "Weapon " + weapon.name,
                   damage.empty() ? "a weapon needs a Damage text; skipped"
                                  : "damage \"" + damage + "\" is neither xN, S+N, +N nor N; skipped");
        return false;
    }
    weapon.ranges["Optimal"] = ChildText(element, "Optimal", "");
    weapon.ranges["SubOptimal"] = ChildText(element, "SubOptimal", "");
    weapon.ranges["Extreme"] = ChildText(element, "Extreme", "");
    weapon.rateOfFire = StrToIntDef(ChildText(element, "RoF", "0"), 0);
    weapon.type = ChildText(element, "Type", "");
    std::string traits;
    if (!ElementText(FirstChildElement(element, "Traits"), traits)) {
        report.Add(file, "Weapon " + weapon.name, "Traits holds elements where a text was expected; skipped");
        return false;
    }
    weapon.traits = ReadWeaponTraits(traits);
    return true;
}

VHWeaponTraitVector VHXMLTranslator::ReadWeaponTraits(const std::string& text)
{
    VHWeaponTraitVector traits;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string::npos)
            comma = text.size();
        const std::string piece = TrimControls(text.substr(start, comma - start));
        if (!piece.empty()) {
            WeaponTrait trait;
            trait.SetCode(piece);
            traits.push_back(std::move(trait));
        }
        start = comma + 1;
    }
    return traits;
}

const Weapon* VHXMLTranslator::FindWeapon(const std::string& code) const
{
    const auto found = weaponIndex.find(LowerCase(code));
    return found == weaponIndex.end() ? nullptr : found->second;
}

Weapon VHXMLTranslator::GetWeapon(const std::string& code)
{
    LoadBaseFiles();
    if (const Weapon* weapon = FindWeapon(code))
        return *weapon;
    Platform().DebugOutput("  CANNOT FIND Weapon " + LowerCase(code));
    return Weapon();
}

std::map<std::string, Weapon> VHXMLTranslator::GetAllWeapons()
{
    LoadBaseFiles();
    return weaponMap;
}
