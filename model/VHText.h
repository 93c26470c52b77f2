#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Text helpers shared by every module. Texts are UTF-8.

// The UTF-16 code units of a UTF-8 text; characters beyond the basic plane become
// surrogate pairs and every byte that is not part of a valid sequence becomes U+FFFD.
std::u16string Utf8ToUtf16(const std::string& text);

// The text with ASCII and Latin-1 capitals (U+00C0 to U+00DE except U+00D7) lower-cased;
// every other byte is kept. This is what "ignoring case" means throughout the program.
std::string LowerCase(const std::string& text);

// The counterpart of LowerCase: ASCII and Latin-1 small letters (U+00E0 to U+00FE except U+00F7)
// upper-cased, every other byte kept.
std::string UpperCase(const std::string& text);

// The text without its leading and trailing characters of code 32 and below (blanks and control
// characters, NUL included).
std::string Trim(const std::string& text);
// Trim without a copy: the part of the text that Trim keeps.
std::string_view TrimmedView(std::string_view text);

// The start of a text for a message that quotes it: the text up to its first line break and at most
// kExcerptCharacters characters, followed by "…" when anything was left out. A text may come from a
// paste or a file of any size; its start is what a reader of the message can use. It is cut between
// characters, never inside one (a byte that is not UTF-8 counts as one character).
inline constexpr std::size_t kExcerptCharacters = 200;
std::string Excerpt(std::string_view text);
// A name or value in double quotes for a message: its Excerpt.
std::string Quoted(std::string_view text);

// True when both texts are equal after LowerCase.
bool SameTextIgnoringCase(std::string_view left, std::string_view right);

// Hash and equality of texts as LowerCase leaves them, so that a hashed container is looked up
// ignoring case by any text, without a lower-cased copy of it.
struct TextHashIgnoringCase {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const;
};
struct TextEqualIgnoringCase {
    using is_transparent = void;
    bool operator()(std::string_view left, std::string_view right) const
    {
        return SameTextIgnoringCase(left, right);
    }
};

// A number read with a default: optional leading blanks, an optional sign, then decimal
// digits, or hexadecimal digits after "$", "x", "X", "0x" or "0X". Anything else (the empty
// text, trailing blanks or letters, a value outside the signed 32-bit range) gives the default.
int StrToIntDef(std::string_view text, int defaultValue);
