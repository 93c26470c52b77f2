/*
 * Reads a weapon catalogue into weaponIndex, keyed by lower-cased weapon name and holding shared
 * immutable Weapons, and hands out copies from it. ReadWeaponCatalogue walks the root's element
 * children, reports and skips any not named Weapon, and stores each weapon that ReadWeapon
 * accepts. A later weapon with the same lower-cased name replaces an earlier one. ReadWeapon picks
 * out the named parts in one pass and rejects a weapon with no Name, with damage it cannot parse,
 * or with elements inside Traits. GetWeapon and GetAllWeapons call LoadBaseFiles before looking;
 * FindWeapon does not.
 */
#include "data/VHXMLTranslator.h"
#include "data/VHXmlReading.h"
#include "model/VHText.h"
#include "platform/VHPlatform.h"

#include <cstring>

namespace {

// A child's text where a missing or unreadable one simply gives the default.
void ChildText(pugi::xml_node child, const char* defaultText, std::string& text)
{
    // An empty node and a node holding child elements both give the default, so only Name, Damage
    // and Traits can reject a weapon.
    if (!ElementText(child, text) || text.empty())
        text.assign(defaultText);
}

} // namespace

void VHXMLTranslator::ReadWeaponCatalogue(pugi::xml_node root, const std::string& file)
{
    Platform().DebugOutput("Loading weapons " + file);
    // Only element children count; any other node is passed over without a report.
    for (pugi::xml_node element = root.first_child(); element; element = element.next_sibling()) {
        if (element.type() != pugi::node_element)
            continue;
        if (std::strcmp(element.name(), "Weapon") != 0) {
            report.Add(file, element.name(), "not a Weapon element; skipped");
            continue;
        }
        Weapon weapon;
        if (ReadWeapon(element, file, weapon)) {
            // Lower-casing makes lookups ignore case, so "Laser" and "laser" end up as one entry.
            std::string key = LowerCase(weapon.name);
            weaponIndex.insert_or_assign(std::move(key), std::make_shared<const Weapon>(std::move(weapon)));
        }
    }
}

bool VHXMLTranslator::ReadWeapon(pugi::xml_node element, const std::string& file, Weapon& weapon)
{
    // The enumerators index both kParts and parts, and PartCount sizes them, so the names in
    // kParts must follow this order.
    enum Part { Name, LongName, Acc, Damage, Optimal, SubOptimal, Extreme, RoF, Type, Traits, PartCount };
    static const char* const kParts[PartCount] = {"Name",       "LongName", "Acc", "Damage", "Optimal",
                                                  "SubOptimal", "Extreme",  "RoF", "Type",   "Traits"};
    pugi::xml_node parts[PartCount];
    // Only the first child of each name is used; later duplicates are ignored.
    FirstChildElements(element, kParts, parts);

    if (!ElementText(parts[Name], weapon.name) || weapon.name.empty()) {
        report.Add(file, "Weapon", "a weapon needs a Name text; skipped");
        return false;
    }
    std::string text;
    // A missing LongName leaves the empty text, and a missing Acc reads as "0", which gives
    // accuracy 0.
    ChildText(parts[LongName], "", weapon.longName);
    ChildText(parts[Acc], "0", text);
    weapon.accuracy = StrToIntDef(text, 0);
    std::string damage;
    ChildText(parts[Damage], "", damage);
    // The Damage text is checked even when it is empty, and the report separates a missing text
    // from one that does not parse.
    if (!weapon.ParseDamage(damage)) {
        report.Add(file, "Weapon " + weapon.name,
                   damage.empty() ? "a weapon needs a Damage text; skipped"
                                  : "damage \"" + damage + "\" is neither xN, S+N, +N nor N; skipped");
        return false;
    }
    // The bands in the map's order, each going in at its end.
    for (const Part band : {Extreme, Optimal, SubOptimal}) {
        ChildText(parts[band], "", text);
        // Each band key is the element's name, and a missing band is stored with the empty text,
        // so all three keys are always present.
        weapon.ranges.insert_or_assign(weapon.ranges.end(), kParts[band], text);
    }
    ChildText(parts[RoF], "0", text);
    weapon.rateOfFire = StrToIntDef(text, 0);
    ChildText(parts[Type], "", weapon.type);
    // A missing or empty Traits gives no traits; only nested elements reject the weapon.
    if (!ElementText(parts[Traits], text)) {
        report.Add(file, "Weapon " + weapon.name, "Traits holds elements where a text was expected; skipped");
        return false;
    }
    weapon.traits = ReadWeaponTraits(text);
    return true;
}

// Splits at commas, passes each piece through TrimControls, and drops pieces left empty. For
// example, "A,,B" gives two traits, A and B. An empty text, or a trailing comma, adds nothing.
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

const std::shared_ptr<const Weapon>* VHXMLTranslator::FindWeapon(const std::string& code) const
{
    const auto found = weaponIndex.find(LowerCase(code));
    // nullptr when no entry exists; otherwise a pointer to the stored shared pointer itself.
    return found == weaponIndex.end() ? nullptr : &found->second;
}

// Returns a copy, so callers cannot change the catalogue; an unknown code gives a default Weapon
// and a debug line.
Weapon VHXMLTranslator::GetWeapon(const std::string& code)
{
    LoadBaseFiles();
    if (const std::shared_ptr<const Weapon>* weapon = FindWeapon(code))
        return **weapon;
    Platform().DebugOutput("  CANNOT FIND Weapon " + LowerCase(code));
    return Weapon();
}

std::map<std::string, Weapon> VHXMLTranslator::GetAllWeapons()
{
    LoadBaseFiles();
    std::map<std::string, Weapon> weapons;
    // The copies keep the lower-cased keys.
    for (const auto& [key, weapon] : weaponIndex)
        weapons.emplace(key, *weapon);
    return weapons;
}
