#pragma once

#include <string>

// What saving a roster file did: success, or the message to show ("Save failed") with the reason.
struct SaveResult {
    bool ok = false;
    // The message for a failure; empty on success.
    std::string error;
    // Why it failed: no folder in the file name, or what the file system said.
    std::string reason;

    explicit operator bool() const { return ok; }
};
