#pragma once

#include <cstddef>

// How much a roster file or link may ask the program to build. Files and links come from other players:
// every combat group costs memory, and every chosen option a rebuild of its group whose work grows with
// the options the group already holds, so a small hostile text could keep the program busy for minutes.
// The bounds stand far above real rosters (the groups of the bundled data take fewer than 30 options
// even with every option chosen once) and are checked before anything is built.
struct VHRosterBounds {
    static constexpr std::size_t kMaxCombatGroups = 250;
    // Group options and unit options of one combat group together.
    static constexpr std::size_t kMaxOptionsPerGroup = 256;
    // Of the whole roster; a link's item count bounds it already.
    static constexpr std::size_t kMaxOptions = 4000;
    static constexpr std::size_t kMaxFileBytes = 16 * 1024 * 1024;
};
