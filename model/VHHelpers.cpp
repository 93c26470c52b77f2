/*
 * Helpers for GUID text, short hash ids, tag matching, file listing, string splitting, rectangle
 * halving and opening files through the platform layer. NewGUIDString and SetGUIDGenerator share
 * one generator slot. While that slot is empty, GUIDs come from a per-thread random engine and are
 * formatted by hand. MakeHashId builds on HashCombineRange over the text's UTF-16 code units.
 */
#include "model/VHHelpers.h"

#include "platform/VHPlatform.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <limits>
#include <random>

namespace {

// The one slot both NewGUIDString and SetGUIDGenerator reach, created on first use and shared by
// all threads; an empty function means none is installed.
std::function<std::string()>& InstalledGUIDGenerator()
{
    static std::function<std::string()> generator;
    return generator;
}

std::string RandomGUIDString()
{
    // Each thread seeds its own engine once, from eight random_device draws, so threads never
    // share engine state.
    thread_local std::mt19937_64 engine = [] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device(), device(), device(), device(), device()};
        return std::mt19937_64(seed);
    }();
    std::array<unsigned char, 16> bytes{};
    for (std::size_t index = 0; index < bytes.size(); index += 8) {
        std::uint64_t value = engine();
        for (std::size_t offset = 0; offset < 8; ++offset) {
            bytes[index + offset] = static_cast<unsigned char>(value & 0xFF);
            value >>= 8;
        }
    }
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40); // version 4: random
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80); // RFC 4122 variant
    // "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", written directly: records built in bulk (units,
    // option groups) each draw one, and a formatted print costs many times more.
    static constexpr char kHex[] = "0123456789ABCDEF";
    // The text starts as all dashes, so each skipped position keeps a dash. The skips before bytes
    // 4, 6, 8 and 10 leave dashes at positions 9, 14, 19 and 24, and the 32 hex digits and two
    // braces fill the other 34.
    std::string text(38, '-');
    text.front() = '{';
    text.back() = '}';
    std::size_t position = 1;
    for (std::size_t index = 0; index < bytes.size(); ++index) {
        if (index == 4 || index == 6 || index == 8 || index == 10)
            ++position; // past a dash
        text[position++] = kHex[bytes[index] >> 4];
        text[position++] = kHex[bytes[index] & 0x0F];
    }
    return text;
}

bool EndsWithIgnoringCase(const std::string& text, const std::string& ending)
{
    return text.size() >= ending.size() &&
           SameTextIgnoringCase(text.substr(text.size() - ending.size()), ending);
}

} // namespace

std::string NewGUIDString()
{
    const auto& generator = InstalledGUIDGenerator();
    return generator ? generator() : RandomGUIDString();
}

void SetGUIDGenerator(std::function<std::string()> generator)
{
    InstalledGUIDGenerator() = std::move(generator);
}

std::uint32_t HashCombineRange(const char16_t* first, const char16_t* last)
{
    std::uint32_t seed = 0;
    // An empty range gives 0; each code unit is folded in together with shifted copies of the seed
    // so far.
    for (; first != last; ++first)
        seed ^= static_cast<std::uint32_t>(*first) + 0x9E3779B9u + (seed << 6) + (seed >> 2);
    return seed;
}

std::string MakeHashId(const std::string& text)
{
    static constexpr char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    const std::u16string units = Utf8ToUtf16(text);
    // Only the low 16 bits are kept, at most 65535, which needs at most four base-36 digits; the
    // empty text hashes to 0 and gives "0".
    std::uint32_t value = HashCombineRange(units.data(), units.data() + units.size()) & 0xFFFFu;
    std::string id;
    // Digits are prepended, so the most significant ends first: 100 gives 100 % 36 = 28, 's', then
    // 2, so "2s".
    do {
        id.insert(id.begin(), digits[value % 36]);
        value /= 36;
    } while (value != 0);
    return id;
}

bool TagsMatch(const std::multimap<std::string, std::string>& context,
               const std::map<std::string, std::string>& requirement)
{
    for (const auto& [key, value] : requirement) {
        // An empty value sets no requirement. A context holding size L and size M fails a
        // requirement of size L, because every value under the key must match.
        if (value.empty())
            continue;
        const auto [first, last] = context.equal_range(key);
        if (first == last)
            return false;
        for (auto entry = first; entry != last; ++entry) {
            if (entry->second != value)
                return false;
        }
    }
    return true;
}

std::vector<std::string> ListFiles(const std::string& folder, const std::string& extension)
{
    // The folder is a plain prefix of the search pattern folder + "*." + extension: its part
    // after the last separator, if any, is the start of every name found.
    const std::size_t separator = folder.find_last_of("/\\");
    // For folder "data/Pics" and extension "png", the directory is "data/", the prefix "Pics" and
    // the ending ".png"; "Pics1.PNG" is listed, "Pic.png" is not.
    const std::string directory = separator == std::string::npos ? "." : folder.substr(0, separator + 1);
    const std::string namePrefix = separator == std::string::npos ? folder : folder.substr(separator + 1);
    const std::string nameEnding = "." + extension;

    std::vector<std::string> names;
    std::error_code error;
    // The error_code forms keep a missing folder or a failing step from throwing: the loop ends
    // and the names found so far are returned, sorted.
    std::filesystem::directory_iterator entry(directory, error);
    const std::filesystem::directory_iterator end;
    while (!error && entry != end) {
        const std::string name = entry->path().filename().string();
        if (name.size() >= namePrefix.size() + nameEnding.size() &&
            name.compare(0, namePrefix.size(), namePrefix) == 0 && EndsWithIgnoringCase(name, nameEnding))
            names.push_back(name);
        entry.increment(error);
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> SplitString(const std::string& text, const std::string& delimiter)
{
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (start < text.size()) {
        // With an empty delimiter no search is made, so the rest becomes one piece. Because the
        // loop stops at the end, "a," gives only "a", while "a,,b" gives "a", "", "b".
        const std::size_t found = delimiter.empty() ? std::string::npos : text.find(delimiter, start);
        if (found == std::string::npos) {
            pieces.push_back(text.substr(start));
            break;
        }
        pieces.push_back(text.substr(start, found - start));
        start = found + delimiter.size();
    }
    return pieces;
}

void SplitRectHalves(VHRect cell, VHRect& upper, VHRect& lower)
{
    upper = cell;
    lower = cell;
    // The height is taken in 64 bits so bottom minus top cannot overflow; for top 0 and bottom 10,
    // half is 5, upper ends at 5 and lower starts at 6.
    const int half = static_cast<int>((static_cast<long long>(cell.bottom) - cell.top) / 2);
    upper.bottom = cell.bottom - half;
    // A cell at the very bottom of the coordinate range keeps its lower half there rather than wrap.
    lower.top = upper.bottom < std::numeric_limits<int>::max() ? upper.bottom + 1 : upper.bottom;
}

bool ShellOpen(const std::string& file, const std::string& parameters)
{
    if (parameters.empty())
        return Platform().OpenDefault(file);
    return Platform().StartProgram(file, {parameters});
}
