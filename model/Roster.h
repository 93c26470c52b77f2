#pragma once

#include "model/CombatGroup.h"
#include "model/FieldGuide.h"
#include "model/Option.h"
#include "model/VHImage.h"

#include <map>
#include <set>
#include <string>
#include <vector>

// One army list held by value: its field guide, combat groups, limits, extensions and tags. Copies are
// deep and keep the id. Adding groups, the totals and the validation belong to the roster logic.
class Roster {
public:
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
    std::string name = "New Roster";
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
};
