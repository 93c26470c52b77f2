#include "model/VHText.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

constexpr char16_t replacementCharacter = 0xFFFD;

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// Decodes the sequence starting at index; returns the code point and the sequence's length,
// or length 0 when the bytes there are no valid UTF-8 (overlong forms and surrogates included).
std::pair<char32_t, std::size_t> DecodeAt(std::string_view text, std::size_t index)
{
    const auto lead = static_cast<unsigned char>(text[index]);
    if (lead < 0x80)
        return {lead, 1};
    std::size_t length = 0;
    char32_t codePoint = 0;
    char32_t minimum = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
        minimum = 0x10000;
    } else {
        return {0, 0};
    }
    if (text.size() - index < length)
        return {0, 0};
    for (std::size_t offset = 1; offset < length; ++offset) {
        const auto byte = static_cast<unsigned char>(text[index + offset]);
        if (!IsContinuation(byte))
            return {0, 0};
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return {0, 0};
    return {codePoint, length};
}

} // namespace

std::u16string Utf8ToUtf16(const std::string& text)
{
    std::u16string result;
    result.reserve(text.size());
    std::size_t index = 0;
    while (index < text.size()) {
        const auto [codePoint, length] = DecodeAt(text, index);
        if (length == 0) {
            result.push_back(replacementCharacter);
            ++index;
            continue;
        }
        if (codePoint >= 0x10000) {
            const char32_t offset = codePoint - 0x10000;
            result.push_back(static_cast<char16_t>(0xD800 + (offset >> 10)));
            result.push_back(static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
        } else {
            result.push_back(static_cast<char16_t>(codePoint));
        }
        index += length;
    }
    return result;
}

std::string Excerpt(std::string_view text)
{
    std::size_t end = 0;
    for (std::size_t characters = 0; end < text.size() && characters < kExcerptCharacters; ++characters) {
        if (text[end] == '\n' || text[end] == '\r')
            break;
        end += std::max<std::size_t>(DecodeAt(text, end).second, 1);
    }
    std::string excerpt(text.substr(0, end));
    if (end < text.size())
        excerpt += "\u2026";
    return excerpt;
}

std::string Quoted(std::string_view text)
{
    return "\"" + Excerpt(text) + "\"";
}

std::string LowerCase(const std::string& text)
{
    std::string result = text;
    for (std::size_t index = 0; index < result.size(); ++index) {
        const auto byte = static_cast<unsigned char>(result[index]);
        if (byte >= 'A' && byte <= 'Z') {
            result[index] = static_cast<char>(byte + 0x20);
        } else if (byte == 0xC3 && index + 1 < result.size() && IsContinuation(result[index + 1])) {
            // U+00C0 to U+00DE are C3 80 to C3 9E; U+00D7 (the multiplication sign) is no letter.
            const auto next = static_cast<unsigned char>(result[index + 1]);
            if (next <= 0x9E && next != 0x97)
                result[index + 1] = static_cast<char>(next + 0x20);
            ++index;
        }
    }
    return result;
}

std::string UpperCase(const std::string& text)
{
    std::string result = text;
    for (std::size_t index = 0; index < result.size(); ++index) {
        const auto byte = static_cast<unsigned char>(result[index]);
        if (byte >= 'a' && byte <= 'z') {
            result[index] = static_cast<char>(byte - 0x20);
        } else if (byte == 0xC3 && index + 1 < result.size() && IsContinuation(result[index + 1])) {
            // U+00E0 to U+00FE are C3 A0 to C3 BE; U+00F7 (the division sign) is no letter.
            const auto next = static_cast<unsigned char>(result[index + 1]);
            if (next >= 0xA0 && next <= 0xBE && next != 0xB7)
                result[index + 1] = static_cast<char>(next - 0x20);
            ++index;
        }
    }
    return result;
}

std::string Trim(const std::string& text)
{
    return std::string(TrimmedView(text));
}

std::string_view TrimmedView(std::string_view text)
{
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= 32)
        text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= 32)
        text.remove_suffix(1);
    return text;
}

namespace {

// The byte at index as LowerCase leaves it. LowerCase lowers A to Z, and the second byte of
// U+00C0 to U+00DE (C3 80 to C3 9E, less C3 97); C3 is never a second byte itself, so the byte
// before tells whether a byte is such a second byte.
unsigned char LoweredByte(std::string_view text, std::size_t index)
{
    const auto byte = static_cast<unsigned char>(text[index]);
    if (byte >= 'A' && byte <= 'Z')
        return static_cast<unsigned char>(byte + 0x20);
    if (byte >= 0x80 && byte <= 0x9E && byte != 0x97 && index > 0 &&
        static_cast<unsigned char>(text[index - 1]) == 0xC3)
        return static_cast<unsigned char>(byte + 0x20);
    return byte;
}

} // namespace

bool SameTextIgnoringCase(std::string_view left, std::string_view right)
{
    // LowerCase keeps the length, and never makes a C3 byte, so texts that are equal after it are
    // equal byte by byte once each byte is lowered.
    if (left.size() != right.size())
        return false;
    for (std::size_t index = 0; index < left.size(); ++index) {
        if (left[index] != right[index] && LoweredByte(left, index) != LoweredByte(right, index))
            return false;
    }
    return true;
}

std::size_t TextHashIgnoringCase::operator()(std::string_view text) const
{
    // FNV-1a over the bytes with their 0x20 bit set: lowering only ever sets that bit, so texts
    // equal ignoring case hash alike.
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char byte : text) {
        hash ^= static_cast<unsigned char>(byte) | 0x20U;
        hash *= 1099511628211ULL;
    }
    return static_cast<std::size_t>(hash);
}

int StrToIntDef(std::string_view text, int defaultValue)
{
    std::size_t index = 0;
    while (index < text.size() && text[index] == ' ')
        ++index;
    bool negative = false;
    if (index < text.size() && (text[index] == '+' || text[index] == '-')) {
        negative = text[index] == '-';
        ++index;
    }
    int base = 10;
    if (index < text.size() && (text[index] == '$' || text[index] == 'x' || text[index] == 'X')) {
        base = 16;
        ++index;
    } else if (index + 1 < text.size() && text[index] == '0' &&
               (text[index + 1] == 'x' || text[index + 1] == 'X')) {
        base = 16;
        index += 2;
    }
    if (index == text.size())
        return defaultValue;
    // The magnitude may reach 2^31 for the most negative value; anything larger is refused
    // as soon as it appears, so the accumulator never overflows.
    const std::uint64_t limit = negative ? std::uint64_t{1} << 31 : std::numeric_limits<int>::max();
    std::uint64_t magnitude = 0;
    for (; index < text.size(); ++index) {
        const char character = text[index];
        int digit = -1;
        if (character >= '0' && character <= '9')
            digit = character - '0';
        else if (base == 16 && character >= 'a' && character <= 'f')
            digit = character - 'a' + 10;
        else if (base == 16 && character >= 'A' && character <= 'F')
            digit = character - 'A' + 10;
        if (digit < 0)
            return defaultValue;
        magnitude = magnitude * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
        if (magnitude > limit)
            return defaultValue;
    }
    if (negative)
        return static_cast<int>(-static_cast<std::int64_t>(magnitude));
    return static_cast<int>(magnitude);
}
