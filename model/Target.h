#pragma once

#include <map>
#include <optional>
#include <string>

class CombatGroup;
class Roster;
class Unit;
class VHDataCatalog;
class WeaponRef;

// One operand of an option rule, read from a child element of an operation: what a rule tests on a unit,
// group or roster, or what it adds, removes or changes. Testing or applying a target never changes it.
//
// Target code never keeps a Unit pointer across a change of the group's units: a "unit" addition inserts
// into the group's vector, so every unit pointer into that vector is stale afterwards.
class Target {
public:
    // Every attribute of the element; "op" with the value "not" negates a test.
    std::map<std::string, std::string> attributes;
    // Kept and copied with the target; the data never fills it.
    std::map<std::string, std::string> extraAttributes;
    // The element name: "datacard", "variant", "weapon", "skill", "perk", "stat", "option", "unit", ...
    std::string kind;
    // The element's text.
    std::string text;

    // The attribute's value, or the empty text when the target has none; never adds an entry.
    std::string GetAttribute(const std::string& name) const;
    bool HasAttribute(const std::string& name) const;
    // The attribute as a decimal integer; the default when it is absent, empty or not a number.
    int GetIntAttribute(const std::string& name, int defaultValue) const;
    // A decimal integer with an optional sign ("+3", "03", "-1"); nothing for any other text or a number
    // outside the 32-bit range.
    static std::optional<int> ParseInteger(const std::string& text);

    // Whether the unit, a member of the group in the roster, satisfies the target. No unit or no roster:
    // no match, whatever "op" says.
    bool Matches(const Unit* unit, const CombatGroup* group, const Roster* roster) const;
    // Whether the combat group satisfies the target. No group or no roster: no match, whatever "op" says.
    bool MatchesGroup(const CombatGroup* group, const Roster* roster) const;
    // Whether both denote the same thing: by "name", else "text", else "code" of this target.
    bool SameIdentity(const Target& other) const;
    // Same identity and kind, and the same "value" when this target has a "value" attribute.
    bool Equals(const Target& other) const;

    // Takes off the unit's data card what the target names; nothing for a null unit.
    void RemoveFromUnit(Unit* unit) const;
    // Changes a number of the unit or its card, or steps the group's type; nothing for a null unit.
    void ModifyUnit(Unit* unit, CombatGroup* group, VHDataCatalog* reader) const;
    // ModifyUnit for every unit of the group; a type change steps the group's type once.
    void ModifyGroupUnits(CombatGroup* group, VHDataCatalog* reader) const;
    // Adds what the target describes to the unit (a weapon, a card, a skill, ...) or, for "unit" and
    // "type", to its group. The unit must not be used by the caller after a "unit" addition without
    // being found again. Nothing for a null unit.
    void AddToUnit(Unit* unit, CombatGroup* group, VHDataCatalog* reader, Roster* roster) const;
    // Adds what the target describes to the group: a unit, veteran and army-command settings, a type,
    // a weapon for every unit, flags, a change of a field-guide definition; any other kind goes to every
    // unit. The unit on whose behalf it is made is not used. Nothing for a null group.
    void AddToGroup(CombatGroup* group, VHDataCatalog* reader, Unit* unit, Roster* roster) const;
    // Takes a weapon off every unit's card, or removes units by display name.
    void RemoveFromGroup(CombatGroup& group) const;

private:
    bool IsNegated() const;
    bool MatchesUnitKind(const Unit& unit, const CombatGroup* group, const Roster& roster) const;
    bool MatchesGroupKind(const CombatGroup& group, const Roster& roster) const;
    // The kinds that read only the group and the roster, tested alike on a unit and on a group; nothing
    // for any other kind.
    std::optional<bool> MatchesContextKind(const CombatGroup* group, const Roster& roster) const;
    bool MatchesChosenOption(const Unit& unit) const;
    bool CountsUnitsInGroup(const CombatGroup& group) const;
    bool MatchesArmyTags(const CombatGroup* group, const Roster& roster) const;
    void ModifyPerk(Unit& unit, VHDataCatalog* reader) const;
    // A mount filled from the target's attributes, carrying the catalogue's weapon of its code.
    WeaponRef MakeMount(VHDataCatalog* reader) const;
    void AddWeaponToUnit(Unit& unit, VHDataCatalog* reader) const;
    void AddPerkToUnit(Unit& unit, VHDataCatalog* reader) const;
    void AddUnitToGroup(CombatGroup& group, VHDataCatalog* reader) const;
    void AddScopeToGroup(CombatGroup& group) const;
    void ChangeGroupDef(CombatGroup& group, Roster* roster) const;
    void WriteAttributeFlags(std::map<std::string, bool>& flags) const;
    void RemoveUnitsFromGroup(CombatGroup& group) const;
};
