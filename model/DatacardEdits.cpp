// The tests and edits that the option rules apply to a data card.

#include "model/Datacard.h"
#include "model/VHNumbers.h"
#include "model/VHText.h"

#include <algorithm>
#include <climits>

namespace {

// The text that Attribute returns a reference to for an absent name. It lives at namespace scope
// so that the reference outlives every call.
const std::string kEmpty;

// Reads one attribute with find rather than operator[], so a const map can be read and an absent
// name is never inserted.
const std::string& Attribute(const Datacard::AttributeMap& attributes, const std::string& name)
{
    const auto found = attributes.find(name);
    return found == attributes.end() ? kEmpty : found->second;
}

// An empty code selects every weapon; otherwise codes compare ignoring case, so "gl" matches "GL".
bool WeaponCodeMatches(const WeaponRef& weapon, const std::string& code)
{
    return code.empty() || SameTextIgnoringCase(weapon.code, code);
}

} // namespace

bool Datacard::HasType(const std::string& text) const
{
    return MatchType(text) != variantNames.end();
}

bool Datacard::MatchesPerk(const AttributeMap& attributes) const
{
    // "code" takes precedence: "name" is read only when "code" is absent or empty.
    std::string perkName = Attribute(attributes, "code");
    if (perkName.empty())
        perkName = Attribute(attributes, "name");
    const Perk perk = FindPerk(perkName);
    // FindPerk returns a default Perk when nothing matches, and its empty name is how a miss shows
    // here.
    if (perk.name.empty())
        return false;
    const std::string& value = Attribute(attributes, "value");
    // When both "value" and "minvalue" are given, only "value" is tested, as an exact text
    // comparison.
    if (!value.empty())
        return perk.value == value;
    const std::string& minValue = Attribute(attributes, "minvalue");
    if (!minValue.empty())
        return StrToIntDef(perk.value, 0) >= StrToIntDef(minValue, 0);
    return true;
}

bool Datacard::MatchesWeapons(const AttributeMap& attributes) const
{
    // A count that is absent or not a number means 1. A count of 0 or less is met by any card.
    const int required = StrToIntDef(Attribute(attributes, "count"), 1);
    const std::string& code = Attribute(attributes, "code");
    const std::string& ammo = Attribute(attributes, "ammo");
    const std::string& rof = Attribute(attributes, "rof");
    const std::string& trait = Attribute(attributes, "trait");

    // "rof" reads "n+": a rate of fire of at least n. Without the "+" it asks nothing.
    const std::size_t plus = rof.find('+');
    const bool testsRateOfFire = plus != std::string::npos;
    // "2+" gives a minimum of 2. A bare "+" leaves an empty prefix, which reads as 0.
    const int minimumRateOfFire = testsRateOfFire ? StrToIntDef(rof.substr(0, plus), 0) : 0;

    int matching = 0;
    for (const WeaponRef& weapon : weapons) {
        if (!code.empty() && !SameTextIgnoringCase(weapon.code, code))
            continue;
        // Ammo that is not a number reads as 0, so it then selects weapons with 0 rounds.
        if (!ammo.empty() && StrToIntDef(ammo, 0) != weapon.rounds)
            continue;
        if (testsRateOfFire && weapon.GetWeapon().rateOfFire < minimumRateOfFire)
            continue;
        // This is a case-sensitive substring test on the traits text, so "AP" also matches any
        // longer trait text that contains it.
        if (!trait.empty() && weapon.GetWeapon().GetTraitsText(&weapon).find(trait) == std::string::npos)
            continue;
        ++matching;
    }
    return matching >= required;
}

// Counts the damage stats that equal boxCode exactly; an absent stat reads as empty. For example,
// damage1 "S" and damage2 "S" with boxCode "S" and count 2 gives true.
bool Datacard::HasDamageBoxes(const std::string& boxCode, int count) const
{
    int boxes = 0;
    for (const char* key : {"damage1", "damage2", "damage3", "damage4", "damage5"}) {
        if (StatText(key) == boxCode)
            ++boxes;
    }
    return boxes >= count;
}

bool Datacard::HasMovementType(const std::string& movementType) const
{
    // The comparison is exact. An empty movementType matches a card whose mode type is absent or
    // empty.
    return StatText("movement1Type") == movementType || StatText("movement2Type") == movementType;
}

void Datacard::AddPerk(const Perk& perk)
{
    // Duplicates are not checked, so the same perk may be added twice.
    perks.push_back(perk);
}

bool Datacard::RemovePerk(const std::string& text)
{
    // The same perk that FindPerk finds, so that a rule removes what its test saw.
    if (text.empty())
        return false;
    const auto found =
        std::find_if(perks.begin(), perks.end(), [&](const Perk& perk) { return perk.Matches(text); });
    if (found == perks.end())
        return false;
    // Only the first match is erased; any later duplicates stay.
    perks.erase(found);
    return true;
}

