#include "rules/RosterOptionCounts.h"

#include "model/CombatGroup.h"
#include "model/Option.h"
#include "model/Roster.h"
#include "model/VHNumbers.h"

#include <functional>

namespace {

thread_local RosterOptionCounts* openCounts = nullptr;

// As CombatGroup::CountOptionsOfGroup: a family without an id counts nothing.
bool HasFamily(const OptionGroup* family)
{
    return family != nullptr && !family->id.empty();
}

// Equal texts; most texts that differ do so in their length or first byte, which is tested first.
bool SameText(const std::string& left, const std::string& right)
{
    return left.size() == right.size() && (left.empty() || left[0] == right[0]) && left == right;
}

bool OfFamily(const OptionGroup* family, const std::string& id)
{
    return family != nullptr && SameText(family->id, id);
}

RosterOptionCounts::Places Add(RosterOptionCounts::Places sum, const RosterOptionCounts::Places& places)
{
    sum.byName += places.byName;
    sum.byGroupFamily += places.byGroupFamily;
    sum.byLocalFamily += places.byLocalFamily;
    return sum;
}

RosterOptionCounts::Places Subtract(RosterOptionCounts::Places sum, const RosterOptionCounts::Places& places)
{
    sum.byName -= places.byName;
    sum.byGroupFamily -= places.byGroupFamily;
    sum.byLocalFamily -= places.byLocalFamily;
    return sum;
}

} // namespace

RosterOptionCounts::RosterOptionCounts(const Roster& roster)
    : roster(roster), previous(openCounts), active(Open(&roster) == nullptr)
{
    if (active) {
        openCounts = this;
    }
}

RosterOptionCounts::~RosterOptionCounts()
{
    if (active) {
        openCounts = previous;
    }
}

RosterOptionCounts* RosterOptionCounts::Open(const Roster* roster)
{
    for (RosterOptionCounts* counts = openCounts; counts != nullptr; counts = counts->previous) {
        if (&counts->roster == roster) {
            return counts;
        }
    }
    return nullptr;
}

bool RosterOptionCounts::Query::Asks(const Option& option) const
{
    const auto sameFamily = [](const OptionGroup* asked, const OptionGroup* family) {
        return HasFamily(asked) ? HasFamily(family) && SameText(asked->id, family->id) : !HasFamily(family);
    };
    return (option.scope == "group") == (asked.scope == "group") &&
           sameFamily(asked.groupLimits.get(), option.groupLimits.get()) &&
           sameFamily(asked.localLimits.get(), option.localLimits.get()) && SameText(option.text, asked.text);
}

RosterOptionCounts::Places RosterOptionCounts::InGroup(const Option& option, const CombatGroup& group)
{
    const OptionGroup* groupFamily = option.groupLimits.get();
    const OptionGroup* localFamily = option.localLimits.get();
    const bool countGroupFamily = HasFamily(groupFamily);
    const bool countLocalFamily = HasFamily(localFamily);
    const bool groupScope = option.scope == "group";
    long long byName = 0;
    long long byGroupFamily = 0;
    long long byLocalFamily = 0;
    const auto count = [&](const std::vector<Option>& chosen, bool familiesCount) {
        for (const Option& other : chosen) {
            if (SameText(other.text, option.text)) {
                byName += other.takesUp;
            }
            if (!familiesCount) {
                continue;
            }
            if (countGroupFamily && (other.groupLimits.get() == groupFamily ||
                                     OfFamily(other.groupLimits.get(), groupFamily->id))) {
                byGroupFamily += other.takesUp;
            }
            if (countLocalFamily && (other.localLimits.get() == localFamily ||
                                     OfFamily(other.localLimits.get(), localFamily->id))) {
                byLocalFamily += other.takesUp;
            }
        }
    };
    // The family counts take a group option's family among the group's options, any other option's
    // among the units' options; the name count takes both.
    count(group.groupOptions, groupScope);
    for (const Unit& unit : group.units) {
        count(unit.options, !groupScope);
    }
    return {ClampToInt(byName), ClampToInt(byGroupFamily), ClampToInt(byLocalFamily)};
}

long long RosterOptionCounts::IndexOf(const CombatGroup* group) const
{
    const std::vector<CombatGroup>& groups = roster.combatGroups;
    if (group == nullptr || groups.empty()) {
        return -1;
    }
    const std::less<const CombatGroup*> before;
    if (before(group, groups.data()) || !before(group, groups.data() + groups.size())) {
        return -1;
    }
    return group - groups.data();
}

RosterOptionCounts::Query& RosterOptionCounts::QueryFor(const Option& option)
{
    for (Query& query : queries) {
        if (query.Asks(option)) {
            CatchUp(query);
            return query;
        }
    }
    Query query;
    query.asked.text = option.text;
    query.asked.scope = option.scope == "group" ? "group" : "";
    query.asked.groupLimits = option.groupLimits;
    query.asked.localLimits = option.localLimits;
    queries.push_back(std::move(query));
    CatchUp(queries.back());
    return queries.back();
}

void RosterOptionCounts::CatchUp(Query& query)
{
    const std::vector<CombatGroup>& groups = roster.combatGroups;
    if (query.perGroup.size() > groups.size()) {
        // Groups were taken away: count again from the start.
        query.perGroup.clear();
        query.total = Places();
    }
    if (query.perGroup.size() == groups.size()) {
        return;
    }
    for (std::size_t index = query.perGroup.size(); index < groups.size(); ++index) {
        query.perGroup.push_back(InGroup(query.asked, groups[index]));
        query.total = Add(query.total, query.perGroup.back());
    }
}

RosterOptionCounts::Places RosterOptionCounts::OtherGroups(const Option& option, const CombatGroup* group)
{
    const Query& query = QueryFor(option);
    const long long index = IndexOf(group);
    if (index < 0) {
        return query.total;
    }
    return Subtract(query.total, query.perGroup[static_cast<std::size_t>(index)]);
}

void RosterOptionCounts::GroupRebuilt(const CombatGroup& group)
{
    const long long index = IndexOf(&group);
    if (index < 0) {
        return;
    }
    for (Query& query : queries) {
        CatchUp(query);
        Places& places = query.perGroup[static_cast<std::size_t>(index)];
        query.total = Subtract(query.total, places);
        places = InGroup(query.asked, group);
        query.total = Add(query.total, places);
    }
}
