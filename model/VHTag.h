#pragma once

#include <string>

// One tag that a roster of a field guide may set; tags of one exclusion group rule each other out.
class VHTag {
public:
    std::string exclusionGroup;
    std::string name;
    // The text of the `tag` element.
    std::string value;
};
