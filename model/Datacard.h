#pragma once

#include "model/Perk.h"
#include "model/VHImage.h"
#include "model/VHStatMap.h"
#include "model/WeaponRef.h"

#include <map>
#include <set>
#include <string>
#include <vector>

// The statistics card of one model type: stat texts (armour, damage track, movement modes, attack line,
// sensors and the like), mounted weapons, perks and flaws, the names of the variants defined on it and its
// picture. The data reader fills one per card file and per variant; every unit owns its own copy, which
// the option rules test and change. A plain value: copies are deep.
//
// Reading never changes the card: an absent stat reads as the empty text and is not added.
class Datacard {
public:
    using AttributeMap = std::map<std::string, std::string>;

    // The card's key; SetName sets it together with the stat "name".
    std::string code;
    // Stat key to stat text ("name", "armor", "damage1" .. "damage5", "movement1Type" .. "movement2Top",
    // "attackStop", "attackCbt", "attackTop", "countAs", "image", "faction", ...).
    VHStatMap stats;
    // A base card's own name; for a variant the name of the card it derives from.
    std::string baseName;
    // The name the card is known by (its catalogue key): the file it was read from, or the variant's name.
    std::string cardName;
    std::string type;
    // A further name the card counts as; set when a unit's card is exchanged for another one.
    std::string aliasName;
    std::vector<WeaponRef> weapons;
    std::vector<Perk> perks;
    // The names of the variants that the data files define on this card.
    std::set<std::string> variantNames;
    VHImage picture;

    void SetName(const std::string& name);
    // The stat "name" when present (even when empty), else code.
    std::string GetName() const;
    bool HasStat(const std::string& key) const;
    void SetStat(const std::string& key, const std::string& value);
    // The stat's text; "overkill" (in any case) is computed when the card has no such stat.
    std::string GetStat(const std::string& key) const;
    std::string GetStatValue(const std::string& key) const;
    std::string GetArmor() const;
    // Armour times the number of damage boxes, in decimal.
    std::string GetOverkill() const;
    int GetDamageBoxCount() const;
    // The five damage boxes joined, trimmed and upper-cased ("SLH").
    std::string GetDamageTrack() const;
    // Line 0 and 1: the first and second movement mode ("X 4/7 0 2 4", empty without a mode type);
    // any other line: the attack line ("attack 1 2 3").
    std::string GetMovementLine(int line) const;
    // Every stat with an "overkill" entry, the card's own or the computed one.
    std::map<std::string, std::string> GetAllStats() const;
    // The stat "image" when not empty, else cardName + ".png".
    std::string GetImageFile() const;
    // The codes of the first count weapons, separated by ", ".
    std::string GetWeaponsText(int count) const;
    // Perks of one kind (0 perk, 1 flaw, 2 aux, 3 armor), or every perk for 4.
    std::vector<Perk> GetPerks(int perkType) const;
    // The first perk whose name, short name or code equals the text ignoring case; a default Perk when
    // none does or the text is empty.
    Perk FindPerk(const std::string& text) const;
    bool HasPerk(int perkType, const std::string& text) const;
    // The variant name the text stands for: the name itself; else, for one word, the first variant name
    // having that word; else the first variant name containing the text. variantNames.end() when none.
    std::set<std::string>::const_iterator MatchType(const std::string& text) const;
    std::string FindType(const std::string& text) const;
    // Whether the card counts as the named card: its own name or alias (ignoring case), or an item of
    // its "countAs" list (exact). nameOnly accepts the card's own name alone. An empty name never counts.
    bool CountsAs(const std::string& text, bool nameOnly) const;

    // Tests of the option rules' targets. Attribute maps are a target's attributes; absent ones read empty.
    bool HasType(const std::string& text) const;
    // "code" (else "name") names a perk of any kind; "value" must then equal its value, or "minvalue"
    // be at most its value.
    bool MatchesPerk(const AttributeMap& attributes) const;
    // At least "count" (default 1) weapons pass every given test of "code", "ammo", "rof" ("n+": rate of
    // fire at least n) and "trait".
    bool MatchesWeapons(const AttributeMap& attributes) const;
    bool HasDamageBoxes(const std::string& boxCode, int count) const;
    bool HasMovementType(const std::string& movementType) const;

    // Edits of the option rules (and of the data reader, for AddPerk).
    void AddPerk(const Perk& perk);
    // Removes the first perk that FindPerk would find; false when none matched.
    bool RemovePerk(const std::string& text);
    // Removes the perk's namesake by code and appends the perk, which so always ends up last.
    void ReplacePerk(const Perk& perk);
    // Changes the weapons whose code is "code" (every weapon when empty): "ammo" rounds, "rof" rate of
    // fire, "trait" a trait of that text. "count" limits how many; without it every matching weapon.
    void ModifyWeapons(const AttributeMap& attributes);
    // Removes the first "count" (default 1, at least 1) weapons whose code is "code".
    void RemoveWeapons(const AttributeMap& attributes);
    // Removes the mount trait "traitName" from the weapons coded "weaponCode" (every weapon when empty).
    void RemoveWeaponTrait(const AttributeMap& attributes);
    // Inserts before the weapon at position; a position outside the weapons appends.
    void InsertWeapon(const WeaponRef& weapon, int position);
    void AddArmor(const std::string& boxCode);
    // Clears a box for each "C", "H", "L" or "S" of the text.
    void RemoveArmor(const std::string& boxCodes);
    void RemoveMovementType(const std::string& movementType);

private:
    // The stat's text, or the empty text when absent; never adds the key.
    const std::string& StatText(const std::string& key) const;
};
