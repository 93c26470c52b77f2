#pragma once

#include <string>
#include <utility>
#include <vector>

// An XML element built in memory and written out the way Vornhald's own files look: the XML declaration
// with UTF-8, two blanks of indentation per level, CR LF line ends, attributes in the order they were set.
// Texts are UTF-8 and are escaped so that a reader gets back exactly what was set, carriage returns, tabs
// and line feeds included; what XML does not allow at all (other control characters, bytes that are not
// UTF-8) is dropped or replaced as XmlText::Safe does, so that every XML reader opens the document.
class VHXmlElement {
public:
    explicit VHXmlElement(std::string elementName) : name(std::move(elementName)) {}

    const std::string& GetName() const { return name; }
    // Appends the attribute; attributes keep the order they were set in.
    void SetAttribute(const std::string& attributeName, const std::string& value);
    void SetText(const std::string& value) { text = value; }
    // Appends a child element and returns it; valid until the next child is added to this element.
    VHXmlElement& AddChild(const std::string& childName);

    // The whole document: declaration, then this element as the document element, ending with CR LF.
    std::string ToDocument() const;

private:
    void Write(std::string& out, int depth) const;

    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::string text;
    std::vector<VHXmlElement> children;
};
