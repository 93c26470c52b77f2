/*
 * Compares two rosters field by field in a fixed order and returns a sentence about the first
 * field that differs, or an empty string when none does. Roster-wide fields are checked first,
 * then each combat group by position, and inside each group its units by position. Chosen options
 * are compared only by their texts, and ids are never compared, so a roster rebuilt with fresh ids
 * still compares equal.
 */
#include "RosterDifference.h"

#include "model/Roster.h"

#include <set>
#include <vector>

namespace {

// Reduces options to their texts in order, so two option lists count as equal when they name the
// same options in the same order, whatever else the Option objects hold.
std::vector<std::string> OptionTexts(const std::vector<Option>& options)
{
    std::vector<std::string> texts;
    for (const Option& option : options)
        texts.push_back(option.text);
    return texts;
}

// Quotes each text and follows it with a blank, in the set's sorted order; {"b", "a"} gives "\"a\"
// \"b\" ", which is why the callers write "became " with no blank before it.
std::string Join(const std::set<std::string>& texts)
{
    std::string joined;
    for (const std::string& text : texts)
        joined += "\"" + text + "\" ";
    return joined;
}

} // namespace

// The first check that fails decides the answer, so a roster that differs in both name and PL
// reports only the name.
std::string RosterDifference(const Roster& before, const Roster& after)
{
    if (after.name != before.name)
        return "name \"" + before.name + "\" became \"" + after.name + "\"";
    if (after.description != before.description)
        return "description \"" + before.description + "\" became \"" + after.description + "\"";
    if (after.pl != before.pl)
        return "PL " + std::to_string(before.pl) + " became " + std::to_string(after.pl);
    // The TV limit is compared through GetTVLimit rather than a field, so a limit the roster works
    // out is compared as the roster reports it.
    if (after.GetTVLimit() != before.GetTVLimit())
        return "TV limit " + std::to_string(before.GetTVLimit()) + " became " +
               std::to_string(after.GetTVLimit());
    if (after.extensions != before.extensions)
        return "extensions " + Join(before.extensions) + "became " + Join(after.extensions);
    if (after.tags != before.tags)
        return "tags " + Join(before.tags) + "became " + Join(after.tags);
    if (after.fieldGuide.code != before.fieldGuide.code ||
        after.fieldGuide.ruleset != before.fieldGuide.ruleset)
        return "field guide \"" + before.fieldGuide.code + "\" of \"" + before.fieldGuide.ruleset +
               "\" became \"" + after.fieldGuide.code + "\" of \"" + after.fieldGuide.ruleset + "\"";
    // A roster without a picture of its own is saved with its default one.
    if (after.GetImageFileName() != before.GetImageFileName())
        return "picture \"" + before.GetImageFileName() + "\" became \"" + after.GetImageFileName() + "\"";
    // The group counts must match before the loop below, which indexes both lists with the same
    // position.
    if (after.combatGroups.size() != before.combatGroups.size())
        return std::to_string(before.combatGroups.size()) + " combat groups became " +
               std::to_string(after.combatGroups.size());
    for (std::size_t index = 0; index < before.combatGroups.size(); ++index) {
        const CombatGroup& want = before.combatGroups[index];
        const CombatGroup& got = after.combatGroups[index];
        // The prefix names the group by its definition name in the before roster, so the message
        // still points at the right group after a rename.
        const std::string where =
            "combat group " + std::to_string(index) + " (\"" + want.currentDef.name + "\"): ";
        if (got.currentDef.name != want.currentDef.name || got.currentDef.army != want.currentDef.army)
            return where + "definition became \"" + got.currentDef.name + "\" of \"" + got.currentDef.army +
                   "\"";
        if (got.veteran != want.veteran || got.armyCommandGroup != want.armyCommandGroup ||
            got.collapsed != want.collapsed)
            return where + "veteran, army command or folded flag changed";
        if (got.customName != want.customName)
            return where + "name \"" + want.customName + "\" became \"" + got.customName + "\"";
        if (OptionTexts(got.groupOptions) != OptionTexts(want.groupOptions))
            return where + "group options changed";
        if (got.GetTV() != want.GetTV())
            return where + "TV " + std::to_string(want.GetTV()) + " became " + std::to_string(got.GetTV());
        // As with the groups, equal unit counts keep the per-unit indexing of the after group in
        // range.
        if (got.units.size() != want.units.size())
            return where + std::to_string(want.units.size()) + " units became " +
                   std::to_string(got.units.size());
        for (std::size_t position = 0; position < want.units.size(); ++position) {
            const Unit& wantUnit = want.units[position];
            const Unit& gotUnit = got.units[position];
            const std::string unit = where + "unit " + std::to_string(position) + ": ";
            if (gotUnit.datacardName != wantUnit.datacardName)
                return unit + "card \"" + wantUnit.datacardName + "\" became \"" + gotUnit.datacardName +
                       "\"";
            if (OptionTexts(gotUnit.options) != OptionTexts(wantUnit.options))
                return unit + "options changed";
            if (gotUnit.customName != wantUnit.customName)
                return unit + "name \"" + wantUnit.customName + "\" became \"" + gotUnit.customName + "\"";
            if (gotUnit.number != wantUnit.number)
                return unit + "number \"" + wantUnit.number + "\" became \"" + gotUnit.number + "\"";
        }
    }
    // The empty string is the only answer that means no difference was found.
    return "";
}
