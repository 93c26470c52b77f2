#pragma once

#include <string>
#include <vector>

// What opening a roster file or link gave: success or the reason of the failure, and the things the game
// data no longer holds that were skipped on the way (the application shows them once).
struct VHRosterLoadResult {
    bool ok = false;
    // Why it failed; empty on success.
    std::string error;
    std::vector<std::string> warnings;

    explicit operator bool() const { return ok; }
};
