/*
 * Splits link text into items, quotes a single item, and applies the link's percent coding. Split
 * walks the text once. It records for each item whether it was quoted and whether a comma stood
 * directly before it, and it collects at most maxItems + 1 items. Quote is the writing side of
 * Split's quoting rules. PercentDecode and PercentEncode convert between bytes and "%XX" escapes
 * for the URL form.
 */
#include "files/VHLinkItems.h"

namespace {

bool IsSeparatorSpace(char character)
{
    const auto code = static_cast<unsigned char>(character);
    // NUL is not included, since Split has already cut the text at the first NUL.
    return code >= 1 && code <= 32;
}

int HexValue(char character)
{
    if (character >= '0' && character <= '9') {
        return character - '0';
    }
    if (character >= 'a' && character <= 'f') {
        return character - 'a' + 10;
    }
    if (character >= 'A' && character <= 'F') {
        return character - 'A' + 10;
    }
    // -1 marks a non-hex digit, so PercentDecode leaves that "%" as it is.
    return -1;
}

} // namespace

std::vector<VHLinkItems::Item> VHLinkItems::Split(const std::string& fullText, std::size_t maxItems)
{
    // find gives npos when there is no NUL, and substr then keeps the whole text.
    const std::string text = fullText.substr(0, fullText.find('\0'));
    std::vector<Item> items;
    std::size_t position = 0;
    const std::size_t size = text.size();
    while (position < size && IsSeparatorSpace(text[position])) {
        ++position;
    }
    bool afterComma = false;
    // The "<=" lets one item beyond maxItems be collected. With maxItems 2, the loop stops at
    // three items, so the caller sees the overflow.
    while (position < size && items.size() <= maxItems) {
        Item item;
        item.afterComma = afterComma;
        afterComma = false;
        if (text[position] == '"') {
            item.quoted = true;
            ++position;
            while (position < size) {
                if (text[position] == '"') {
                    // A doubled quote stands for one quote: "a""b" gives a"b.
                    if (position + 1 < size && text[position + 1] == '"') {
                        item.text += '"';
                        position += 2;
                        continue;
                    }
                    // This is the closing quote. An unclosed quote runs to the end of the text.
                    // Text straight after a closing quote, as in "a"b, starts a new item b.
                    ++position;
                    break;
                }
                item.text += text[position++];
            }
        } else {
            const std::size_t start = position;
            // An unquoted item ends at a comma or a separator. Two commas in a row, as in "a,,b",
            // give an empty item between them.
            while (position < size && text[position] != ',' && !IsSeparatorSpace(text[position])) {
                ++position;
            }
            item.text = text.substr(start, position - start);
        }
        items.push_back(std::move(item));
        while (position < size && IsSeparatorSpace(text[position])) {
            ++position;
        }
        if (position < size && text[position] == ',') {
            // A comma as the last character adds an empty item marked afterComma: "a," gives a and
            // "".
            if (position + 1 == size && items.size() <= maxItems) {
                items.push_back(Item{std::string(), false, true});
            }
            ++position;
            // In "a,e" the e is marked afterComma; in "a, e" it is not.
            afterComma = position < size && !IsSeparatorSpace(text[position]);
            while (position < size && IsSeparatorSpace(text[position])) {
                ++position;
            }
        }
    }
    return items;
}

std::string VHLinkItems::Quote(const std::string& item)
{
    bool needsQuotes = false;
    for (const char character : item) {
        const auto code = static_cast<unsigned char>(character);
        // DEL (127) also forces quotes. For example, a,b becomes "a,b" and a"b becomes "a""b".
        if (character == ',' || character == '"' || code <= 32 || code == 127) {
            needsQuotes = true;
            break;
        }
    }
    if (!needsQuotes) {
        return item;
    }
    std::string quoted = "\"";
    for (const char character : item) {
        if (character == '"') {
            quoted += '"';
        }
        quoted += character;
    }
    quoted += '"';
    return quoted;
}

std::string VHLinkItems::PercentDecode(const std::string& text)
{
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t position = 0; position < text.size(); ++position) {
        // Two characters must follow the "%": "%41" decodes to A, while "%4" at the end stays as
        // it is.
        if (text[position] == '%' && position + 2 < text.size() && HexValue(text[position + 1]) >= 0 &&
            HexValue(text[position + 2]) >= 0) {
            decoded += static_cast<char>(HexValue(text[position + 1]) * 16 + HexValue(text[position + 2]));
            // This skips the two digits just consumed.
            position += 2;
        } else {
            decoded += text[position];
        }
    }
    return decoded;
}

std::string VHLinkItems::PercentEncode(const std::string& text)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (const char character : text) {
        const auto code = static_cast<unsigned char>(character);
        // For example, a space gives %20, and a two-byte UTF-8 character gives two escapes.
        if (character == '%' || character == '"' || code <= 32 || code >= 127) {
            encoded += '%';
            // The high nibble comes first, in upper-case hex.
            encoded += digits[code >> 4];
            encoded += digits[code & 0xF];
        } else {
            encoded += character;
        }
    }
    return encoded;
}
