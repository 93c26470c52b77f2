#pragma once

#include "model/CombatGroup.h"
#include "model/FieldGuide.h"
#include "model/Option.h"
#include "model/OptionCountCache.h"
#include "model/VHImage.h"

class VHImageFolders;

#include <map>
#include <set>
#include <string>
#include <vector>

// One army list held by value: its field guide, combat groups, limits, extensions and tags. Copies are
// deep and keep the id. Adding groups, the totals and the validation belong to the roster logic.
class Roster {
public:
    // The name of a roster nobody has named yet; the texts made of a roster leave it out.
    static constexpr const char* kDefaultName = "New Roster";

    // Draws a fresh GUID text for `id`; "New Roster" at TV limit 750 and PL 2 with a default field guide.
    Roster();

    int tvLimit = 750;
    // The field guide's picture.
    VHImage image;
    // In display order; every edit changes these.
    std::vector<CombatGroup> combatGroups;
    // Names of the selected extensions.
    std::set<std::string> extensions;
    // A copy of each group as it was when added, by id; later edits do not reach it.
    std::map<std::string, CombatGroup> groupsById;
    // Kept and copied; nothing fills it.
    std::vector<Option> options;
    // The roster's own copy of its field guide.
    FieldGuide fieldGuide;
    std::string id;
    // For an ally roster, the id of the roster it was made for.
    std::string parentId;
    std::string name = kDefaultName;
    // The file the roster was saved to; empty until it has one.
    std::string fileName;
    // Kept and copied; nothing fills it.
    std::string extraText;
    std::string description;
    // The priority level, 1 to 4.
    int pl = 2;
    // Kept and copied; nothing fills it.
    std::map<std::string, bool> extraFlags;
    // Names of the tags set for the roster.
    std::set<std::string> tags;
    // Kept and copied; nothing fills it.
    std::set<std::string> extraSet;
    // The option limits' counts, kept between edits; the rules fill it (a copy starts without).
    mutable OptionCountCache optionCounts;

    // Assembly and lookups. Unit pointers point into `combatGroups` and are valid only until it changes.

    // Appends a copy of the group and stores another copy by its id (replacing one of the same id).
    void AddCombatGroup(const CombatGroup& group);
    // Every unit, groups in display order, units in their order.
    std::vector<Unit*> GetAllUnits();
    // The first unit with exactly this id; null when none has it.
    Unit* FindUnitById(const std::string& unitId);
    // The place in `combatGroups` of the first group with exactly this id; -1 when none has it.
    int FindGroupIndexById(const std::string& groupId) const;
    // The first group with exactly this id; null when none has it.
    CombatGroup* FindGroupById(const std::string& groupId);
    const CombatGroup* FindGroupById(const std::string& groupId) const;
    // The leader of the first army command group; null when there is none or it has no units.
    Unit* GetArmyCommander();
    const Unit* GetArmyCommander() const;

    // Totals. Signed; sums that would leave the int range stop at its ends.

    // The sum of the groups' TVs.
    int GetTotalTV() const;
    int GetTVLimit() const { return tvLimit; }
    void SetTVLimit(int limit) { tvLimit = limit; }
    // The TV limit divided by 500 (the whole blocks; a negative limit rounds toward 0), plus the PL.
    int GetSupportPoints() const;
    // The army commander's "ld", the started blocks of 500 points of the TV limit, and the field guide's
    // extra command points per PL times the PL.
    int GetCommandPoints() const;
    // The groups of a type (TdCombatGroupTypes; 5 army command groups, 6 all), rounded up; for Veteran the
    // veteran slots used. With countForRequirements, a group of the type counts only when its flag says
    // so. Never below 0.
    int CountGroups(int groupType, bool countForRequirements) const;
    // The extension names, and the tags, joined by ", " in set order.
    std::string GetExtensionsText() const;
    std::string GetTagsText() const;
    // The roster's picture; on first use its folder is the general picture folder and its file the field
    // guide's picture, else the field guide's code with ".jpg". Never null.
    VHImage* GetImage(const VHImageFolders& folders);
    // The file name GetImage would give the picture, without setting anything.
    std::string GetImageFileName() const;
    // Where GetImage would find the picture (folder and file name), without setting anything.
    std::string GetImagePath(const VHImageFolders& folders) const;

    // Force-composition check (separate from the assembly above): every violation as its message, in a
    // fixed order (the PL table, the army command group, the TV limit, group sizes, the field guide's
    // restrictions, option minimums, mandatory options). Empty when the roster is legal. Changes nothing.
    std::vector<std::string> Validate() const;
};
