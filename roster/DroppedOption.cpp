/*
 * Builds the sentence that tells the player about a dropped or refused option. The holder is named
 * from the group as it stands now.
 */
#include "roster/DroppedOption.h"

#include "model/CombatGroup.h"
#include "model/VHText.h"

std::string DroppedOption::Describe(const CombatGroup& group) const
{
    // Names are the player's and may be of any length: a sentence quotes their start.
    const std::string groupText = "combat group " + Quoted(group.GetName());
    const auto position = static_cast<std::size_t>(unitIndex);
    // An index past the current units means the unit is gone, so it is named by its 1-based place:
    // index 4 gives "unit 5 of combat group …".
    const bool unitHeld = unitIndex >= 0 && position < group.units.size();
    const std::string holder = unitIndex < 0 ? groupText
                               : unitHeld
                                   ? "unit " + Quoted(group.units[position].GetName()) + " of " + groupText
                                   : "unit " + std::to_string(unitIndex + 1) + " of " + groupText;
    const std::string sentence = "Option " + Quoted(optionName) + " of " + holder;
    if (refused) {
        return sentence + " cannot be taken now.";
    }
    // A group option, or one of a unit still present, was disallowed; otherwise its unit has gone.
    return sentence + (unitIndex < 0 || unitHeld ? " is not allowed any more; dropped."
                                                 : ": the unit is gone; dropped.");
}
