#pragma once

#include "model/AllyArmy.h"

#include <string>
#include <vector>

// One allowed-allies entry of a field guide (an `allySpec` element): which armies may join as allies.
class AllySpec {
public:
    std::string parentCode;
    std::string parentTag;
    // Kept as the data writes it.
    std::string allyMaxRatio;
    std::vector<AllyArmy> allyArmies;
};
