#pragma once

#include "model/Weapon.h"
#include "model/WeaponTrait.h"

#include <map>
#include <memory>
#include <string>

// A weapon as a data card carries it: the catalogue weapon's name and the weapon itself, and
// what the mount adds: arc, traits, rounds and an optional accuracy.
//
// Cards are copied into units and rosters many times, so every mount of one catalogue weapon
// shares one immutable Weapon; a mount whose weapon is edited gets a copy of its own first, so
// a mount still behaves as if it held its own weapon.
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

    // The mounted weapon; a default weapon when none was set.
    const Weapon& GetWeapon() const;
    // The mounted weapon for changing: a private copy when others share it. The reference is
    // good until this mount is next copied, assigned or given a weapon: change through it at once.
    Weapon& MutableWeapon();
    // Mounts a copy of the weapon.
    void SetWeapon(Weapon value);
    // Mounts a weapon shared with others (a catalogue's); null mounts a default weapon.
    void SetWeapon(std::shared_ptr<const Weapon> shared);

    // Compares the mounted weapons by value.
    bool operator==(const WeaponRef& other) const;

    std::string code;
    std::string arc;
    VHWeaponTraitVector traits;
    int rounds = 0;
    int accuracyOverride = kNoAccuracyOverride;

private:
    // Null stands for a default weapon.
    std::shared_ptr<const Weapon> weapon;
    // Whether this mount made the weapon object itself (as a changeable one); a weapon handed in
    // shared is never changed in place, even when this mount is its last holder.
    bool madeWeapon = false;
};
