#pragma once

#include "model/Operation.h"
#include "model/OptionGroup.h"

#include <memory>
#include <string>
#include <vector>

class CombatGroup;
class Roster;
class Unit;

// An upgrade that a combat group or a unit may take. Copies share the two OptionGroups (the limits of the
// option's family), so limits are counted per family however often the option is copied; everything else
// is copied deeply.
class Option {
public:
    // The option's name as shown and matched.
    std::string text;
    // The counts of chosen options read the name, the two families and takesUp of every chosen option of
    // a roster; they stand together.
    // The limits of the enclosing `optiongroup` element, shared by the options of that element.
    std::shared_ptr<OptionGroup> groupLimits = std::make_shared<OptionGroup>();
    // The limits written on the option element itself.
    std::shared_ptr<OptionGroup> localLimits = std::make_shared<OptionGroup>();
    // How many places of its option group's limits one choice takes.
    int takesUp = 1;
    // "group", "section", "leader", "armycommander", or anything else for a unit option.
    std::string scope;
    // The option element written out as XML; shown as the option's code.
    std::string source;
    // The option file the option came from; shown before the code.
    std::string fileName;
    int tv = 0;
    // Alternative threat value; -99 means none (0 is a real value here).
    int fmtv = -99;
    // Offered only to a veteran group, or while the group still has veteran options left.
    bool veteran = false;
    // A group option re-applied after the unit options when a group is rebuilt.
    bool applyLast = false;
    // The roster is not legal without it.
    bool mandatory = false;
    // The operations that decide whether the option may be taken, in document order.
    std::vector<Operation> conditions;
    // Every operation of the option, conditions included, in document order.
    std::vector<Operation> operations;

    // True when an "add" operation has a target of kind "datacard" or "variant": the option swaps the
    // unit's card.
    bool AddsDatacard() const;
    // The "name" of the first "datacard" target among the "add" operations; empty when the option adds
    // only a variant or no card at all.
    std::string GetAddedDatacardName() const;
    // The alternative TV when it is set (not -99), else the TV.
    int GetTV() const;

    // Queries about the option alone.

    // Same text, veteran flag, TVs and scope, as many operations and conditions, and the very same two
    // OptionGroups: copies of one option are equal, options read from two elements are not.
    bool operator==(const Option& other) const;
    // A veteran option: its own flag or its option group's.
    bool IsVeteranOption() const;
    // A "forbid" operation of type "furtherOptions": once chosen, the unit takes no further option.
    bool ForbidsFurtherOptions() const;
    // Whether this chosen option forbids the other one (false for null).
    bool Forbids(const Option* other) const;
    // Only the kind "skill" is known: an "add" or "modify" of a "skill" target.
    bool ModifiesSkill(const std::string& kind) const;
    // 0 when the option makes the unit the leader, 1 when it swaps the card, else 2.
    int GetApplyOrder() const;

    // Availability. Computed afresh from the group and roster as they stand; null group or roster: false.

    // May the option be chosen for the unit (for the group when the unit is null)? A "section" option
    // also needs the unit's section partner to pass.
    bool CanApply(const Unit* unit, const CombatGroup* group, const Roster* roster) const;
    bool CanApplyToUnit(const Unit* unit, const CombatGroup* group, const Roster* roster) const;
    bool CanApplyToGroup(const CombatGroup* group, const Roster* roster) const;
    // Whether one more choice would break a count limit of the option's families, in the group or in the
    // whole roster.
    bool ExceedsLimits(const CombatGroup* group, const Roster* roster) const;

    // Effects, applied by the rebuild.

    // Applies every operation to the group; nothing unless this is a group option.
    void ApplyGroupEffects(CombatGroup* group, Roster* roster) const;
    // Applies every operation to the unit (its section, for a section option). A veteran option that
    // acted uses one of the group's remaining veteran options.
    void ApplyUnitEffects(CombatGroup* group, Unit* unit, Roster* roster) const;
};
