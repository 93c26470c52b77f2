#pragma once

#include "model/Option.h"
#include "model/TdCombatGroupTypes.h"
#include "model/Unit.h"

#include <map>
#include <string>
#include <vector>

class VHDataCatalog;

// One combat-group definition of a field guide: the units a new group starts with, the options it may
// take, its type, threat value and named switches. A plain value: copies are deep, except `reader`, which
// points to the catalogues the data was read from and is never owned.
class GroupDef {
public:
    // Names of the switches in `flags`; they are also the attribute names that set them in the data.
    static constexpr const char* AlwaysVeteranFlag = "alwaysVeteran";
    static constexpr const char* CanBeArmycommanderFlag = "canBeArmycommander";
    static constexpr const char* CanBeVeteranFlag = "canBeVeteran";
    static constexpr const char* CountAsVeteranFlag = "countAsVeteran";
    static constexpr const char* CountForRequirementsFlag = "countForRequirements";
    static constexpr const char* CgsPerVeteranSlotFlag = "cgsPerVeteranSlot";
    static constexpr const char* UseVeteranSlotFlag = "useVeteranSlot";
    static constexpr const char* AdditionalVeteranSlotCostFlag = "additionalVeteranSlotCost";

    // The default flags, nothing else computed.
    GroupDef();

    std::vector<Option> options;
    // The units a new combat group of this definition starts with, in document order.
    std::vector<Unit> units;
    std::map<std::string, bool> flags;
    std::string name;
    // The heading under which the group-definition browser files the definition.
    std::string group;
    // "Core", "Auxiliary", "Specialist", "Elite", ...
    std::string type;
    // The field guide the definition was read for; a combat group copies it.
    std::string fieldGuideCode;
    // The faction code of the faction file that holds the definition.
    std::string army;
    int tv = 0;
    // Alternative threat value; 0 means none.
    int fmtv = 0;
    // Units a group must have before another group of this definition may be taken; 0 means no such rule.
    int min_size_before_another = 0;
    // How many veteran groups of this definition share one veteran slot.
    int cgsPerVeteranSlot = 1;
    // Veteran slots each group of this definition uses in addition.
    int additionalVeteranSlotCost = 0;
    // The catalogues through which operations add cards, weapons and perks; not owned.
    VHDataCatalog* reader = nullptr;

    // Puts the five default switches in `flags` (alwaysVeteran false, canBeArmycommander true,
    // canBeVeteran true, countAsVeteran false, countForRequirements true), overwriting them when present;
    // other flags stay.
    void SetDefaultFlags();
    TdCombatGroupTypes GetType() const;
    // The TV of the group itself: the alternative TV when it is not 0, else the TV.
    int GetTV() const;
    // Definitions are the same when name, group, type, army and field-guide code are equal.
    bool operator==(const GroupDef& other) const;
};
