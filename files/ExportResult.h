#pragma once

#include <string>
#include <vector>

// What an export did: success or the text to show for its failure, with what it skipped on the way (the
// application shows the warnings once, after the export). The PDF export does not start the stamper
// itself: it answers the program and its arguments, and the application starts it and watches its exit.
struct ExportResult {
    bool ok = false;
    // The message for a failure ("Export failed", ...); empty on success.
    std::string error;
    // What went wrong in detail, for a failure; may be empty.
    std::string reason;
    // Statistics, pictures and copies that were skipped, in order.
    std::vector<std::string> warnings;
    // HTML: the page that was written and opened.
    std::string pagePath;
    // PDF: the stamper to start with its argument list, never through a shell, and the message to show
    // when it cannot be started.
    std::string program;
    std::vector<std::string> arguments;
    std::string startFailedMessage;

    explicit operator bool() const { return ok; }
};
