/*
 * Records the option texts chosen in a combat group, the group's own and each unit's, as ordered
 * lists. A snapshot taken before a rebuild can then be compared with one taken after it. Units are
 * matched by position, not by name, and every option of a unit position that the later snapshot
 * lacks counts as dropped.
 */
#include "roster/ChosenOptions.h"

#include "model/CombatGroup.h"

#include <algorithm>

namespace {

// The texts of before that after does not hold as often, in the order of before.
std::vector<std::string> MissingTexts(const std::vector<std::string>& before,
                                      const std::vector<std::string>& after)
{
    // Each matched text is erased from the copy so that repeats are counted: a before of {A, A, B}
    // against an after of {A} gives {A, B}.
    std::vector<std::string> remaining = after;
    std::vector<std::string> missing;
    for (const std::string& text : before) {
        const auto found = std::find(remaining.begin(), remaining.end(), text);
        if (found != remaining.end()) {
            remaining.erase(found);
        } else {
            missing.push_back(text);
        }
    }
    return missing;
}

} // namespace

ChosenOptions::ChosenOptions(const CombatGroup& group)
{
    for (const Option& option : group.groupOptions) {
        groupOptions.push_back(option.text);
    }
    // Every unit gets a list, even an empty one, so that positions stay aligned with group.units.
    unitOptions.reserve(group.units.size());
    for (const Unit& unit : group.units) {
        std::vector<std::string>& texts = unitOptions.emplace_back();
        for (const Option& option : unit.options) {
            texts.push_back(option.text);
        }
    }
}

void ChosenOptions::Add(int unitIndex, const std::string& optionName)
{
    if (unitIndex < 0) {
        groupOptions.push_back(optionName);
        return;
    }
    const auto position = static_cast<std::size_t>(unitIndex);
    // Gaps are filled with empty lists: Add(3, x) on a snapshot of two units leaves the unit at
    // position 2 empty.
    if (unitOptions.size() <= position) {
        unitOptions.resize(position + 1);
    }
    unitOptions[position].push_back(optionName);
}

std::vector<DroppedOption> ChosenOptions::Missing(const ChosenOptions& after,
                                                  const std::string& groupId) const
{
    std::vector<DroppedOption> dropped;
    for (const std::string& text : MissingTexts(groupOptions, after.groupOptions)) {
        dropped.push_back({groupId, -1, text});
    }
    static const std::vector<std::string> none;
    // Only positions in this snapshot are checked, so units that exist only in after add nothing.
    for (std::size_t position = 0; position < unitOptions.size(); ++position) {
        const std::vector<std::string>& now =
            position < after.unitOptions.size() ? after.unitOptions[position] : none;
        for (const std::string& text : MissingTexts(unitOptions[position], now)) {
            dropped.push_back({groupId, static_cast<int>(position), text});
        }
    }
    return dropped;
}
