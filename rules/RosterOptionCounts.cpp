/*
 * Keeps cached counts, per roster, of the places taken by chosen options of one name and of one
 * option family, so option limits can ask what the other groups hold. Each question is keyed by
 * option text, scope and families; it holds one count per group, with the stamps of that group's
 * chosen-option lists, and a running total. A group is counted again only when a stamp differs,
 * and the total is adjusted by the difference. Within an open pass a query compares stamps once,
 * and GroupRebuilt refreshes the groups that change.
 */
#include "rules/RosterOptionCounts.h"

#include "model/CombatGroup.h"
#include "model/Option.h"
#include "model/Roster.h"
#include "model/VHNumbers.h"

#include <functional>

namespace {

using Places = RosterOptionCounts::Places;
using Query = OptionCountCache::Query;
using GroupCount = OptionCountCache::GroupCount;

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

Places Add(Places sum, const Places& places)
{
    sum.byName += places.byName;
    sum.byGroupFamily += places.byGroupFamily;
    sum.byLocalFamily += places.byLocalFamily;
    return sum;
}

Places Subtract(Places sum, const Places& places)
{
    sum.byName -= places.byName;
    sum.byGroupFamily -= places.byGroupFamily;
    sum.byLocalFamily -= places.byLocalFamily;
    return sum;
}

bool Asks(const Query& query, const Option& option)
{
    const auto sameFamily = [](const OptionGroup* asked, const OptionGroup* family) {
        // An asked family without an id matches only options that also lack one; with an id, it
        // matches any family of the same id, whichever object holds it.
        return HasFamily(asked) ? HasFamily(family) && SameText(asked->id, family->id) : !HasFamily(family);
    };
    const Option& asked = query.asked;
    // Two options share a query when both or neither are group-scoped and their families match;
    // the text is already matched by the map key.
    return (option.scope == "group") == (asked.scope == "group") &&
           sameFamily(asked.groupLimits.get(), option.groupLimits.get()) &&
           sameFamily(asked.localLimits.get(), option.localLimits.get());
}

// The stamps of the group's lists, as GroupCount keeps them.
bool HasStamps(const GroupCount& count, const CombatGroup& group)
{
    const std::vector<std::uint64_t>& stamps = count.stamps;
    // There is one stamp for the group's options and one per unit, so a changed unit count also
    // forces a recount.
    if (stamps.size() != group.units.size() + 1 || stamps[0] != group.groupOptions.Stamp()) {
        return false;
    }
    for (std::size_t position = 0; position < group.units.size(); ++position) {
        if (stamps[position + 1] != group.units[position].options.Stamp()) {
            return false;
        }
    }
    return true;
}

void TakeStamps(GroupCount& count, const CombatGroup& group)
{
    count.stamps.clear();
    count.stamps.push_back(group.groupOptions.Stamp());
    for (const Unit& unit : group.units) {
        count.stamps.push_back(unit.options.Stamp());
    }
}

// Counts the group again unless its lists are the ones its count was taken from; adjusts the total.
void BringUpToDate(Query& query, GroupCount& count, const CombatGroup& group)
{
    if (HasStamps(count, group)) {
        return;
    }
    // The old count leaves the total before the new one enters, so the total stays the sum over
    // perGroup.
    query.total = Subtract(query.total, count.places);
    count.places = RosterOptionCounts::InGroup(query.asked, group);
    TakeStamps(count, group);
    query.total = Add(query.total, count.places);
}

// Compares every group with its count and counts those that changed.
void BringUpToDate(Query& query, const std::vector<CombatGroup>& groups)
{
    // Counts of groups dropped from the end leave the total before they are discarded. Groups
    // added at the end get counts with no stamps, which HasStamps rejects, so they are counted.
    if (query.perGroup.size() > groups.size()) {
        for (std::size_t index = groups.size(); index < query.perGroup.size(); ++index) {
            query.total = Subtract(query.total, query.perGroup[index].places);
        }
    }
    query.perGroup.resize(groups.size());
    for (std::size_t index = 0; index < groups.size(); ++index) {
        BringUpToDate(query, query.perGroup[index], groups[index]);
    }
}

Query& QueryFor(OptionCountCache& cache, const Option& option)
{
    // operator[] creates the list for a new text. A new query keeps only the fields that Asks and
    // InGroup read, and stores any non-group scope as empty.
    std::vector<Query>& asking = cache.queries[option.text];
    for (Query& query : asking) {
        if (Asks(query, option)) {
            return query;
        }
    }
    Query& query = asking.emplace_back();
    query.asked.text = option.text;
    query.asked.scope = option.scope == "group" ? "group" : "";
    query.asked.groupLimits = option.groupLimits;
    query.asked.localLimits = option.localLimits;
    return query;
}

// The position of the group among the roster's groups, or -1 when it is none of them.
long long IndexOf(const Roster& roster, const CombatGroup* group)
{
    const std::vector<CombatGroup>& groups = roster.combatGroups;
    if (group == nullptr || groups.empty()) {
        return -1;
    }
    // std::less gives a total order even for pointers outside the vector, so a copy of a group is
    // found to be no member.
    const std::less<const CombatGroup*> before;
    if (before(group, groups.data()) || !before(group, groups.data() + groups.size())) {
        return -1;
    }
    return group - groups.data();
}

} // namespace

