/*
 * Cleans text for XML 1.0. NeedsCleaning scans the bytes to settle the common plain case quickly.
 * Safe decodes UTF-8 with NextCodePoint, keeps only the characters IsXmlChar allows and replaces
 * each undecodable byte with U+FFFD.
 */
#include "files/XmlText.h"

bool XmlText::NextCodePoint(const std::string& text, std::size_t& position, std::uint32_t& codePoint)
{
    // The position must lie inside the text. The lead byte sets the sequence length and gives its
    // payload bits.
    const auto lead = static_cast<unsigned char>(text[position]);
    std::size_t length = 0;
    if (lead < 0x80) {
        codePoint = lead;
        length = 1;
    } else if ((lead & 0xE0) == 0xC0) {
        codePoint = lead & 0x1F;
        length = 2;
    } else if ((lead & 0xF0) == 0xE0) {
        codePoint = lead & 0x0F;
        length = 3;
    } else if ((lead & 0xF8) == 0xF0) {
        codePoint = lead & 0x07;
        length = 4;
    } else {
        return false;
    }
    if (position + length > text.size())
        return false;
    for (std::size_t index = 1; index < length; ++index) {
        const auto next = static_cast<unsigned char>(text[position + index]);
        if ((next & 0xC0) != 0x80)
            return false;
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    // The smallest value each length may encode, indexed by length. "\xC0\x80" decodes to 0, which
    // is below 0x80, so it is refused as overlong.
    static const std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < kSmallest[length] || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return false;
    position += length;
    return true;
}

bool XmlText::IsXmlChar(std::uint32_t c)
{
    // Inside Safe, surrogates and values past 0x10FFFF never reach this test, since NextCodePoint
    // refuses them.
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c != 0xFFFE && c != 0xFFFF);
}

bool XmlText::NeedsCleaning(const std::string& text)
{
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        if (byte >= 0x80 || (byte < 0x20 && byte != 0x9 && byte != 0xA && byte != 0xD))
            return true;
    }
    return false;
}

std::string XmlText::Safe(const std::string& text)
{
    if (!NeedsCleaning(text))
        return text;
    std::string safe;
    safe.reserve(text.size());
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t start = position;
        std::uint32_t codePoint = 0;
        if (!NextCodePoint(text, position, codePoint)) {
            safe += "\xEF\xBF\xBD";
            // Only one byte is skipped before trying again, so each byte of a broken sequence is
            // judged on its own: a lone 0xFF becomes one U+FFFD.
            position = start + 1;
        } else if (IsXmlChar(codePoint)) {
            safe.append(text, start, position - start);
        }
    }
    return safe;
}
