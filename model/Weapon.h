#pragma once

#include "model/WeaponTrait.h"

#include <map>
#include <string>

class WeaponRef;

namespace pugi {
class xml_node;
}

// One weapon of the weapon catalogue. The text operations take an optional mount, whose traits
// follow the weapon's own and whose values the export adds.
class Weapon {
public:
    Weapon() = default;

    // "Optimal/SubOptimal/Extreme"; a band the map lacks reads as empty and is not added.
    std::string GetRangesText() const;
    // "S+n" for strength-based damage, "xn" for a multiplier.
    std::string GetDamageText() const;
    // "+n" above zero, otherwise the plain number.
    std::string GetAccuracyText() const;
    // The rate of fire, or the empty text when there is none.
    std::string GetRoFText() const;
    // The weapon's traits, then the mount's, joined with ", "; duplicates stay.
    std::string GetTraitsText(const WeaponRef* mount = nullptr) const;
    // The one-line text: name, accuracy, ranges, damage, rate of fire and traits.
    std::string AsString(const WeaponRef* mount = nullptr) const;
    // Appends the weapon's elements of the export document to node; with a mount also its
    // accuracy override, arc and rounds.
    void WriteXml(pugi::xml_node node, const WeaponRef* mount = nullptr) const;

    // Reads the damage of weapons.xml: "x"/"X" and a whole number is a multiplier; "S+n", "+n"
    // and "n" are added to strength. Returns false, leaving the weapon unchanged, for anything else.
    bool ParseDamage(const std::string& text);

    bool operator==(const Weapon&) const = default;

    std::string name;
    std::string longName;
    int accuracy = 0;
    std::map<std::string, std::string> ranges;
    int damage = 0;
    bool strengthBased = false;
    int rateOfFire = 0;
    VHWeaponTraitVector traits;
    std::string type;
};
