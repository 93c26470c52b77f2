#pragma once

#include <string>
#include <vector>

// What opening a roster file or link gave: success or the reason of the failure, and the things the game
// data no longer holds that were skipped on the way (the application shows them once).
struct VHRosterLoadResult {
    bool ok = false;
    // Why it failed; empty on success.
    std::string error;
    // At most kMaxWarnings, the last of them saying how many more there were.
    std::vector<std::string> warnings;

    explicit operator bool() const { return ok; }

    // A hostile file can ask for a warning per byte; a few hundred say all there is to say.
    static constexpr std::size_t kMaxWarnings = 200;
    // Keeps the warning while there are fewer than kMaxWarnings, else only counts it.
    void AddWarning(std::string warning);
    // Adds the line "... and 1,234 more like this" for the warnings only counted.
    void CloseWarnings();

private:
    std::size_t moreWarnings = 0;
};
