#pragma once

#include <cstdint>
#include <string>

// Texts as XML 1.0 allows them. Names, tags and descriptions can carry any byte (a roster link brings
// them from strangers), but a document with a control character or a byte that is not UTF-8 is refused by
// strict XML readers: the roster file and the export document write their texts through Safe.
class XmlText {
public:
    // The text with every character XML does not allow dropped (control characters other than tab, line
    // feed and carriage return; U+FFFE and U+FFFF) and every byte that is not part of a UTF-8 sequence
    // replaced by U+FFFD.
    static std::string Safe(const std::string& text);
    // Whether Safe would change anything or has to look closer: a byte past ASCII or a control character
    // other than tab, line feed and carriage return. False for the plain texts most are.
    static bool NeedsCleaning(const std::string& text);
    // Decodes the UTF-8 sequence at position and moves past it; false for a malformed one (also an
    // overlong form, a surrogate or a value past U+10FFFF, which XML parsers refuse as well).
    static bool NextCodePoint(const std::string& text, std::size_t& position, std::uint32_t& codePoint);
    static bool IsXmlChar(std::uint32_t codePoint);
};