void Datacard::ReplacePerk(const Perk& perk)
{
    // A perk with an empty code removes nothing, because RemovePerk refuses empty text, so the
    // perk is simply appended.
    RemovePerk(perk.code);
    AddPerk(perk);
}

void Datacard::ModifyWeapons(const AttributeMap& attributes)
{
    const std::string& code = Attribute(attributes, "code");
    const std::string& ammo = Attribute(attributes, "ammo");
    const std::string& rof = Attribute(attributes, "rof");
    const std::string& trait = Attribute(attributes, "trait");
    // A count of 0 or less (or none) changes every matching weapon.
    int remaining = StrToIntDef(Attribute(attributes, "count"), 0);
    const bool limited = remaining > 0;

    for (WeaponRef& weapon : weapons) {
        if (!WeaponCodeMatches(weapon, code))
            continue;
        if (!ammo.empty()) {
            const int rounds = StrToIntDef(ammo, 0);
            // A weapon with 0 rounds takes the ammo as its count; otherwise the ammo is added in
            // long long and then clamped. Rounds 2 with ammo "-1" gives 1; rounds 0 with ammo "3"
            // gives 3.
            weapon.rounds =
                weapon.rounds != 0 ? ClampToInt(static_cast<long long>(weapon.rounds) + rounds) : rounds;
        }
        if (!rof.empty()) {
            Weapon& mounted = weapon.MutableWeapon();
            // The rate is changed by adding, not by setting: a rate of 1 with rof "1" gives 2.
            mounted.rateOfFire = ClampToInt(static_cast<long long>(mounted.rateOfFire) + StrToIntDef(rof, 0));
        }
        if (!trait.empty()) {
            // The new trait carries only its code; an existing trait of the same text is not
            // checked for.
            WeaponTrait added;
            added.SetCode(trait);
            weapon.MutableWeapon().traits.push_back(added);
        }
        // Only weapons that passed the code test count. For example, count 2 stops after the
        // second matching weapon.
        if (limited && --remaining == 0)
            break;
    }
}

void Datacard::RemoveWeapons(const AttributeMap& attributes)
{
    const std::string& code = Attribute(attributes, "code");
    // A count of 0 or less still removes one weapon.
    const int count = std::max(StrToIntDef(Attribute(attributes, "count"), 1), 1);
    int removed = 0;
    for (auto weapon = weapons.begin(); weapon != weapons.end() && removed < count;) {
        if (SameTextIgnoringCase(weapon->code, code)) {
            // erase returns the next iterator, so the loop advances only when nothing was removed.
            // This keeps the iterator valid.
            weapon = weapons.erase(weapon);
            ++removed;
        } else {
            ++weapon;
        }
    }
}

void Datacard::RemoveWeaponTrait(const AttributeMap& attributes)
{
    const std::string& weaponCode = Attribute(attributes, "weaponCode");
    const std::string& traitName = Attribute(attributes, "traitName");
    for (WeaponRef& weapon : weapons) {
        if (WeaponCodeMatches(weapon, weaponCode))
            weapon.RemoveTrait(traitName);
    }
}

void Datacard::InsertWeapon(const WeaponRef& weapon, int position)
{
    // A negative position, or one at or past the end, appends. With 3 weapons, position 3 or 5
    // both give push_back.
    if (position >= 0 && static_cast<std::size_t>(position) < weapons.size())
        weapons.insert(weapons.begin() + position, weapon);
    else
        weapons.push_back(weapon);
}

void Datacard::AddArmor(const std::string& boxCode)
{
    // The first two boxes take "S" armour, filling the second one first.
    if (StatText("damage2").empty() && boxCode == "S")
        stats["damage2"] = boxCode;
    else if (StatText("damage1").empty())
        stats["damage1"] = boxCode;
    else
        stats["perks"] += ",armor(" + boxCode + ")";
}

void Datacard::RemoveArmor(const std::string& boxCodes)
{
    // Characters other than upper-case C, H, L and S are ignored, so "s" clears nothing.
    for (const char boxCode : boxCodes) {
        switch (boxCode) {
        case 'C':
            stats["damage5"].clear();
            break;
        case 'H':
            stats["damage4"].clear();
            break;
        case 'L':
            stats["damage3"].clear();
            break;
        case 'S':
            // An "S" clears damage1 before damage2, the reverse of the order AddArmor fills them.
            // So "SS" clears both.
            if (!StatText("damage1").empty())
                stats["damage1"].clear();
            else if (!StatText("damage2").empty())
                stats["damage2"].clear();
            break;
        default:
            break;
        }
    }
}

void Datacard::RemoveMovementType(const std::string& movementType)
{
    // The prefix is taken as std::string so that prefix + "Type" concatenates; two const char*
    // values cannot be added.
    for (const std::string prefix : {"movement1", "movement2"}) {
        if (StatText(prefix + "Type") != movementType)
            continue;
        // When both modes carry the type, both are cleared; their six stats are emptied, not
        // erased.
        for (const char* part : {"Type", "Min", "Max", "Stop", "Cbt", "Top"})
            stats[prefix + part].clear();
    }
}
