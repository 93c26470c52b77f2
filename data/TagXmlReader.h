#pragma once

#include "data/VHLoadReport.h"
#include "model/Restriction.h"
#include "model/VHTag.h"

#include <pugixml.hpp>
#include <string>
#include <vector>

// Reads the `tags` and `validation` elements of rulesets.xml. What cannot be read is added to the
// report given, against file; the rest is read.
class TagXmlReader {
public:
    static std::vector<VHTag> ReadTags(pugi::xml_node node, const std::string& file, VHLoadReport& report);
    static std::vector<Restriction> ReadValidation(pugi::xml_node node, const std::string& file,
                                                   VHLoadReport& report);
    // The element's text; reported against file (and the empty text) when it holds elements.
    static std::string ReadText(pugi::xml_node element, const std::string& file, VHLoadReport& report);
};
