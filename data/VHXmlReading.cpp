/*
 * Helpers that read names, texts and child elements from pugixml nodes in the data files'
 * conventions. They depend on documents being parsed with an element's first text piece stored in
 * the element itself, which ElementText and ElementTextView read before any children.
 */
#include "data/VHXmlReading.h"

#include <cstring>

std::string AttributeText(pugi::xml_node element, const char* name)
{
    return element.attribute(name).value();
}

bool ElementText(pugi::xml_node element, std::string& text)
{
    // Documents are parsed with the first text piece of an element kept in the element
    // itself; any further pieces are children.
    text.assign(element.value());
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        switch (child.type()) {
        case pugi::node_pcdata:
        case pugi::node_cdata:
            text += child.value();
            break;
        // A child element anywhere, even after some text, discards the gathered text and marks the
        // element as structure, not a value.
        case pugi::node_element:
            text.clear();
            return false;
        // Other node kinds add nothing.
        default:
            break;
        }
    }
    return true;
}

std::string_view ElementTextView(pugi::xml_node element, std::string& buffer)
{
    // Most elements hold one text or nothing.
    if (!element.first_child())
        return element.value();
    // With children present, the joined text goes into buffer; a child element leaves buffer
    // empty, so the view is empty. The view is valid only while buffer stays unchanged.
    ElementText(element, buffer);
    return buffer;
}

pugi::xml_node FirstChildElement(pugi::xml_node parent, const char* name)
{
    // Stops at the first match; an empty parent gives an empty node.
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element && std::strcmp(child.name(), name) == 0)
            return child;
    return {};
}

std::vector<pugi::xml_node> ChildElements(pugi::xml_node parent)
{
    std::vector<pugi::xml_node> children;
    ChildElements(parent, children);
    return children;
}

void ChildElements(pugi::xml_node parent, std::vector<pugi::xml_node>& children)
{
    // Clearing first means the caller's earlier contents are replaced while its capacity is
    // reused.
    children.clear();
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element)
            children.push_back(child);
}

std::vector<pugi::xml_node> ChildElements(pugi::xml_node parent, const char* name)
{
    std::vector<pugi::xml_node> children;
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element && std::strcmp(child.name(), name) == 0)
            children.push_back(child);
    return children;
}
