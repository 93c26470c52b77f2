#pragma once

#include <string>

class Datacard;
class Weapon;
class Perk;

// The catalogues of data cards, weapons and perks as the option rules see them.
// The data reader implements it; every group definition it builds points to it.
// Tests give the rules an in-memory catalogue instead.
// A name the catalogue lacks gives a default object, and nothing is stored for it.
class VHDataCatalog {
public:
    virtual ~VHDataCatalog() = default;

    // The data card known by exactly this name.
    virtual Datacard GetDatacard(const std::string& name) = 0;
    // The weapon whose key is the code in lower case.
    virtual Weapon GetWeapon(const std::string& code) = 0;
    // The perk stored under this code, short name or name.
    virtual Perk GetPerk(const std::string& key) = 0;
};
