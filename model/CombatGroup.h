#pragma once

#include "model/ChosenOptionList.h"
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
class Roster;

class CombatGroup {
public:
    // Draws a fresh GUID text for `id` and puts in the default flags (those of a new definition, and
    // useVeteranSlot true); no units and empty definitions until a definition is set.
    CombatGroup();
    // A group of the definition: a fresh id, exactly the definition's flags and units, no option chosen.
    explicit CombatGroup(const GroupDef& definition);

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
    ChosenOptionList groupOptions;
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

    // Construction and units. Unit pointers handed out point into `units` and are valid only until the
    // unit list changes (a unit added or removed, a rebuild). Across a rebuild hold a unit by its position
    // in the group, not by its id: Refresh makes every unit anew with a new id, and names, numbers and
    // chosen options follow the position.

    // Takes the definition as base and current definition and re-adds its units with fresh ids; drops the
    // chosen group options and the army-command switch. Nothing is re-applied.
    void SetGroupDef(const GroupDef& definition);
    // Adds a copy with a fresh id before position index, or at the end for an index outside 0..size-1.
    void AddUnit(Unit unit, int index);
    // Removes the first unit whose display name is name; a leader only when allowLeader is set.
    void RemoveUnit(const std::string& name, bool allowLeader);
    // The position of the unit with this id, or -1.
    int FindUnitIndex(const std::string& unitId) const;
    // The unit's base TV plus the TV of its chosen options; 0 for null.
    int GetUnitTV(const Unit* unit) const;
    // The current definition's TV plus every chosen option's TV (group and units); the units' own base
    // TVs are not part of it.
    int GetTV() const;
    // The user's name, else the current definition's name.
    std::string GetName() const;
    // The first unit flagged leader, else the first unit; null without units.
    Unit* GetLeader();
    const Unit* GetLeader() const;
    // The first other unit with the same, non-empty section text; null when there is none.
    Unit* GetSectionPartner(const Unit* unit);
    const Unit* GetSectionPartner(const Unit* unit) const;
    // Whether the unit (the group itself when null) has chosen an option of that text.
    bool HasOption(const std::string& name, const Unit* unit) const;
    // Places taken (the sum of `takesUp`) by chosen options of the option's family, the family being the
    // groupLimits or the localLimits slot: the group's options for a group option without a unit, else the
    // options of the given unit, or of every unit when it is null.
    int CountOptionsInGroup(const Option& option, const Unit* unit, bool useGroupLimits) const;
    // Places taken by chosen options of exactly that text, the group's and every unit's.
    int CountOptionByName(const std::string& name) const;
    // Places taken by chosen options of the option's family (by the groupLimits or the localLimits slot):
    // the group's options for a group option, every unit's otherwise. 0 for a family without an id.
    int CountOptionsOfGroup(const Option& option, bool useGroupLimits = true) const;
    // Records the user's veteran switch; the caller rebuilds.
    void SetVeteran(bool value);
    // The user's switch, else the flag alwaysVeteran.
    bool IsVeteran() const;
    // Veteran, or the flag countAsVeteran.
    bool CountsAsVeteran() const;

    // Choosing options and the rebuild. Recording and removing change no effect; the caller runs Refresh.

    // Records the option for the unit (for the group when null) when it is available. A unit's options
    // stay sorted by apply order, each inserted after those of its own order, so their order is stable.
    void AddOption(const Option& option, Unit* unit, Roster* roster);
    // Records the first available option whose text, or whose short hash id, is the key.
    void SelectOptionByName(const std::string& key, Unit* unit, Roster* roster);
    // Removes the first chosen option equal to the given one.
    void RemoveOption(const Option& option, Unit* unit);
    // Chooses the options of the list again for the unit, in order, applying each that is still available.
    void ReapplyUnitOptions(const std::vector<Option>& chosen, Unit* unit, Roster* roster);
    // Rebuilds the group from its base definition and re-chooses every remembered option that is still
    // available. Unit ids change; user names and unit numbers survive by position. Without a roster no
    // option is available.
    void Refresh(Roster* roster);
    // AddOption followed by Refresh, for a group that was rebuilt last and changed since only in user names
    // and numbers, when the option would be the last one the rebuild re-chooses and no chosen option moves
    // a unit that holds options: the rebuild would then re-choose every other option exactly as the last
    // one did, so the option alone is judged and applied. False, with nothing changed, when that does not
    // hold.
    bool ChooseAsLast(const Option& option, Unit* unit, Roster* roster);

private:
    // Inserts the option into the unit's list by apply order, or appends it to the group's options; returns
    // the recorded copy.
    const Option& RecordOption(Option option, Unit* unit);
    // ReapplyUnitOptions for the rebuild's own remembered list, whose options are taken over.
    void RechooseUnitOptions(std::vector<Option>& remembered, Unit* unit, Roster* roster);
};
