/*
 * Reads an option file's `combatgroup` content into Option values. ReadOptionList walks the
 * children in order. It keeps `option` elements whose army fits and reads each through ReadOption.
 * For an `optiongroup`, it reads a shared OptionGroup and recurses one level deeper, stopping at
 * kMaxOptionGroupDepth and setting tooDeep instead. ReadOption keeps the element's raw XML, its
 * scalar attributes and every child operation. ReadOptionGroup builds the limit record that serves
 * both as an option's own limits and as the limits of its enclosing groups.
 */
#include "data/OptionXmlReader.h"

#include "data/OperationXmlReader.h"
#include "data/VHXmlReading.h"
#include "model/VHText.h"

#include <cstring>
#include <sstream>

namespace {

// The attributes of an `optiongroup` (or `option`) element that make it a limited family.
constexpr const char* kLimitAttributes[] = {"maxPerUnit",   "maxCount", "maxVeteranCount", "maxPerTV",
                                            "maxPerFullTV", "maxPerPL", "minCount",        "veteran"};

} // namespace

std::vector<Option> OptionXmlReader::ReadOptionList(pugi::xml_node element, const std::string& army)
{
    // This overload discards the flag, so groups past the depth cap are dropped without notice.
    bool tooDeep = false;
    return ReadOptionList(element, army, 0, tooDeep);
}

std::vector<Option> OptionXmlReader::ReadOptionList(pugi::xml_node element, const std::string& army,
                                                    bool& tooDeep)
{
    return ReadOptionList(element, army, 0, tooDeep);
}

std::vector<Option> OptionXmlReader::ReadOptionList(pugi::xml_node element, const std::string& army,
                                                    int depth, bool& tooDeep)
{
    std::vector<Option> options;
    for (pugi::xml_node child : ChildElements(element)) {
        if (std::strcmp(child.name(), "optiongroup") == 0) {
            // Top-level groups are checked at depth 0, so a group nested n levels deep is read
            // only when n is at most 64; the 65th level and everything inside it are skipped.
            if (depth >= kMaxOptionGroupDepth) {
                tooDeep = true;
                continue;
            }
            // An option takes the limits of the innermost enclosing group that has any; a group
            // without limits hands its options on to the one around it.
            const std::shared_ptr<OptionGroup> group = ReadOptionGroup(child);
            for (Option& option : ReadOptionList(child, army, depth + 1, tooDeep)) {
                // For example, an outer group with maxCount="2" around an inner group with only a
                // name: the inner one has no limits, so its options end up with the outer group's
                // limits; had the inner group set maxPerUnit, they would keep the inner one.
                if (!option.groupLimits->hasLimits)
                    option.groupLimits = group;
                options.push_back(std::move(option));
            }
        } else if (std::strcmp(child.name(), "option") == 0) {
            const std::string optionArmy = AttributeText(child, "army");
            // An option without an army attribute is read for every army.
            if (optionArmy.empty() || optionArmy == army)
                options.push_back(ReadOption(child));
        }
    }
    return options;
}

Option OptionXmlReader::ReadOption(pugi::xml_node element)
{
    Option option;
    std::ostringstream source;
    // format_raw prints the element on one line with no indentation; the text is kept as the
    // option's source.
    element.print(source, "", pugi::format_raw);
    option.source = source.str();
    option.text = AttributeText(element, "text");
    option.scope = AttributeText(element, "scope");
    // The fallbacks given to StrToIntDef are 0 for tv, -99 for fmtv and 1 for takesUp.
    option.tv = StrToIntDef(AttributeText(element, "tv"), 0);
    option.fmtv = StrToIntDef(AttributeText(element, "fmtv"), -99);
    option.takesUp = StrToIntDef(AttributeText(element, "takesUp"), 1);
    // Only the exact text "true" counts; "True" or "1" read as false.
    option.veteran = AttributeText(element, "veteran") == "true";
    option.applyLast = AttributeText(element, "applyLast") == "true";
    option.mandatory = AttributeText(element, "mandatory") == "true";
    option.localLimits = ReadOptionGroup(element);
    for (pugi::xml_node child : ChildElements(element)) {
        Operation operation = OperationXmlReader::ReadOperation(child);
        // A condition goes into both lists, and operations keeps every child in document order.
        if (operation.IsCondition())
            option.conditions.push_back(operation);
        option.operations.push_back(std::move(operation));
    }
    return option;
}

std::shared_ptr<OptionGroup> OptionXmlReader::ReadOptionGroup(pugi::xml_node element)
{
    auto group = std::make_shared<OptionGroup>();
    std::string key;
    // The key lists every attribute in document order: name="A" maxCount="2" gives "{name=A,
    // maxCount=2}", and values maps each name to its integer, with -1 as the fallback.
    for (pugi::xml_attribute attribute : element.attributes()) {
        if (!key.empty())
            key += ", ";
        key += std::string(attribute.name()) + "=" + attribute.value();
        group->values[attribute.name()] = StrToIntDef(attribute.value(), -1);
    }
    group->key = "{" + key + "}";
    group->name = AttributeText(element, "name");
    // Any non-empty limit attribute sets hasLimits, minCount included, and so does
    // veteran="false".
    for (const char* limit : kLimitAttributes)
        if (!AttributeText(element, limit).empty())
            group->hasLimits = true;
    // A group without limits keeps the default limit fields.
    if (group->hasLimits) {
        group->maxPerUnit = StrToIntDef(AttributeText(element, "maxPerUnit"), -1);
        group->maxCount = StrToIntDef(AttributeText(element, "maxCount"), -1);
        group->maxVeteranCount = StrToIntDef(AttributeText(element, "maxVeteranCount"), -1);
        group->maxPerTV = StrToIntDef(AttributeText(element, "maxPerTV"), -1);
        group->maxPerFullTV = StrToIntDef(AttributeText(element, "maxPerFullTV"), -1);
        group->maxPerPL = StrToIntDef(AttributeText(element, "maxPerPL"), -1);
        group->veteran = AttributeText(element, "veteran") == "true";
    }
    return group;
}
