#include "model/CombatGroup.h"
#include "model/Option.h"
#include "model/Roster.h"
#include "model/VHNumbers.h"
#include "rules/RosterOptionCounts.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace {

// Whether the roster-wide tests of a family could refuse anything at all; when neither family has such a
// limit the walk over the roster is skipped.
bool HasRosterWideLimit(const OptionGroup* family)
{
    return family != nullptr &&
           ((family->maxCount != -1 && (family->maxPerTV > 0 || family->maxPerFullTV > 0)) ||
            family->maxPerPL != -1);
}

bool ConditionsHold(const Option& option, const Unit* unit, const CombatGroup* group, const Roster* roster)
{
    for (const Operation& condition : option.conditions) {
        if (!condition.IsSatisfied(unit, group, &option, roster)) {
            return false;
        }
    }
    return true;
}

} // namespace

bool Option::CanApply(const Unit* unit, const CombatGroup* group, const Roster* roster) const
{
    if (group != nullptr && scope == "section") {
        // A section option acts on the unit's partner too, so the partner must be able to take it; without
        // a partner the test below is the group test, which a section option always fails.
        const Unit* partner = group->GetSectionPartner(unit);
        if (partner != nullptr && partner->HasOption(text)) {
            return false;
        }
        if (!CanApplyToUnit(partner, group, roster)) {
            return false;
        }
    }
    return CanApplyToUnit(unit, group, roster);
}

bool Option::CanApplyToUnit(const Unit* unit, const CombatGroup* group, const Roster* roster) const
{
    if (unit == nullptr) {
        return CanApplyToGroup(group, roster);
    }
    if (group == nullptr || roster == nullptr) {
        return false;
    }
    if (scope == "leader" && !unit->leader) {
        return false;
    }
    if (scope == "armycommander" && !(unit->leader && group->armyCommandGroup)) {
        return false;
    }
    if (scope == "group") {
        return false;
    }
    if (IsVeteranOption()) {
        // A group that is not veteran takes veteran options only while it has some left.
        if (!group->IsVeteran() && group->veteranOptions <= 0) {
            return false;
        }
        if (group->datacardSwapOnly && !AddsDatacard()) {
            return false;
        }
    }
    if (!ConditionsHold(*this, unit, group, roster)) {
        return false;
    }
    if (groupLimits != nullptr && groupLimits->maxPerUnit >= 0 &&
        static_cast<long long>(group->CountOptionsInGroup(*this, unit, true)) + takesUp >
            groupLimits->maxPerUnit) {
        return false;
    }
    if (localLimits != nullptr && localLimits->maxPerUnit >= 0 &&
        static_cast<long long>(group->CountOptionsInGroup(*this, unit, false)) + takesUp >
            localLimits->maxPerUnit) {
        return false;
    }
    if (ExceedsLimits(group, roster)) {
        return false;
    }
    for (const Option& chosen : unit->options) {
        if (chosen.ForbidsFurtherOptions() || chosen.Forbids(this)) {
            return false;
        }
    }
    return true;
}

bool Option::CanApplyToGroup(const CombatGroup* group, const Roster* roster) const
{
    if (group == nullptr || roster == nullptr) {
        return false;
    }
    if (scope != "group") {
        return false;
    }
    // Only the option's own flag: the veteran-option allowance is for unit options.
    if (veteran && !group->IsVeteran()) {
        return false;
    }
    if (!ConditionsHold(*this, nullptr, group, roster)) {
        return false;
    }
    return !ExceedsLimits(group, roster);
}

// Each family is counted by its own slot: the limits written on the option count the options of that
// option, those of the enclosing option group count the whole group. Every test adds the places the
// candidate would take.
bool Option::ExceedsLimits(const CombatGroup* group, const Roster* roster) const
{
    if (group == nullptr || roster == nullptr) {
        return true;
    }
    const int tvLimit = roster->GetTVLimit();
    const bool veteranGroup = group->IsVeteran();
    if (groupLimits != nullptr && groupLimits->ExceedsCount(group->CountOptionsInGroup(*this, nullptr, true),
                                                            veteranGroup, tvLimit, takesUp)) {
        return true;
    }
    if (localLimits != nullptr && localLimits->ExceedsCount(group->CountOptionsInGroup(*this, nullptr, false),
                                                            veteranGroup, tvLimit, takesUp)) {
        return true;
    }
    if (!HasRosterWideLimit(groupLimits.get()) && !HasRosterWideLimit(localLimits.get())) {
        return false;
    }
    // The other groups' counts are kept with the roster; the group's own are taken as they stand, since
    // it may be in the middle of its rebuild.
    RosterOptionCounts::Places places = RosterOptionCounts::OtherGroups(*roster, *this, group);
    if (RosterOptionCounts::IsMember(*roster, group)) {
        const RosterOptionCounts::Places own = RosterOptionCounts::InGroup(*this, *group);
        places.byName += own.byName;
        places.byGroupFamily += own.byGroupFamily;
        places.byLocalFamily += own.byLocalFamily;
    }
    const long long byName = places.byName;
    const long long byGroupFamily = places.byGroupFamily;
    const long long byLocalFamily = places.byLocalFamily;
    for (const auto& [family, familyCount] :
         {std::pair{groupLimits.get(), byGroupFamily}, std::pair{localLimits.get(), byLocalFamily}}) {
        if (family == nullptr) {
            continue;
        }
        if (family->IsAtCount(ClampToInt(byName), tvLimit, takesUp) ||
            family->IsAtCount(ClampToInt(familyCount), tvLimit, takesUp) ||
            family->ExceedsPerPL(ClampToInt(familyCount), roster->pl, takesUp)) {
            return true;
        }
    }
    return false;
}