RosterOptionCounts::RosterOptionCounts(const Roster& roster) : roster(roster)
{
    OptionCountCache& cache = roster.optionCounts;
    // Only the outermost pass advances the pass number, so queries checked in an outer pass stay
    // checked in nested ones.
    if (cache.openPasses++ == 0) {
        ++cache.pass;
    }
}

RosterOptionCounts::~RosterOptionCounts()
{
    --roster.optionCounts.openPasses;
}

Places RosterOptionCounts::InGroup(const Option& option, const CombatGroup& group)
{
    const OptionGroup* groupFamily = option.groupLimits.get();
    const OptionGroup* localFamily = option.localLimits.get();
    const bool countGroupFamily = HasFamily(groupFamily);
    const bool countLocalFamily = HasFamily(localFamily);
    const bool groupScope = option.scope == "group";
    long long byName = 0;
    long long byGroupFamily = 0;
    long long byLocalFamily = 0;
    // Each chosen option adds its takesUp rather than one. A family matches by the same object or
    // by the same id.
    const auto count = [&](const ChosenOptionList& chosen, bool familiesCount) {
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

bool RosterOptionCounts::IsMember(const Roster& roster, const CombatGroup* group)
{
    return IndexOf(roster, group) >= 0;
}

Places RosterOptionCounts::OtherGroups(const Roster& roster, const Option& option, const CombatGroup* group)
{
    OptionCountCache& cache = roster.optionCounts;
    Query& query = QueryFor(cache, option);
    const std::vector<CombatGroup>& groups = roster.combatGroups;
    const bool inPass = cache.openPasses > 0;
    // Outside a pass every call compares stamps; inside one, a query compares them once, or again
    // when the number of groups changed.
    if (!inPass || query.checkedInPass != cache.pass || query.perGroup.size() != groups.size()) {
        BringUpToDate(query, groups);
        query.checkedInPass = inPass ? cache.pass : 0;
    }
    const long long index = IndexOf(roster, group);
    // A group outside the roster's vector gets the whole total; a member has its own counted
    // places taken out.
    if (index < 0) {
        return query.total;
    }
    return Subtract(query.total, query.perGroup[static_cast<std::size_t>(index)].places);
}

void RosterOptionCounts::GroupRebuilt(const Roster& roster, const CombatGroup& group)
{
    OptionCountCache& cache = roster.optionCounts;
    const long long index = IndexOf(roster, &group);
    if (cache.openPasses == 0 || index < 0) {
        // Outside a pass every question compares the stamps anyway.
        return;
    }
    const auto position = static_cast<std::size_t>(index);
    for (auto& [text, asking] : cache.queries) {
        for (Query& query : asking) {
            // Only queries already checked in this pass are refreshed; the others compare stamps
            // at their next question anyway.
            if (query.checkedInPass == cache.pass && position < query.perGroup.size()) {
                BringUpToDate(query, query.perGroup[position], group);
            }
        }
    }
}
