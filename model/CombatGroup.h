#pragma once

#include "model/GroupDef.h"
#include "model/Operation.h"
#include "model/Option.h"
#include "model/Unit.h"

#include <map>
#include <string>
#include <vector>

// One combat group of a roster: the definition it was made from and the working copy that its chosen
// options change, its units, its chosen group options and its switches. A plain value: copies are deep
// (the options inside share their OptionGroups as every copy of an option does). Building a group from a
// definition and rebuilding it after a change belong to the combat-group rules.
class CombatGroup {
public:
    // Draws a fresh GUID text for `id` and puts in the default flags (those of a new definition, and
    // useVeteranSlot true); no units and empty definitions until a definition is set.
    CombatGroup();

    std::string id;
    // The current definition's type text ("Core", "Auxiliary", ...).
    std::string type;
    // The current definition's field-guide code.
    std::string fieldGuideCode;
    // The user's name; when empty the group is called by its current definition's name.
    std::string customName;
    // The definition the group was made from, as the field guide has it.
    GroupDef baseDef;
    // The base definition with the effects of the chosen options.
    GroupDef currentDef;
    // What the group and its units may take, as its definition offers it.
    std::vector<Option> availableOptions;
    // The options chosen for the group itself, in the order chosen.
    std::vector<Option> groupOptions;
    // In display order.
    std::vector<Unit> units;
    // "limit" operations that applied options stored on the group; they restrict later additions.
    std::vector<Operation> limits;
    // Reset from the definition's flags whenever a definition is set; an absent flag reads as false.
    std::map<std::string, bool> flags;
    bool armyCommandGroup = false;
    // The user made the group veteran.
    bool veteran = false;
    // The roster grid shows the group's units folded.
    bool collapsed = false;
    // How many veteran options the group may still take although it is not veteran.
    int veteranOptions = 0;
    // While set, veteran options are offered only when they add a data card or a variant.
    bool datacardSwapOnly = false;
};
