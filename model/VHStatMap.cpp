/*
 * Implements a sorted-vector map for card stats. Every lookup and change finds its slot by binary
 * search through KeyBefore, which compares against a string_view without building a string. Every
 * insertion goes at the lower bound, so the entries stay sorted and their keys unique. LowerBound
 * returns the end at once for a key past the last one.
 */
#include "model/VHStatMap.h"

#include <algorithm>
#include <stdexcept>

namespace {

bool KeyBefore(const VHStatMap::value_type& entry, std::string_view key)
{
    return std::string_view(entry.first) < key;
}

} // namespace

VHStatMap::VHStatMap(std::initializer_list<value_type> stats)
{
    // One allocation for all entries; try_emplace lets the first of duplicate keys win.
    entries.reserve(stats.size());
    for (const value_type& stat : stats)
        try_emplace(stat.first, stat.second);
}

VHStatMap::const_iterator VHStatMap::find(std::string_view key) const
{
    const auto found = std::lower_bound(entries.begin(), entries.end(), key, KeyBefore);
    // lower_bound gives the first entry not before the key, which is the match only when its key
    // is equal.
    return found != entries.end() && found->first == key ? found : entries.end();
}

const std::string& VHStatMap::at(std::string_view key) const
{
    const auto found = find(key);
    if (found == end())
        throw std::out_of_range("no stat " + std::string(key));
    return found->second;
}

std::vector<VHStatMap::value_type>::iterator VHStatMap::LowerBound(std::string_view key)
{
    // An empty map or a key after the last one needs no search: the place is the end.
    if (entries.empty() || std::string_view(entries.back().first) < key)
        return entries.end();
    return std::lower_bound(entries.begin(), entries.end(), key, KeyBefore);
}

std::string& VHStatMap::operator[](std::string_view key)
{
    auto place = LowerBound(key);
    // The reference returned points into the vector and lasts only until the next insertion or
    // erase.
    if (place == entries.end() || place->first != key)
        place = entries.emplace(place, std::string(key), std::string());
    return place->second;
}

bool VHStatMap::try_emplace(std::string_view key, std::string_view value)
{
    const auto place = LowerBound(key);
    if (place != entries.end() && place->first == key)
        return false;
    entries.emplace(place, std::string(key), std::string(value));
    return true;
}

void VHStatMap::InsertOrAssignWithin(std::string_view key, std::string_view value)
{
    const auto place = LowerBound(key);
    if (place != entries.end() && place->first == key)
        place->second.assign(value);
    else
        entries.emplace(place, std::string(key), std::string(value));
}

bool VHStatMap::erase(std::string_view key)
{
    const auto place = LowerBound(key);
    if (place == entries.end() || place->first != key)
        return false;
    entries.erase(place);
    return true;
}
