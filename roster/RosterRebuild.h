#pragma once

#include "roster/DroppedOption.h"

#include <set>
#include <string>
#include <vector>

class FieldGuide;
class Roster;

// Rebuilds a roster on another field guide: the same field guide built with other extensions or tags,
// or built again from changed game data. Every combat group is made anew from the new field guide's
// definition of the same name and army, keeps its id, name, switches, unit names and numbers, and
// chooses its options again in the order a roster file stores them, each judged as the earlier ones left
// the group. What the new field guide no longer has or allows is reported, not kept.
class RosterRebuild {
public:
    struct Result {
        // Groups whose definition the new field guide does not have: left out of the roster.
        std::vector<std::string> removedGroups;
        // Chosen options that the new field guide does not offer or its rules no longer allow.
        std::vector<DroppedOption> dropped;
        // One sentence for each removed group and each dropped option, in roster order.
        std::vector<std::string> warnings;
    };

    // Gives the roster the field guide, extensions and tags and rebuilds every group on them.
    static Result OnFieldGuide(Roster& roster, const FieldGuide& fieldGuide,
                               const std::set<std::string>& extensions, const std::set<std::string>& tags);
};
