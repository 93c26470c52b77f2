#pragma once

#include "model/Option.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

// What the option-limit rules keep of a roster from one edit to the next: per question (an option's text,
// whether it is a group option, and its two families) the places that each group's chosen options take,
// with the stamps of the lists they were counted from. A count is used only while every list it was
// counted from still has the same stamp, so edits need not report to it. RosterOptionCounts reads and
// fills it; like its roster it is used by one thread at a time.
//
// The counts belong to the roster object, not to its value: a copy or an assignment starts with none and
// keeps the open passes of the object it is made into.
class OptionCountCache {
public:
    struct Places {
        long long byName = 0;
        long long byGroupFamily = 0;
        long long byLocalFamily = 0;
    };
    struct GroupCount {
        // The stamp of the group's own list, then of each unit's list, in unit order.
        std::vector<std::uint64_t> stamps;
        Places places;
    };
    struct Query {
        // Stands for every option that asks the same: its text, its scope and its two families.
        Option asked;
        // By the groups' positions in the roster.
        std::vector<GroupCount> perGroup;
        Places total;
        // The pass in which every group was last compared with its count; 0 for none.
        std::uint64_t checkedInPass = 0;
    };

    OptionCountCache() = default;
    OptionCountCache(const OptionCountCache&) {}
    OptionCountCache(OptionCountCache&&) noexcept {}
    OptionCountCache& operator=(const OptionCountCache&)
    {
        queries.clear();
        return *this;
    }
    OptionCountCache& operator=(OptionCountCache&&) noexcept
    {
        queries.clear();
        return *this;
    }
    ~OptionCountCache() = default;

    // By the option's text.
    std::unordered_map<std::string, std::vector<Query>> queries;
    // While passes are open, the roster's groups change only by rebuilds that report themselves, and by
    // groups added at the end. The pass number changes whenever the first one opens.
    int openPasses = 0;
    std::uint64_t pass = 0;
};
