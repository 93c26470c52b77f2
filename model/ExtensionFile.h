#pragma once

#include <string>

// One data file that an extension brings in.
class ExtensionFile {
public:
    // Relative to the data folder.
    std::string path;
    std::string type;
};
