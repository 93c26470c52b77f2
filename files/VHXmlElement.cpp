#include "files/VHXmlElement.h"

#include "files/XmlText.h"

namespace {

// A reader folds a literal CR LF into LF (and, in attributes, any line break or tab into a blank);
// character references survive both. The other control characters have no form at all in XML 1.0, not
// even a character reference, so XmlText::Safe has dropped them.
void AppendEscaped(std::string& out, const std::string& value, bool attribute)
{
    for (const char character : XmlText::Safe(value)) {
        const auto code = static_cast<unsigned char>(character);
        switch (character) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += attribute ? "&quot;" : "\"";
            break;
        default:
            if (code < 0x20 && !(code == '\n' && !attribute) && !(code == '\t' && !attribute)) {
                out += "&#" + std::to_string(code) + ";";
            } else {
                out += character;
            }
        }
    }
}

} // namespace

void VHXmlElement::SetAttribute(const std::string& attributeName, const std::string& value)
{
    attributes.emplace_back(attributeName, value);
}

VHXmlElement& VHXmlElement::AddChild(const std::string& childName)
{
    children.emplace_back(childName);
    return children.back();
}

std::string VHXmlElement::ToDocument() const
{
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";
    Write(out, 0);
    return out;
}

void VHXmlElement::Write(std::string& out, int depth) const
{
    const std::string indent(static_cast<std::size_t>(depth) * 2, ' ');
    out += indent;
    out += '<';
    out += name;
    for (const auto& [attributeName, value] : attributes) {
        out += ' ';
        out += attributeName;
        out += "=\"";
        AppendEscaped(out, value, true);
        out += '"';
    }
    if (children.empty() && text.empty()) {
        out += "/>\r\n";
        return;
    }
    out += '>';
    AppendEscaped(out, text, false);
    if (!children.empty()) {
        out += "\r\n";
        for (const VHXmlElement& child : children) {
            child.Write(out, depth + 1);
        }
        out += indent;
    }
    out += "</";
    out += name;
    out += ">\r\n";
}
