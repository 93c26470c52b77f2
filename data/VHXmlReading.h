#pragma once

#include <cstddef>
#include <cstring>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

// The reading conventions of the game data files. Names of elements and attributes are
// exact and case-sensitive; comments and processing instructions are never data.

// The attribute's value; the empty text when the attribute is absent.
std::string AttributeText(pugi::xml_node element, const char* name);

// The element's own text, its text and CDATA pieces joined. False (and the empty text)
// when the element holds a child element, so a misplaced structure is never taken for
// a value; an empty or missing element gives true and the empty text.
bool ElementText(pugi::xml_node element, std::string& text);

// ElementText without a copy where it can: a view into the document when the element holds
// one text piece or none, else the pieces joined in buffer. The empty text when the element
// holds a child element.
std::string_view ElementTextView(pugi::xml_node element, std::string& buffer);

// The first child element of that name; an empty node when there is none.
pugi::xml_node FirstChildElement(pugi::xml_node parent, const char* name);

// Whether two names are equal; compared in place, as names are short and mostly differ at once.
inline bool SameName(const char* left, const char* right)
{
    for (; *left == *right; ++left, ++right)
        if (*left == '\0')
            return true;
    return false;
}

// FirstChildElement for each of the names, in one pass over the children: found[index] is the
// first child element named names[index], an empty node when there is none.
template <std::size_t Count>
void FirstChildElements(pugi::xml_node parent, const char* const (&names)[Count],
                        pugi::xml_node (&found)[Count])
{
    bool taken[Count] = {};
    std::size_t missing = Count;
    for (pugi::xml_node child = parent.first_child(); child && missing > 0; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        const char* name = child.name();
        for (std::size_t index = 0; index < Count; ++index) {
            if (!taken[index] && SameName(name, names[index])) {
                found[index] = child;
                taken[index] = true;
                --missing;
                break;
            }
        }
    }
}

// The values of the named attributes, in one pass over the attributes: values[index] is what
// AttributeText(element, names[index]) holds (the first attribute of that name), as a pointer
// into the document; the empty text for an absent one.
template <std::size_t Count>
void AttributeValues(pugi::xml_node element, const char* const (&names)[Count], const char* (&values)[Count])
{
    for (const char*& value : values)
        value = nullptr;
    for (pugi::xml_attribute attribute = element.first_attribute(); attribute;
         attribute = attribute.next_attribute()) {
        const char* name = attribute.name();
        for (std::size_t index = 0; index < Count; ++index) {
            if (values[index] == nullptr && SameName(name, names[index])) {
                values[index] = attribute.value();
                break;
            }
        }
    }
    for (const char*& value : values)
        if (value == nullptr)
            value = "";
}

// The child elements in document order; with a name, only those of that name.
std::vector<pugi::xml_node> ChildElements(pugi::xml_node parent);
// ChildElements into a list kept by the caller, whose memory serves again.
void ChildElements(pugi::xml_node parent, std::vector<pugi::xml_node>& children);
std::vector<pugi::xml_node> ChildElements(pugi::xml_node parent, const char* name);
