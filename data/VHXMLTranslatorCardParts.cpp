#include "data/VHXMLTranslator.h"
#include "data/VHXmlReading.h"
#include "model/VHText.h"

#include <cstring>

void VHXMLTranslator::ReadStats(Datacard& card, pugi::xml_node stats, CardFileReading& reading) const
{
    std::string key;
    std::string value;
    for (pugi::xml_node child = stats.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        if (std::strcmp(child.name(), "perks") == 0) {
            ReadPerkRefs(card, child, reading);
            continue;
        }
        // A stat that holds elements instead of a text reads as empty.
        ElementText(child, value);
        key = child.name();
        card.SetStat(key, value);
    }
}

void VHXMLTranslator::ReadPerkRefs(Datacard& card, pugi::xml_node perks, CardFileReading& reading) const
{
    for (pugi::xml_node reference : ChildElements(perks)) {
        const std::string code = AttributeText(reference, "code");
        Perk perk;
        if (const Perk* found = FindPerk(code))
            perk = *found;
        else
            reading.Report(std::string(reference.name()) + " " + code, "no such entry in perks.xml");
        const std::pair<const char*, std::string*> overrides[] = {
            {"value", &perk.value}, {"valueType", &perk.valueType}, {"arc", &perk.arc}};
        for (const auto& [name, field] : overrides) {
            const std::string text = AttributeText(reference, name);
            if (!text.empty())
                *field = text;
        }
        // Child elements are the longer spelling of the same overrides and win over them.
        for (const auto& [name, field] : overrides) {
            std::string text;
            if (ElementText(FirstChildElement(reference, name), text) && !text.empty())
                *field = text;
        }
        card.perks.push_back(std::move(perk)); // Datacard::AddPerk without the extra copy
    }
}

void VHXMLTranslator::ReadWeaponRefs(Datacard& card, pugi::xml_node weapons, CardFileReading& reading) const
{
    for (pugi::xml_node child : ChildElements(weapons)) {
        if (std::strcmp(child.name(), "weapon") != 0) {
            reading.debugLines.push_back(std::string("  Invalid weapon node name: ") + child.name());
            reading.Report(child.name(), "not a weapon element; skipped");
            continue;
        }
        card.weapons.push_back(ReadWeaponRef(child, reading));
    }
}

WeaponRef VHXMLTranslator::ReadWeaponRef(pugi::xml_node weapon, CardFileReading& reading) const
{
    WeaponRef mount;
    mount.code = AttributeText(weapon, "name");
    mount.arc = AttributeText(weapon, "arc");
    mount.rounds = StrToIntDef(AttributeText(weapon, "rounds"), 0);
    mount.SetReloads(AttributeText(weapon, "reloads") == "true");
    mount.accuracyOverride = StrToIntDef(AttributeText(weapon, "acc"), WeaponRef::kNoAccuracyOverride);
    for (const char* attribute : {"trait", "traits"}) {
        const std::string traits = AttributeText(weapon, attribute);
        if (!traits.empty())
            mount.AddTraits(traits);
    }
    if (const Weapon* found = FindWeapon(mount.code))
        mount.weapon = *found;
    else
        reading.Report("weapon " + mount.code, "no such weapon in weapons.xml");
    return mount;
}
