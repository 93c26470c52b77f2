#pragma once

#include <string>

// One army that an allowed-allies entry names (an `army` child of an `allySpec` element).
class AllyArmy {
public:
    std::string code;
    std::string tag;
    // The attribute "plMaxEqual" was exactly "true".
    bool plMaxEqual = false;
};
