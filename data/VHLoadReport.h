#pragma once

#include <string>
#include <vector>

// One thing a load skipped or could not use: the file it was in, the element (or the
// entry's name) and why.
struct VHLoadEntry {
    std::string file;
    std::string element;
    std::string reason;

    bool operator==(const VHLoadEntry& other) const = default;
};

// What a load of game data skipped, in the order it was met. The application shows it
// once after a load; an empty report means everything was read.
class VHLoadReport {
public:
    void Add(const std::string& file, const std::string& element, const std::string& reason);
    // Adds the other report's entries after these, in their order.
    void Append(VHLoadReport&& other);
    void Clear() { entries.clear(); }
    bool Empty() const { return entries.empty(); }
    const std::vector<VHLoadEntry>& Entries() const { return entries; }
    // Every entry on a line of its own: "file: element: reason".
    std::string ToText() const;

private:
    std::vector<VHLoadEntry> entries;
};
