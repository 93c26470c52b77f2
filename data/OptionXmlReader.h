#pragma once

#include "model/Option.h"
#include "model/OptionGroup.h"

#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

// Reads the `option` and `optiongroup` elements of an option file's `combatgroup`.
class OptionXmlReader {
public:
    // How deep `optiongroup` elements may nest, so that a malformed file cannot exhaust the stack.
    static constexpr int kMaxOptionGroupDepth = 64;

    // The options of the element's `option` children and of its `optiongroup` children, nested up
    // to kMaxOptionGroupDepth levels; an option takes the limits of the innermost enclosing group
    // that has limits. A group nested deeper is left out with its options, and tooDeep is set.
    static std::vector<Option> ReadOptionList(pugi::xml_node element, const std::string& army, bool& tooDeep);
    static std::vector<Option> ReadOptionList(pugi::xml_node element, const std::string& army);
    static Option ReadOption(pugi::xml_node element);
    static std::shared_ptr<OptionGroup> ReadOptionGroup(pugi::xml_node element);

private:
    static std::vector<Option> ReadOptionList(pugi::xml_node element, const std::string& army, int depth,
                                              bool& tooDeep);
};
