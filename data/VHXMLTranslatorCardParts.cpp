/*
 * Turns the parts of a data-card element into card fields: stats into the name-to-text map, perk
 * references into copies of perks.xml perks with per-card overrides, and weapon mounts into
 * WeaponRefs filled from weapons.xml. Each reader walks element children only, skipping text and
 * comments. A reference that names no catalogue entry still adds a default entry to the card and a
 * report line against file.
 */
#include "data/VHXMLTranslator.h"
#include "data/VHXmlReading.h"
#include "model/VHText.h"
#include "platform/VHPlatform.h"

#include <cstring>

namespace {

// Counts element children only. This is the exact number of perks the perk loop adds, and an upper
// bound for weapons, where non-weapon elements are skipped.
std::size_t CountChildElements(pugi::xml_node parent)
{
    std::size_t count = 0;
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element)
            ++count;
    return count;
}

} // namespace

void VHXMLTranslator::ReadStats(Datacard& card, pugi::xml_node stats, const std::string& file)
{
    std::string value;
    for (pugi::xml_node child = stats.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        // A nested perks element is read as references, not stored as a stat.
        if (std::strcmp(child.name(), "perks") == 0) {
            ReadPerkRefs(card, child, file);
            continue;
        }
        // A stat that holds elements instead of a text reads as empty.
        ElementText(child, value);
        // A repeated stat name keeps the later value.
        card.stats.insert_or_assign(child.name(), std::move(value));
    }
}

void VHXMLTranslator::ReadPerkRefs(Datacard& card, pugi::xml_node perks, const std::string& file)
{
    card.perks.reserve(card.perks.size() + CountChildElements(perks));
    std::string text;
    for (pugi::xml_node reference = perks.first_child(); reference; reference = reference.next_sibling()) {
        if (reference.type() != pugi::node_element)
            continue;
        const char* code = reference.attribute("code").value();
        // The perk is added first and filled afterwards, so a missing code still leaves one entry,
        // a default perk.
        Perk& perk = card.perks.emplace_back(); // Datacard::AddPerk without the extra copy
        if (const Perk* found = FindPerk(code))
            perk = *found;
        else
            report.Add(file, std::string(reference.name()) + " " + code, "no such entry in perks.xml");
        const std::pair<const char*, std::string*> overrides[] = {
            {"value", &perk.value}, {"valueType", &perk.valueType}, {"arc", &perk.arc}};
        for (const auto& [name, field] : overrides) {
            const char* attribute = reference.attribute(name).value();
            // An empty attribute keeps the catalogue value. Example: for a found perk with arc
            // "front", arc="" keeps "front" and arc="rear" replaces it.
            if (*attribute != '\0')
                field->assign(attribute);
        }
        // Child elements are the longer spelling of the same overrides and win over them.
        if (!reference.first_child())
            continue;
        for (const auto& [name, field] : overrides) {
            // An empty or absent child element keeps the value from the attribute or the
            // catalogue.
            if (ElementText(FirstChildElement(reference, name), text) && !text.empty())
                field->swap(text);
        }
    }
}

void VHXMLTranslator::ReadWeaponRefs(Datacard& card, pugi::xml_node weapons, const std::string& file)
{
    card.weapons.reserve(card.weapons.size() + CountChildElements(weapons));
    for (pugi::xml_node child = weapons.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        // Any element other than "weapon" is skipped, with a debug line and a report entry.
        if (std::strcmp(child.name(), "weapon") != 0) {
            Platform().DebugOutput(std::string("  Invalid weapon node name: ") + child.name());
            report.Add(file, child.name(), "not a weapon element; skipped");
            continue;
        }
        card.weapons.push_back(ReadWeaponRef(child, file));
    }
}

WeaponRef VHXMLTranslator::ReadWeaponRef(pugi::xml_node weapon, const std::string& file)
{
    WeaponRef mount;
    mount.code = AttributeText(weapon, "name");
    mount.arc = AttributeText(weapon, "arc");
    mount.rounds = StrToIntDef(AttributeText(weapon, "rounds"), 0);
    // Only the exact text "true" sets reloads; "True" or "1" leave it false.
    mount.SetReloads(std::strcmp(weapon.attribute("reloads").value(), "true") == 0);
    mount.accuracyOverride = StrToIntDef(AttributeText(weapon, "acc"), WeaponRef::kNoAccuracyOverride);
    // Both spellings are read, and each one present adds its traits.
    for (const char* attribute : {"trait", "traits"}) {
        const char* traits = weapon.attribute(attribute).value();
        if (*traits != '\0')
            mount.AddTraits(traits);
    }
    // A mount whose code finds no weapon keeps its default weapon but is still added to the card
    // by the caller.
    if (const Weapon* found = FindWeapon(mount.code)) {
        mount.weapon = *found;
    } else {
        Platform().DebugOutput("  CANNOT FIND Weapon " + LowerCase(mount.code));
        report.Add(file, "weapon " + mount.code, "no such weapon in weapons.xml");
    }
    return mount;
}
