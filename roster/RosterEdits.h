#pragma once

#include "data/VHLoadReport.h"
#include "roster/DroppedOption.h"

#include <cstddef>
#include <string>
#include <vector>

class GroupDef;
class Roster;
class VHXMLTranslator;
struct RosterSetup;

// The one way the application changes a roster: every edit finds its group by id and its unit by
// position, runs the rebuilds the rules ask for, keeps `groupsById` in step and says what changed. A view
// holds nothing but ids and positions across an edit, since a rebuild makes a group's units anew.
class RosterEdits {
public:
    // A chosen option that a rebuild let go because the rules no longer allow it.
    using DroppedOption = ::DroppedOption;

    struct Result {
        // False when the edit named no group, unit or option of the roster; nothing changed then.
        bool ok = false;
        // The groups whose contents changed, by id. None when the edit left the roster as it was: a tick
        // the rules refuse, a name or a switch given the value it had.
        std::vector<std::string> changedGroups;
        // Groups were added, removed or moved: the list of rows is to be made again.
        bool groupListChanged = false;
        // An option changed the type of one of the field guide's group definitions.
        bool fieldGuideChanged = false;
        // For choosing an option: whether it is chosen now (the rules may refuse it).
        bool tickTaken = false;
        // For adding and duplicating: the new group's id.
        std::string newGroupId;
        std::vector<DroppedOption> dropped;
        // For a set-up: the roster's own values changed (its name, limits, extensions or tags); false
        // when the set-up was the roster's own.
        bool setupChanged = false;
        // What the player is told of the edit: for choosing an option the rules refuse, that it cannot be
        // taken now; one sentence for each chosen option dropped and, for a set-up, each group the rebuild
        // removed, in roster order.
        std::vector<std::string> warnings;
        // For a refused set-up: why, with what the data reader reported on the way.
        std::vector<VHLoadEntry> reasons;
    };

    explicit RosterEdits(Roster& roster) : roster(roster) {}

    // Chooses or clears the option at optionIndex of the group's available options, for the unit at
    // unitIndex or for the group itself when unitIndex is negative, then rebuilds the group. An option
    // the rules refuse is not taken, and the group stays as it was unless the rebuild let other choices go.
    Result SetOptionChosen(const std::string& groupId, int unitIndex, int optionIndex, bool chosen);
    // The user's veteran switch and the army-command switch of a group; each rebuilds the group.
    Result SetVeteran(const std::string& groupId, bool veteran);
    Result SetArmyCommand(const std::string& groupId, bool armyCommand);
    // Adds a new group of the definition at the end: fresh ids, the definition's units, nothing chosen
    // (so there is nothing to rebuild).
    Result AddGroup(const GroupDef& definition);
    Result RemoveGroup(const std::string& groupId);
    // Appends a copy of the group with a fresh group id and fresh unit ids.
    Result DuplicateGroup(const std::string& groupId);
    // Moves the group one place up (-1) or down (+1); at an end nothing moves and ok stays true.
    Result MoveGroup(const std::string& groupId, int direction);
    // Rebuilds every group in display order, as after a change of the TV limit or the PL.
    Result RejudgeAll();

    // Plain texts and switches: no rebuild. The value the group or unit has already changes nothing.
    Result RenameGroup(const std::string& groupId, const std::string& name);
    Result RenameUnit(const std::string& groupId, int unitIndex, const std::string& name);
    Result SetUnitNumber(const std::string& groupId, int unitIndex, const std::string& number);
    Result SetCollapsed(const std::string& groupId, bool collapsed);
    // The roster's own texts.
    Result SetRosterName(const std::string& name);
    Result SetDescription(const std::string& description);
    // The TV limit and the PL re-judge every group; the value the roster has already changes nothing.
    Result SetTVLimit(int tvLimit);
    Result SetPL(int pl);
    // Gives the roster the set-up. Its army stays: a set-up naming another rule set or field guide is
    // refused. Other extensions or another roster option rebuild every group on the field guide the
    // reader builds for them (RosterRebuild), under the set-up's limits; other limits alone judge every
    // group again, once; a name alone rebuilds nothing. A set-up equal to the roster's own changes nothing
    // and reports no change. Without a roster option the roster keeps its tags while its field guide
    // offers options (a file may bring tags that are none of them) and holds none when it offers none.
    // Refused (ok false, the roster untouched, reasons saying why) when the field guide cannot be built.
    Result ApplySetup(const RosterSetup& setup, VHXMLTranslator& reader);

private:
    // What the player chose in a group, taken before an edit (defined with the edits).
    struct Choices;

    Roster& roster;
    // Set while a set-up gives the roster its limits: the limit setters store their value and leave the
    // judging to the set-up, so that each group is judged once, under both limits.
    bool judgingDeferred = false;

    // Rebuilds the group and says what changed against the choices it held before the edit.
    Result Rebuilt(std::size_t groupIndex, const Choices& before);
};
