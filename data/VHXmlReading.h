#pragma once

#include <pugixml.hpp>
#include <string>
#include <vector>

// The reading conventions of the game data files. Names of elements and attributes are
// exact and case-sensitive; comments and processing instructions are never data.

// The attribute's value; the empty text when the attribute is absent.
std::string AttributeText(pugi::xml_node element, const char* name);

// The element's own text, its text and CDATA pieces joined. False (and the empty text)
// when the element holds a child element, so a misplaced structure is never taken for
// a value; an empty or missing element gives true and the empty text.
bool ElementText(pugi::xml_node element, std::string& text);

// The first child element of that name; an empty node when there is none.
pugi::xml_node FirstChildElement(pugi::xml_node parent, const char* name);

// The child elements in document order; with a name, only those of that name.
std::vector<pugi::xml_node> ChildElements(pugi::xml_node parent);
std::vector<pugi::xml_node> ChildElements(pugi::xml_node parent, const char* name);

// The text without its leading and trailing characters of code 32 and below.
std::string TrimControls(const std::string& text);
