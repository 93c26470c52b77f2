#pragma once

#include "model/Datacard.h"

#include <initializer_list>
#include <string>
#include <vector>

// Small makers of cards, mounts and perks for the data-card tests.

inline WeaponRef Mount(const std::string& code, int rounds = 0, int rateOfFire = 0,
                       std::initializer_list<const char*> weaponTraits = {},
                       std::initializer_list<const char*> mountTraits = {})
{
    WeaponRef mount;
    mount.code = code;
    mount.rounds = rounds;
    mount.weapon.name = code;
    mount.weapon.rateOfFire = rateOfFire;
    for (const char* trait : weaponTraits)
        mount.weapon.traits.emplace_back(trait);
    for (const char* trait : mountTraits)
        mount.traits.emplace_back(trait);
    return mount;
}

inline Datacard CardWithWeapons(const std::vector<std::string>& codes)
{
    Datacard card;
    for (const std::string& code : codes)
        card.weapons.push_back(Mount(code));
    return card;
}

inline std::vector<std::string> WeaponCodes(const Datacard& card)
{
    std::vector<std::string> codes;
    for (const WeaponRef& weapon : card.weapons)
        codes.push_back(weapon.code);
    return codes;
}

inline Perk MakePerk(const std::string& code, const std::string& name, const std::string& shortName,
                     int type = Perk::kPerk, const std::string& value = "")
{
    Perk perk;
    perk.code = code;
    perk.name = name;
    perk.shortName = shortName;
    perk.type = type;
    perk.value = value;
    return perk;
}

inline std::vector<std::string> PerkCodes(const std::vector<Perk>& perks)
{
    std::vector<std::string> codes;
    for (const Perk& perk : perks)
        codes.push_back(perk.code);
    return codes;
}

inline std::vector<std::string> Damage(const Datacard& card)
{
    std::vector<std::string> boxes;
    for (const char* key : {"damage1", "damage2", "damage3", "damage4", "damage5"})
        boxes.push_back(card.GetStat(key));
    return boxes;
}
