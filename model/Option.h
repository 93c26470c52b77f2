#pragma once

#include "model/Operation.h"
#include "model/OptionGroup.h"

#include <memory>
#include <string>
#include <vector>

// An upgrade that a combat group or a unit may take. Copies share the two OptionGroups (the limits of the
// option's family), so limits are counted per family however often the option is copied; everything else
// is copied deeply.
class Option {
public:
    // The option's name as shown and matched.
    std::string text;
    // "group", "section", "leader", "armycommander", or anything else for a unit option.
    std::string scope;
    // The option element written out as XML; shown as the option's code.
    std::string source;
    // The option file the option came from; shown before the code.
    std::string fileName;
    // The limits of the enclosing `optiongroup` element, shared by the options of that element.
    std::shared_ptr<OptionGroup> groupLimits = std::make_shared<OptionGroup>();
    // The limits written on the option element itself.
    std::shared_ptr<OptionGroup> localLimits = std::make_shared<OptionGroup>();
    int tv = 0;
    // Alternative threat value; -99 means none (0 is a real value here).
    int fmtv = -99;
    // How many places of its option group's limits one choice takes.
    int takesUp = 1;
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
};
