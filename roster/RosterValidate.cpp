#include "model/Roster.h"
#include "platform/VHPlatform.h"

#include <algorithm>
#include <cstdint>
#include <exception>

// The force-composition check. Its messages are what the information panel lists, one per line, in the
// order found: the PL table, the army command group, the TV limit, group sizes, the field guide's own
// restrictions, option minimums per unit and per group, and mandatory options.

namespace {

// The counts of the PL table. CountGroups never goes below 0, but a negative count would read as an
// enormous number in the table's comparisons, so it is held at 0 here as well.
struct GroupCounts {
    const Roster& roster;

    std::int64_t operator()(TdCombatGroupTypes groupType, bool countForRequirements) const
    {
        return std::max(0, roster.CountGroups(groupType, countForRequirements));
    }
};

void CheckPriorityLevel(const Roster& roster, std::vector<std::string>& messages)
{
    const GroupCounts count{roster};
    const bool on = true;
    const bool off = false;
    auto require = [&](bool broken, const char* message) {
        if (broken)
            messages.emplace_back(message);
    };

    switch (roster.pl) {
    case 1:
        require(count(cgtCore, on) == 0, "At least 1 Core group required.");
        require(count(cgtAuxiliary, off) > 2, "Maximum 2 Auxiliary groups allowed.");
        require(count(cgtSpecialist, off) == 1 && count(cgtCore, off) < 2,
                "1 Specialist group allowed if you have at least 2 Core groups.");
        require(count(cgtSpecialist, off) > 1, "Maximum 1 Specialist group allowed.");
        require(count(cgtElite, off) != 0, "NO Elite groups may be taken.");
        require(count(cgtVeteran, off) > 1, "Only 1 group may be Veteran.");
        break;
    case 2:
        require(count(cgtCore, on) < 2, "At least 2 Core groups required.");
        require(count(cgtAuxiliary, off) > 3, "Maximum 3 Auxiliary groups allowed.");
        require(count(cgtSpecialist, off) > 2, "Maximum 2 Specialist groups allowed.");
        require(count(cgtElite, off) != 0 && count(cgtCore, on) < 3,
                "1 Elite group may be taken if you have at least 3 Core groups.");
        require(count(cgtElite, off) > 1, "Maximum 1 Elite group may be taken.");
        require(count(cgtVeteran, off) > 2, "Maximum 2 groups may be Veteran.");
        break;
    case 3:
        require(count(cgtCore, off) > count(cgtAuxiliary, on), "1 Core group per Auxiliary group allowed.");
        require(count(cgtSpecialist, on) < 1, "At least 1 Specialist group required.");
        require(count(cgtSpecialist, off) > 3, "Maximum 3 Specialist groups allowed.");
        require(count(cgtElite, off) > 2, "Maximum 2 Elite groups allowed.");
        require(count(cgtVeteran, off) > 3, "Maximum 3 groups may be Veteran.");
        break;
    case 4:
        require(count(cgtCore, off) > count(cgtSpecialist, on), "1 Core group per Specialist group allowed.");
        require(count(cgtSpecialist, off) > 4, "Maximum 4 Specialist groups allowed.");
        require(count(cgtElite, on) == 0, "At least 1 Elite group must be taken.");
        require(count(cgtElite, off) > 3, "Maximum 3 Elite groups allowed.");
        require(count(cgtVeteran, off) > 4, "Maximum 4 groups may be Veteran.");
        break;
    default:
        break;
    }
}

void CheckArmyCommand(const Roster& roster, std::vector<std::string>& messages)
{
    const int commandGroups = roster.CountGroups(cgtArmyCommand, false);
    if (commandGroups > 1)
        messages.emplace_back("More than 1 Army Command Group has been selected!");
    else if (commandGroups < 1)
        messages.emplace_back("No Army Command Group has been selected.");
}

void CheckTVLimit(const Roster& roster, std::vector<std::string>& messages)
{
    // Both signed: a total below the limit passes whatever its sign.
    if (static_cast<std::int64_t>(roster.GetTotalTV()) > static_cast<std::int64_t>(roster.GetTVLimit()))
        messages.emplace_back("Roster TV value is higher than the defined maximum.");
}

// The groups by definition name, groups of one definition in display order. Option checks use this
// order too.
std::vector<const CombatGroup*> GroupsByDefinition(const Roster& roster)
{
    std::vector<const CombatGroup*> groups;
    groups.reserve(roster.combatGroups.size());
    for (const CombatGroup& group : roster.combatGroups)
        groups.push_back(&group);
    std::stable_sort(groups.begin(), groups.end(), [](const CombatGroup* left, const CombatGroup* right) {
        return left->currentDef.name < right->currentDef.name;
    });
    return groups;
}

// A group of a definition that asks for a minimum size must reach it before the next group of the same
// definition; the last group of a definition may stay small.
void CheckGroupSizes(const std::vector<const CombatGroup*>& groups, std::vector<std::string>& messages)
{
    for (std::size_t index = 0; index + 1 < groups.size(); ++index) {
        const CombatGroup& group = *groups[index];
        if (group.currentDef.name != groups[index + 1]->currentDef.name)
            continue;
        const int minimum = group.currentDef.min_size_before_another;
        if (minimum != 0 &&
            static_cast<std::int64_t>(minimum) > static_cast<std::int64_t>(group.units.size()))
            messages.push_back(group.GetName() + " must have at least " + std::to_string(minimum) +
                               " units before another can be taken.");
    }
}

// One option family with a minimum: the option that stands for it and the minimum.
struct FamilyMinimum {
    const Option* representative;
    int minimum;
};

// The families of the group's options that set the attribute, each represented by its last option, in the
// order the families first appear. A minimum of 0 or less asks for nothing and is left out.
std::vector<FamilyMinimum> FamiliesWithMinimum(const CombatGroup& group, const std::string& attributeName)
{
    std::vector<FamilyMinimum> families;
    for (const Option& option : group.availableOptions) {
        if (!option.groupLimits)
            continue;
        const auto found = option.groupLimits->values.find(attributeName);
        if (found == option.groupLimits->values.end() || found->second <= 0)
            continue;
        auto same = std::find_if(families.begin(), families.end(), [&](const FamilyMinimum& family) {
            return family.representative->groupLimits == option.groupLimits;
        });
        if (same == families.end())
            families.push_back({&option, found->second});
        else
            same->representative = &option;
    }
    return families;
}

std::int64_t PlacesTaken(const std::vector<Option>& chosen, const std::string& familyId)
{
    std::int64_t places = 0;
    for (const Option& option : chosen) {
        if (option.groupLimits && option.groupLimits->id == familyId)
            places += option.takesUp;
    }
    return places;
}

void CheckUnitMinimums(const Roster& roster, const std::vector<const CombatGroup*>& groups,
                       std::vector<std::string>& messages)
{
    for (const CombatGroup* groupPointer : groups) {
        const CombatGroup& group = *groupPointer;
        for (const FamilyMinimum& family : FamiliesWithMinimum(group, "minCountPerUnit")) {
            for (const Unit& unit : group.units) {
                // A broken rule must not hide the rest of the check: this unit is left out, the walk goes on.
                try {
                    if (!family.representative->CanApply(&unit, &group, &roster))
                        continue;
                    const int taken = group.CountOptionsInGroup(*family.representative, &unit, true);
                    if (family.minimum > taken)
                        messages.push_back("At least " + std::to_string(family.minimum) + " " +
                                           family.representative->groupLimits->name + " for " +
                                           unit.GetName() + " must be taken in " + group.GetName());
                } catch (const std::exception& error) {
                    Platform().DebugOutput(std::string("Exception at Roster->Validate: ") + error.what());
                } catch (...) {
                    Platform().DebugOutput("Exception at Roster->Validate: unknown exception");
                }
            }
        }
    }
}

void CheckGroupMinimums(const std::vector<const CombatGroup*>& groups, std::vector<std::string>& messages)
{
    for (const CombatGroup* group : groups) {
        for (const FamilyMinimum& family : FamiliesWithMinimum(*group, "minCount")) {
            const std::string& familyId = family.representative->groupLimits->id;
            std::int64_t taken = 0;
            if (family.representative->scope == "group")
                taken += PlacesTaken(group->groupOptions, familyId);
            for (const Unit& unit : group->units)
                taken += PlacesTaken(unit.options, familyId);
            if (family.minimum > taken)
                messages.push_back("At least " + std::to_string(family.minimum) + " " +
                                   family.representative->groupLimits->name + " must be taken in " +
                                   group->GetName() + ".");
        }
    }
}

void CheckMandatoryOptions(const Roster& roster, const std::vector<const CombatGroup*>& groups,
                           std::vector<std::string>& messages)
{
    for (const CombatGroup* groupPointer : groups) {
        const CombatGroup& group = *groupPointer;
        for (const Option& option : group.availableOptions) {
            if (!option.mandatory)
                continue;
            if (option.CanApplyToGroup(&group, &roster)) {
                if (!group.HasOption(option.text, nullptr))
                    messages.push_back("Option " + option.text + " is mandatory for " + group.GetName());
                continue;
            }
            for (const Unit& unit : group.units) {
                if (option.CanApply(&unit, &group, &roster) && !group.HasOption(option.text, &unit))
                    messages.push_back("Option " + option.text + " is mandatory for " + unit.GetName() +
                                       " (in " + group.GetName() + ")");
            }
        }
    }
}

} // namespace

std::vector<std::string> Roster::Validate() const
{
    std::vector<std::string> messages;
    CheckPriorityLevel(*this, messages);
    CheckArmyCommand(*this, messages);
    CheckTVLimit(*this, messages);

    const std::vector<const CombatGroup*> groups = GroupsByDefinition(*this);
    CheckGroupSizes(groups, messages);

    for (const Restriction& restriction : fieldGuide.restrictions) {
        for (std::string& message : restriction.Validate(this))
            messages.push_back(std::move(message));
    }

    CheckUnitMinimums(*this, groups, messages);
    CheckGroupMinimums(groups, messages);
    CheckMandatoryOptions(*this, groups, messages);
    return messages;
}
