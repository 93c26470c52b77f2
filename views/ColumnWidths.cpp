/*
 * Computes the widths in two passes: the first totals the needs and what the fixed columns leave,
 * the second hands what is left to the shrinking columns in sorted order.
 */
#include "views/ColumnWidths.h"

#include <algorithm>

namespace ColumnWidths {

std::vector<int> fit(const std::vector<Column>& columns, int available)
{
    std::vector<int> widths;
    widths.reserve(columns.size());
    int total = 0;
    int room = available;
    std::vector<std::size_t> shrinking;
    for (std::size_t index = 0; index < columns.size(); ++index) {
        widths.push_back(columns[index].needed);
        total += columns[index].needed;
        if (columns[index].shrinks)
            shrinking.push_back(index);
        else
            room -= columns[index].needed;
    }
    if (total <= available || shrinking.empty())
        return widths;
    // Narrowest need first: each takes its need or an even share of what is left, whichever is less.
    std::sort(shrinking.begin(), shrinking.end(), [&columns](std::size_t first, std::size_t second) {
        return columns[first].needed < columns[second].needed;
    });
    for (std::size_t taken = 0; taken < shrinking.size(); ++taken) {
        const Column& column = columns[shrinking[taken]];
        // With needs of 100 fixed, and 50 and 200 shrinking (minimums 20 and 30), in 250: room is
        // 150, the 50 gets min(50, 75) = 50, and the 200 gets min(200, 100) = 100. Once minimums
        // overdraw the room, the share is 0 and each column gets its minimum.
        const int share = std::max(0, room) / static_cast<int>(shrinking.size() - taken);
        const int width = std::max(column.minimum, std::min(column.needed, share));
        widths[shrinking[taken]] = width;
        room -= width;
    }
    return widths;
}

} // namespace ColumnWidths
