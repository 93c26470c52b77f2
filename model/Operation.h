#pragma once

#include "model/Target.h"

#include <map>
#include <string>
#include <vector>

class CombatGroup;
class Datacard;
class Option;
class Roster;
class Unit;

// One rule of an option, a unit definition or a data-card variant, written as data: a verb (the element
// name) with its attributes and operands. As a condition it decides whether an option may be taken; as an
// effect it changes units and groups when the option is applied. Testing or applying never changes it.
class Operation {
public:
    // The operands, in document order.
    std::vector<Target> targets;
    // Every attribute of the element, for instance "scope", "min" and "max".
    std::map<std::string, std::string> attributes;
    // The verb: "require", "requireOne", "remove", "removeOne", "forbid", "limit", "add", "delete", "modify"
    // or any other word, which no rule acts on.
    std::string type;

    // The attribute's value, or the empty text when the operation has none; never adds an entry.
    std::string GetAttribute(const std::string& name) const;
    // The attribute as a decimal integer; the default when it is absent, empty or not a number.
    int GetIntAttribute(const std::string& name, int defaultValue) const;

    // True when the verb is one that is tested before an option is taken: "forbid", "limit", "require",
    // "requireOne", "remove", "removeOne" or "add" (exact, case-sensitive).
    bool IsCondition() const;

    // Whether this condition of the option holds for the unit in the group, or for the group itself when
    // the option is a group option or the operation's own scope is "group". A section option asks it of
    // the unit and of its section partner. False without a group or an option, and for a unit option
    // without a unit.
    bool IsSatisfied(const Unit* unit, const CombatGroup* group, const Option* option,
                     const Roster* roster) const;
    // The condition tested on one unit; a null unit stands for a missing section partner.
    bool IsSatisfiedForUnit(const Unit* unit, const CombatGroup* group, const Option* option,
                            const Roster* roster) const;
    bool IsSatisfiedForGroup(const CombatGroup* group, const Option* option, const Roster* roster) const;
    // When the option exchanges the unit's card, a "datacard" requirement must name the card the unit
    // carries now by its own name; a card that merely counts as the required one does not qualify.
    static bool PassesDatacardSwapCheck(const Target& target, const Datacard& datacard, const Option* option);
    // Asked of a stored "limit": whether it already blocks the candidate "add" operation.
    bool IsLimitReached(const CombatGroup* group, const Operation& candidate, const Roster* roster) const;

    // Applies the operation as an effect of the option to the unit, its section or the group, in place.
    // False, with nothing changed, when the group, the option or the roster is missing, or when the
    // option is not a group option and the unit is missing. The veteran allowance is the caller's to lower,
    // once per applied option (Option::ApplyUnitEffects). The unit may be a member of the group or a
    // unit outside it (the data reader's); a member may have moved in memory afterwards, when a "unit"
    // addition grew the group: find it again by its id.
    bool Apply(Unit* unit, CombatGroup* group, const Option* option, Roster* roster) const;
    bool ApplyToUnit(Unit* unit, CombatGroup* group, const Option* option, Roster* roster) const;
    // Every unit of the chosen unit's section; a unit without a section is a section of its own.
    bool ApplyToSection(Unit* unit, CombatGroup* group, const Option* option, Roster* roster) const;
    // Always false: the group path reports nothing.
    bool ApplyToGroup(CombatGroup* group, const Option* option, Roster* roster) const;
};

// The units of the group whose section text equals the section exactly, in unit order. Valid until the
// group's units change.
std::vector<Unit*> GetUnitsInSection(const std::string& section, CombatGroup* group);
