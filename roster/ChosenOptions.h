#pragma once

#include "roster/DroppedOption.h"

#include <string>
#include <vector>

class CombatGroup;

// The option texts chosen in a combat group, the group's own and each unit's by place, so that what a
// rebuild let go can be told by comparing the choices before and after it.
class ChosenOptions {
public:
    ChosenOptions() = default;
    explicit ChosenOptions(const CombatGroup& group);

    // Adds a choice: for the unit at unitIndex, or for the group when it is negative.
    void Add(int unitIndex, const std::string& optionName);
    // Every choice of this one that after does not hold (as often), group options first, then by unit.
    std::vector<DroppedOption> Missing(const ChosenOptions& after, const std::string& groupId) const;

    // The same choices in the same places and order.
    bool operator==(const ChosenOptions& other) const = default;

private:
    std::vector<std::string> groupOptions;
    std::vector<std::vector<std::string>> unitOptions;
};
