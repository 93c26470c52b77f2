/*
 * Reads a tags element into VHTag values and a validation element into Restriction values. Both
 * return an empty list when the node is null or has another name. Both read only children of the
 * expected name and report a faulty entry against the file before skipping it.
 */
#include "data/VHXMLTranslator.h"
#include "data/VHXmlReading.h"

#include <cstring>

std::vector<VHTag> VHXMLTranslator::ReadTags(pugi::xml_node node, const std::string& file)
{
    std::vector<VHTag> tags;
    if (!node || std::strcmp(node.name(), "tags") != 0)
        return tags;
    for (pugi::xml_node element : ChildElements(node, "tag")) {
        VHTag tag;
        // A tag without a name or exclusionGroup attribute keeps that field empty.
        tag.name = AttributeText(element, "name");
        tag.exclusionGroup = AttributeText(element, "exclusionGroup");
        // A tag is offered by its text; one without text could never be chosen.
        if (!ElementText(element, tag.value) || tag.value.empty()) {
            report.Add(file, "tag " + tag.name, "a tag needs a text; skipped");
            continue;
        }
        tags.push_back(std::move(tag));
    }
    return tags;
}

std::vector<Restriction> VHXMLTranslator::ReadValidation(pugi::xml_node node, const std::string& file)
{
    std::vector<Restriction> restrictions;
    if (!node || std::strcmp(node.name(), "validation") != 0)
        return restrictions;
    for (pugi::xml_node element : ChildElements(node, "restriction")) {
        Restriction restriction;
        std::string fault;
        // Every attribute is kept, empty ones too, but an empty one marks the restriction faulty.
        for (pugi::xml_attribute attribute : element.attributes()) {
            if (*attribute.value() == '\0')
                fault = std::string("attribute ") + attribute.name() + " is empty";
            restriction.attributes[attribute.name()] = attribute.value();
        }
        // A value attribute takes precedence over the element's own text.
        const auto valueAttribute = restriction.attributes.find("value");
        if (valueAttribute != restriction.attributes.end()) {
            restriction.value = valueAttribute->second;
        } else if (!ElementText(element, restriction.value)) {
            fault = "has no value attribute and holds elements where its value was expected";
        } else if (restriction.value.empty()) {
            fault = "has no value";
        }
        // ignore children collect names, value children collect values, and other children are
        // passed over.
        for (pugi::xml_node child : ChildElements(element)) {
            if (std::strcmp(child.name(), "ignore") == 0) {
                restriction.ignore.insert(AttributeText(child, "name"));
            } else if (std::strcmp(child.name(), "value") == 0) {
                std::string value;
                // An empty value element marks the restriction faulty.
                if (!ElementText(child, value) || value.empty())
                    fault = "a value element holds no text";
                restriction.values.insert(value);
            }
        }
        // Each fault found overwrites the one before, so only the last is reported. The message
        // names the restriction by its text attribute when it has one.
        if (!fault.empty()) {
            const std::string text = AttributeText(element, "text");
            report.Add(file, "restriction" + (text.empty() ? std::string() : " \"" + text + "\""),
                       fault + "; skipped");
            continue;
        }
        restrictions.push_back(std::move(restriction));
    }
    return restrictions;
}
