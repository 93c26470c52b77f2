#include "roster/DroppedOption.h"

#include "model/CombatGroup.h"

std::string DroppedOption::Describe(const CombatGroup& group) const
{
    const std::string groupText = "combat group \"" + group.GetName() + "\"";
    if (unitIndex < 0) {
        return "Option \"" + optionName + "\" of " + groupText + " is not allowed any more; dropped.";
    }
    const auto position = static_cast<std::size_t>(unitIndex);
    const std::string unitText = position < group.units.size()
                                     ? "unit \"" + group.units[position].GetName() + "\""
                                     : "unit " + std::to_string(unitIndex + 1);
    return "Option \"" + optionName + "\" of " + unitText + " of " + groupText +
           (position < group.units.size() ? " is not allowed any more; dropped."
                                          : ": the unit is gone; dropped.");
}
