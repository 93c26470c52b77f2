#pragma once

#include "model/ExtensionFile.h"

#include <set>
#include <string>
#include <vector>

// An optional data extension of a rule set, which a roster may select by its name.
class Extension {
public:
    // The key under which a roster selects the extension.
    std::string name;
    // Selected by default.
    bool selected = false;
    // Kept and copied; the data reader does not fill it.
    std::string extraText;
    std::string id;
    // The ids of the extensions that may not be selected together with this one, as the data writes them.
    std::string exclude_ids;
    std::vector<ExtensionFile> files;

    // The ids of exclude_ids: split at commas, trimmed, empty ones left out, and never the extension's own
    // id (an extension does not exclude itself).
    std::set<std::string> GetExcludedIds() const;
};
