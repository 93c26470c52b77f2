#pragma once

#include "GameDataBuilders.h"
#include "model/Datacard.h"

#include <string>
#include <vector>

// Small makers and readers of cards for the data-card tests; mounts and perks come from GameDataBuilders.h.

inline Datacard CardWithWeapons(const std::vector<std::string>& codes)
{
    Datacard card;
    for (const std::string& code : codes)
        card.weapons.push_back(MakeMount(code));
    return card;
}

// A mount of no weapon with the given traits of its own.
inline WeaponRef MountWithTraits(const std::vector<std::string>& codes)
{
    WeaponRef mount;
    for (const std::string& code : codes)
        mount.traits.emplace_back(code);
    return mount;
}

inline std::vector<std::string> WeaponCodes(const Datacard& card)
{
    std::vector<std::string> codes;
    for (const WeaponRef& weapon : card.weapons)
        codes.push_back(weapon.code);
    return codes;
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
