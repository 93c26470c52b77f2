#pragma once

#include <vector>

// Widths for the columns of a table of a given width, from what each column's caption and texts need.
namespace ColumnWidths {

struct Column {
    // What the caption and the widest text need.
    int needed = 0;
    // A column of free texts gives up room when the table is too narrow, down to its minimum (its
    // caption); the others always get what they need.
    bool shrinks = false;
    int minimum = 0;
};

// Every column as wide as it needs when they all fit in the available width. Otherwise the columns that
// do not shrink keep what they need and the shrinking ones share the rest: none gets more than it needs,
// and the narrower needs are met first, so that the widest text gives up what is missing. None goes
// below its minimum (the table then scrolls).
std::vector<int> fit(const std::vector<Column>& columns, int available);

} // namespace ColumnWidths
