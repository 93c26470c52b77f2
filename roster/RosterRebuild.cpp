/*
 * Rebuilds every combat group of a roster on a newly given field guide, extensions and tags.
 * OnFieldGuide takes the old groups out of the roster, makes each anew from the new guide's
 * definition and carries over its identity, switches and unit names. A GroupRebuilder then chooses
 * the old options again through ChooseAgain, in a fixed order. Groups without a definition and
 * options that are not offered or are refused become warnings.
 */
#include "roster/RosterRebuild.h"

#include "model/Roster.h"
#include "model/VHText.h"
#include "roster/GroupRebuilder.h"
#include "rules/RosterOptionCounts.h"

#include <utility>

namespace {

// Chooses the option again, or reports it when the group no longer offers it or has no unit there.
void ChooseAgain(GroupRebuilder& rebuilder, const std::string& optionName, int unitIndex,
                 std::vector<DroppedOption>& notOffered)
{
    const CombatGroup& group = rebuilder.Rebuilt();
    // A negative unitIndex means a group option. A position past the new definition's units counts
    // as missing: an old unit 4 of a group now made of 3 units is reported rather than chosen.
    const bool unitThere = unitIndex < 0 || static_cast<std::size_t>(unitIndex) < group.units.size();
    if (!unitThere || GroupRebuilder::OfferedOption(group, optionName).empty()) {
        notOffered.push_back({group.id, unitIndex, optionName});
        return;
    }
    rebuilder.Choose(optionName, unitIndex);
}

} // namespace

RosterRebuild::Result RosterRebuild::OnFieldGuide(Roster& roster, const FieldGuide& fieldGuide,
                                                  const std::set<std::string>& extensions,
                                                  const std::set<std::string>& tags)
{
    Result result;
    // Clearing after the move leaves the vector empty, since a moved-from vector's contents are
    // unspecified.
    std::vector<CombatGroup> previous = std::move(roster.combatGroups);
    roster.combatGroups.clear();
    roster.groupsById.clear();
    roster.fieldGuide = fieldGuide;
    roster.extensions = extensions;
    roster.tags = tags;

    // Groups rebuilt earlier do not change again: their counts for the option limits are taken once.
    const RosterOptionCounts counts(roster);
    for (const CombatGroup& old : previous) {
        // The lookup goes by the base definition's name and army, so a definition renamed in the
        // new guide counts as absent.
        const GroupDef* definition = roster.fieldGuide.FindGroupDef(old.baseDef.name, old.baseDef.army);
        if (definition == nullptr) {
            result.removedGroups.push_back(old.id);
            result.warnings.push_back("Combat group " + Quoted(old.GetName()) + " of army " +
                                      Quoted(old.baseDef.army) + " is not in field guide " +
                                      Quoted(roster.fieldGuide.code) + "; removed.");
            continue;
        }
        CombatGroup group(*definition);
        group.id = old.id;
        group.customName = old.customName;
        group.veteran = old.veteran;
        group.collapsed = old.collapsed;
        group.armyCommandGroup = old.armyCommandGroup;
        // Only positions both groups have keep their names and numbers.
        for (std::size_t position = 0; position < group.units.size() && position < old.units.size();
             ++position) {
            group.units[position].customName = old.units[position].customName;
            group.units[position].number = old.units[position].number;
        }
        roster.AddCombatGroup(group);

        // The group just appended is the last one.
        GroupRebuilder rebuilder(roster, roster.combatGroups.size() - 1);
        std::vector<DroppedOption> dropped;
        for (const Option& option : old.groupOptions) {
            if (!option.applyLast) {
                ChooseAgain(rebuilder, option.text, -1, dropped);
            }
        }
        for (std::size_t position = 0; position < old.units.size(); ++position) {
            for (const Option& option : old.units[position].options) {
                ChooseAgain(rebuilder, option.text, static_cast<int>(position), dropped);
            }
        }
        // Group options marked applyLast are chosen only after every unit option, so they are
        // judged on the finished units.
        for (const Option& option : old.groupOptions) {
            if (option.applyLast) {
                ChooseAgain(rebuilder, option.text, -1, dropped);
            }
        }
        for (DroppedOption& refused : rebuilder.Finish()) {
            dropped.push_back(std::move(refused));
        }
        // Describe reads the rebuilt group, not the old one.
        const CombatGroup& rebuilt = roster.combatGroups.back();
        for (DroppedOption& option : dropped) {
            result.warnings.push_back(option.Describe(rebuilt));
            result.dropped.push_back(std::move(option));
        }
    }
    return result;
}
