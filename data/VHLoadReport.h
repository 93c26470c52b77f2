#pragma once

#include <string>
#include <vector>

// One thing a load skipped or could not use: the file it was in, the element (or the
// entry's name) and why.
struct VHLoadEntry {
    std::string file;
    std::string element;
    std::string reason;
    // For a fault the user is told of at once (a base, faction or option file that cannot be read),
    // the message box text; empty for the others, which are shown together after a load.
    std::string message;

    bool operator==(const VHLoadEntry& other) const = default;
};

// What a load of game data skipped, in the order it was met. The application shows it
// once after a load; an empty report means everything was read.
class VHLoadReport {
public:
    void Add(const std::string& file, const std::string& element, const std::string& reason,
             const std::string& message = std::string());
    // Adds the other report's entries after these, in their order.
    void Append(VHLoadReport&& other);
    void Clear() { entries.clear(); }
    bool Empty() const { return entries.empty(); }
    const std::vector<VHLoadEntry>& Entries() const { return entries; }
    // The message box texts of the entries that have one, in order.
    std::vector<std::string> Messages() const;
    // How many entries there are; the messages of a call are those of the entries it added.
    std::size_t Size() const { return entries.size(); }
    std::vector<std::string> MessagesSince(std::size_t entryCount) const;
    // Every entry on a line of its own: "file: element: reason".
    std::string ToText() const;

private:
    std::vector<VHLoadEntry> entries;
};
