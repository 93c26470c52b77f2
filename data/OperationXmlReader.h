#pragma once

#include "model/Operation.h"
#include "model/Target.h"

#include <pugixml.hpp>

// Reads the operation elements of data-card variants, unit definitions and options. An operation
// holds no fault of its own: whatever it lacks reads as empty.
class OperationXmlReader {
public:
    // The element's name as verb, its attributes and one target per child element.
    static Operation ReadOperation(pugi::xml_node node);
    // The element's name as kind, its attributes and its text.
    static Target ReadTarget(pugi::xml_node node);
};
