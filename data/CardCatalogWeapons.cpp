/*
 * Loads the weapon catalogue from the Weapon children of a root element and serves lookups from
 * it. ReadWeaponCatalogue hands each element to ReadWeapon, which fills a shared Weapon in place
 * and returns false on a data fault. A good weapon is stored in weaponIndex under its lowercased
 * name, and a later weapon with the same key replaces the earlier one. FindWeapon gives the shared
 * pointer held in the index, while GetWeapon and AllWeapons return copies.
 */
#include "data/CardCatalog.h"
#include "data/VHXmlReading.h"
#include "model/VHText.h"
#include "platform/VHPlatform.h"

#include <algorithm>
#include <cstring>

void CardCatalog::ReadWeaponCatalogue(pugi::xml_node root, const std::string& file)
{
    VHPlatform& platform = Platform();
    if (platform.DebugEnabled())
        platform.DebugOutput("Loading weapons " + file);
    // Each weapon is read straight into the object the catalogue and the cards share; one that is
    // skipped leaves it for the next, emptied.
    std::shared_ptr<Weapon> weapon;
    for (pugi::xml_node element = root.first_child(); element; element = element.next_sibling()) {
        // Text, comments and other non-element nodes are passed over without a report.
        if (element.type() != pugi::node_element)
            continue;
        if (std::strcmp(element.name(), "Weapon") != 0) {
            report.Add(file, element.name(), "not a Weapon element; skipped");
            continue;
        }
        // After a weapon is stored, the pointer has been moved from and is empty, so a new object
        // is made; after a failure, the reset object is reused.
        if (!weapon)
            weapon = std::make_shared<Weapon>();
        if (ReadWeapon(element, file, *weapon)) {
            std::string key = LowerCase(weapon->name);
            weaponIndex.insert_or_assign(std::move(key), std::move(weapon));
        } else {
            *weapon = Weapon();
        }
    }
}

bool CardCatalog::ReadWeapon(pugi::xml_node element, const std::string& file, Weapon& weapon)
{
    enum Part { Name, LongName, Acc, Damage, Optimal, SubOptimal, Extreme, RoF, Type, Traits, PartCount };
    static const char* const kParts[PartCount] = {"Name",       "LongName", "Acc", "Damage", "Optimal",
                                                  "SubOptimal", "Extreme",  "RoF", "Type",   "Traits"};
    pugi::xml_node parts[PartCount];
    FirstChildElements(element, kParts, parts);

    // A Name that is missing, empty or not plain text rejects the whole weapon.
    if (!ElementText(parts[Name], weapon.name) || weapon.name.empty()) {
        report.Add(file, "Weapon", "a weapon needs a Name text; skipped");
        return false;
    }
    // A part that is missing or holds elements reads as the empty text, and a number as 0.
    std::string buffer;
    weapon.longName.assign(ElementTextView(parts[LongName], buffer));
    weapon.accuracy = StrToIntDef(ElementTextView(parts[Acc], buffer), 0);
    // Copied because the text is needed again for the report after ParseDamage, beyond the
    // buffer's next use.
    const std::string damage(ElementTextView(parts[Damage], buffer));
    if (!weapon.ParseDamage(damage)) {
        report.Add(file, "Weapon " + weapon.name,
                   damage.empty() ? "a weapon needs a Damage text; skipped"
                                  : "damage \"" + damage + "\" is neither xN, S+N, +N nor N; skipped");
        return false;
    }
    // Every weapon has the three bands, which go in in the map's order, each at its end.
    for (const Part band : {Extreme, Optimal, SubOptimal})
        weapon.ranges.insert_or_assign(weapon.ranges.end(), kParts[band],
                                       ElementTextView(parts[band], buffer));
    weapon.rateOfFire = StrToIntDef(ElementTextView(parts[RoF], buffer), 0);
    weapon.type.assign(ElementTextView(parts[Type], buffer));
    std::string traits;
    if (!ElementText(parts[Traits], traits)) {
        report.Add(file, "Weapon " + weapon.name, "Traits holds elements where a text was expected; skipped");
        return false;
    }
    weapon.traits = ReadWeaponTraits(traits);
    return true;
}

VHWeaponTraitVector CardCatalog::ReadWeaponTraits(std::string_view text)
{
    VHWeaponTraitVector traits;
    if (text.empty())
        return traits;
    // One slot per comma plus one: "a, b,,c" reserves 4, though the empty piece between the commas
    // is dropped and 3 traits result.
    traits.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), ',')) + 1);
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string_view::npos)
            comma = text.size();
        std::size_t first = start;
        std::size_t last = comma;
        // Bytes up to 32, which are space and the control characters, count as blanks at either
        // end; inner spaces stay.
        while (first < last && static_cast<unsigned char>(text[first]) <= 32)
            ++first;
        while (last > first && static_cast<unsigned char>(text[last - 1]) <= 32)
            --last;
        // The piece is trimmed as WeaponTrait::SetCode trims a code.
        if (first < last)
            traits.emplace_back().code.assign(text.substr(first, last - first));
        // After the last piece, comma is text.size(), so start passes the end; a trailing comma
        // leaves start equal to size and adds nothing.
        start = comma + 1;
    }
    return traits;
}

const std::shared_ptr<const Weapon>* CardCatalog::FindWeapon(std::string_view code) const
{
    // Null when no entry has that key; otherwise the caller gets the shared pointer itself rather
    // than a copy of the weapon.
    const auto found = weaponIndex.find(code);
    return found == weaponIndex.end() ? nullptr : &found->second;
}

Weapon CardCatalog::GetWeapon(const std::string& code)
{
    if (const std::shared_ptr<const Weapon>* weapon = FindWeapon(code))
        return **weapon;
    // An unknown code gives a default Weapon, with a note to debug output.
    Platform().DebugOutput("  CANNOT FIND Weapon " + LowerCase(code));
    return Weapon();
}

std::map<std::string, Weapon> CardCatalog::AllWeapons() const
{
    std::map<std::string, Weapon> weapons;
    // Each weapon is copied, so changes to the returned map do not reach the shared weapons that
    // cards hold.
    for (const auto& [key, weapon] : weaponIndex)
        weapons.emplace(key, *weapon);
    return weapons;
}
