#pragma once

#include "model/Weapon.h"
#include "model/WeaponTrait.h"

#include <map>
#include <string>

// A weapon as a data card carries it: the catalogue weapon's name and own copy, and what the
// mount adds: arc, traits, rounds and an optional accuracy.
class WeaponRef {
public:
    // accuracyOverride holds this exact value when the mount sets no accuracy.
    static constexpr int kNoAccuracyOverride = -99;

    WeaponRef() = default;

    // Fills the mount from an element's attributes ("code", "arc", "ammo", "reloads", "traits",
    // "acc"); a trait the mount already has is not added again. The weapon itself is left to the
    // caller, who looks it up by code.
    void Init(const std::map<std::string, std::string>& attributes);
    // Appends the items of a comma text (blanks separate too, double quotes group) as traits.
    void AddTraits(const std::string& text);
    // true adds the reload trait "R" unless present; false removes every "R".
    void SetReloads(bool reloads);
    // Removes every trait whose code is exactly this one.
    void RemoveTrait(const std::string& code);
    // The mount's own traits only.
    std::string GetTraitsText() const;
    // "+n" above zero, otherwise the plain number ("-99" for no override: test for it first).
    std::string GetAccuracyText() const;
    // The weapon's one-line text with this mount's traits.
    std::string AsString() const;

    bool operator==(const WeaponRef&) const = default;

    std::string code;
    std::string arc;
    VHWeaponTraitVector traits;
    int rounds = 0;
    int accuracyOverride = kNoAccuracyOverride;
    Weapon weapon;
};
