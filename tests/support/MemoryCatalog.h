#pragma once

#include "model/Datacard.h"
#include "model/Perk.h"
#include "model/VHDataCatalog.h"
#include "model/VHText.h"
#include "model/Weapon.h"

#include <map>
#include <string>
#include <vector>

// A catalogue held in memory for tests of the option rules: fill the three maps, hand its address to a
// group definition's `reader`. Lookups behave like the data reader's: weapons by the lower-cased code, a
// name it lacks gives a default object. Every lookup is recorded, so a test can tell what the rules asked.
class MemoryCatalog : public VHDataCatalog {
public:
    // Keyed by the exact card name.
    std::map<std::string, Datacard> datacards;
    // Keyed by the lower-case weapon code.
    std::map<std::string, Weapon> weapons;
    // Keyed by code, short name or name, as the perk catalogue stores them.
    std::map<std::string, Perk> perks;

    std::vector<std::string> requestedCards;
    std::vector<std::string> requestedWeapons;
    std::vector<std::string> requestedPerks;

    Datacard GetDatacard(const std::string& name) override
    {
        requestedCards.push_back(name);
        const auto found = datacards.find(name);
        return found == datacards.end() ? Datacard() : found->second;
    }

    Weapon GetWeapon(const std::string& code) override
    {
        requestedWeapons.push_back(code);
        const auto found = weapons.find(LowerCase(code));
        return found == weapons.end() ? Weapon() : found->second;
    }

    Perk GetPerk(const std::string& key) override
    {
        requestedPerks.push_back(key);
        const auto found = perks.find(key);
        return found == perks.end() ? Perk() : found->second;
    }

    // Adds a card under its name, with that name set as the card's own.
    Datacard& AddCard(const std::string& name)
    {
        Datacard& card = datacards[name];
        card.SetName(name);
        card.cardName = name;
        return card;
    }

    // Adds a weapon under the lower case of its name.
    Weapon& AddWeapon(const std::string& code)
    {
        Weapon& weapon = weapons[LowerCase(code)];
        weapon.name = code;
        return weapon;
    }

    // Stores the perk under its code, short name and name, as the perk catalogue does.
    void AddPerk(const Perk& perk)
    {
        for (const std::string& key : {perk.code, perk.shortName, perk.name}) {
            if (!key.empty())
                perks[key] = perk;
        }
    }
};
