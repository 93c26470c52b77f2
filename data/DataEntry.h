#pragma once

#include <string>

// One faction or field guide of a rule set as the properties dialog offers it: its name, its code (a
// field guide's; factions have none) and the file name of its picture in the general picture folder.
struct DataEntry {
    std::string name;
    std::string code;
    std::string picture;

    bool operator==(const DataEntry& other) const = default;
};
