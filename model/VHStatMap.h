#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A data card's stats: stat key to stat text, kept in the byte order of the keys like an ordered
// map, but in one array. A card holds a score of short stats and every unit copies its card, so
// one block per card instead of a node per stat is what keeps reading and copying cards cheap.
// Keys are unique; iterating visits them in order.
class VHStatMap {
public:
    using value_type = std::pair<std::string, std::string>;
    using const_iterator = std::vector<value_type>::const_iterator;

    VHStatMap() = default;
    // Of keys given twice the first one counts, as when inserting into a map.
    VHStatMap(std::initializer_list<value_type> stats);

    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    void clear() { entries.clear(); }
    void reserve(std::size_t count) { entries.reserve(count); }

    const_iterator find(std::string_view key) const;
    bool contains(std::string_view key) const { return find(key) != end(); }
    // The stat's text; throws std::out_of_range when the card has no such stat.
    const std::string& at(std::string_view key) const;
    // The stat's text, added empty when absent.
    std::string& operator[](std::string_view key);
    // Adds the stat unless the card has it already; true when added.
    bool try_emplace(std::string_view key, std::string_view value);
    // Sets the stat, adding it when absent. A key after every key present is appended without a
    // search, so stats given in order are read in one pass.
    void insert_or_assign(std::string_view key, std::string_view value)
    {
        if (entries.empty() || std::string_view(entries.back().first) < key)
            entries.emplace_back(key, value);
        else
            InsertOrAssignWithin(key, value);
    }
    // Removes the stat; true when there was one.
    bool erase(std::string_view key);

    friend bool operator==(const VHStatMap&, const VHStatMap&) = default;

private:
    std::vector<value_type>::iterator LowerBound(std::string_view key);
    void InsertOrAssignWithin(std::string_view key, std::string_view value);

    std::vector<value_type> entries;
};
