#include "files/VHXmlElement.h"

#include "files/XmlText.h"

namespace {

// The escaped form of a character, or null when it stands for itself. A reader folds a literal CR LF into
// LF (and, in attributes, any line break or tab into a blank); character references survive both.
const char* Escape(unsigned char code, bool attribute)
{
    switch (code) {
    case '&':
        return "&amp;";
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    case '"':
        return attribute ? "&quot;" : nullptr;
    case '\r':
        return "&#13;";
    case '\n':
        return attribute ? "&#10;" : nullptr;
    case '\t':
        return attribute ? "&#9;" : nullptr;
    default:
        return nullptr;
    }
}

// Appends the text escaped, runs of plain characters at once. False, leaving out unfinished, at the first
// byte that XmlText::Safe would have to look at.
bool AppendEscapedPlain(std::string& out, const std::string& text, bool attribute)
{
    std::size_t runStart = 0;
    for (std::size_t position = 0; position < text.size(); ++position) {
        const auto code = static_cast<unsigned char>(text[position]);
        if (code >= 0x80 || (code < 0x20 && code != '\t' && code != '\n' && code != '\r'))
            return false;
        if (const char* escaped = Escape(code, attribute)) {
            out.append(text, runStart, position - runStart);
            out += escaped;
            runStart = position + 1;
        }
    }
    out.append(text, runStart, text.size() - runStart);
    return true;
}

// The other control characters have no form at all in XML 1.0, not even a character reference, and bytes
// that are not UTF-8 none either: a text with a byte past ASCII or a control character goes through
// XmlText::Safe first.
void AppendEscaped(std::string& out, const std::string& value, bool attribute)
{
    const std::size_t mark = out.size();
    if (AppendEscapedPlain(out, value, attribute))
        return;
    out.resize(mark);
    const std::string cleaned = XmlText::Safe(value);
    std::size_t runStart = 0;
    for (std::size_t position = 0; position < cleaned.size(); ++position) {
        if (const char* escaped = Escape(static_cast<unsigned char>(cleaned[position]), attribute)) {
            out.append(cleaned, runStart, position - runStart);
            out += escaped;
            runStart = position + 1;
        }
    }
    out.append(cleaned, runStart, cleaned.size() - runStart);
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
