#include "data/TagXmlReader.h"

#include "data/VHXmlReading.h"

#include <cstring>

std::string TagXmlReader::ReadText(pugi::xml_node element, const std::string& file, VHLoadReport& report)
{
    std::string text;
    if (!ElementText(element, text))
        report.Add(file, element.name(), "holds elements where a text was expected");
    return text;
}

std::vector<VHTag> TagXmlReader::ReadTags(pugi::xml_node node, const std::string& file, VHLoadReport& report)
{
    std::vector<VHTag> tags;
    if (!node || std::strcmp(node.name(), "tags") != 0)
        return tags;
    for (pugi::xml_node element : ChildElements(node, "tag")) {
        VHTag tag;
        tag.name = AttributeText(element, "name");
        tag.exclusionGroup = AttributeText(element, "exclusionGroup");
        // Rosters store a tag by its name; a tag without text simply has an empty caption.
        tag.value = ReadText(element, file, report);
        tags.push_back(std::move(tag));
    }
    return tags;
}

std::vector<Restriction> TagXmlReader::ReadValidation(pugi::xml_node node, const std::string& file,
                                                      VHLoadReport& report)
{
    std::vector<Restriction> restrictions;
    if (!node || std::strcmp(node.name(), "validation") != 0)
        return restrictions;
    // Whatever a restriction lacks reads as empty: an empty attribute is stored as it is, and
    // one that carries its values as children (no "value" attribute) has an empty value text.
    for (pugi::xml_node element : ChildElements(node, "restriction")) {
        Restriction restriction;
        for (pugi::xml_attribute attribute : element.attributes())
            restriction.attributes[attribute.name()] = attribute.value();
        const auto valueAttribute = restriction.attributes.find("value");
        if (valueAttribute != restriction.attributes.end())
            restriction.value = valueAttribute->second;
        else
            ElementText(element, restriction.value);
        for (pugi::xml_node child : ChildElements(element)) {
            if (std::strcmp(child.name(), "ignore") == 0) {
                restriction.ignore.insert(AttributeText(child, "name"));
            } else if (std::strcmp(child.name(), "value") == 0) {
                restriction.values.insert(ReadText(child, file, report));
            }
        }
        restrictions.push_back(std::move(restriction));
    }
    return restrictions;
}
