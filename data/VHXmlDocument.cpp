#include "data/VHXmlDocument.h"

#include "data/VHDataFolder.h"

#include <initializer_list>
#include <string_view>

namespace {

enum class DeclaredEncoding { Utf8, Latin1, Windows1252, Unsupported };

// windows-1252 differs from ISO-8859-1 in 0x80-0x9F only. The five bytes it leaves
// undefined keep their C1 code points, as browsers do.
const char32_t windows1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                      0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void AppendUtf8(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::string EightBitToUtf8(const std::string& bytes, bool windows1252)
{
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        if (windows1252 && value >= 0x80 && value < 0xA0)
            AppendUtf8(out, windows1252High[value - 0x80]);
        else
            AppendUtf8(out, value);
    }
    return out;
}

bool SameAsciiIgnoringCase(std::string_view text, std::string_view lowerCase)
{
    if (text.size() != lowerCase.size())
        return false;
    for (std::size_t index = 0; index < text.size(); ++index) {
        char c = text[index];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != lowerCase[index])
            return false;
    }
    return true;
}

bool IsOneOf(std::string_view name, std::initializer_list<std::string_view> spellings)
{
    for (std::string_view spelling : spellings)
        if (SameAsciiIgnoringCase(name, spelling))
            return true;
    return false;
}

// The encoding named by the XML declaration of an 8-bit file; UTF-8 when there is none.
DeclaredEncoding FindDeclaredEncoding(std::string_view bytes, std::string& name)
{
    if (!bytes.starts_with("<?xml"))
        return DeclaredEncoding::Utf8;
    const std::size_t end = bytes.find("?>");
    const std::string_view declaration = bytes.substr(0, end == std::string_view::npos ? 0 : end);
    const std::size_t key = declaration.find("encoding");
    if (key == std::string_view::npos)
        return DeclaredEncoding::Utf8;
    std::size_t pos = declaration.find_first_of("\"'", key);
    if (pos == std::string_view::npos)
        return DeclaredEncoding::Utf8;
    const std::size_t close = declaration.find(declaration[pos], pos + 1);
    if (close == std::string_view::npos)
        return DeclaredEncoding::Utf8;
    const std::string_view declared = declaration.substr(pos + 1, close - pos - 1);
    // A UTF-16 declaration in a file without a byte-order mark is written in 8-bit
    // characters all the same; the bytes decide.
    if (IsOneOf(declared, {"utf-8", "utf8", "us-ascii", "ascii", "utf-16", "utf16"}))
        return DeclaredEncoding::Utf8;
    if (IsOneOf(declared, {"iso-8859-1", "iso8859-1", "iso_8859-1", "latin1", "latin-1", "l1"}))
        return DeclaredEncoding::Latin1;
    if (IsOneOf(declared, {"windows-1252", "cp1252", "x-cp1252"}))
        return DeclaredEncoding::Windows1252;
    name.assign(declared);
    return DeclaredEncoding::Unsupported;
}

bool HasUtf16Mark(const std::string& bytes)
{
    if (bytes.size() < 2)
        return false;
    const auto first = static_cast<unsigned char>(bytes[0]);
    const auto second = static_cast<unsigned char>(bytes[1]);
    return (first == 0xFF && second == 0xFE) || (first == 0xFE && second == 0xFF);
}

} // namespace

bool VHXmlDocument::Fail(const std::string& fault)
{
    document.reset();
    buffer.clear();
    loaded = false;
    reason = fault;
    error = path + ": " + fault;
    return false;
}

bool VHXmlDocument::Load(const std::string& filePath)
{
    // The buffer is read into directly, so a document reused for many files keeps its memory.
    document.reset();
    path = filePath;
    if (!VHDataFolder::ReadFileAt(filePath, buffer))
        return Fail("cannot open the file");
    return Parse();
}

bool VHXmlDocument::Load(const VHDataFolder& folder, const std::string& fileName, const std::string& filePath)
{
    document.reset();
    path = filePath;
    if (!folder.ReadFile(fileName, buffer))
        return Fail("cannot open the file");
    return Parse();
}

bool VHXmlDocument::LoadBytes(std::string bytes, const std::string& filePath)
{
    document.reset();
    path = filePath;
    buffer = std::move(bytes);
    return Parse();
}

bool VHXmlDocument::Parse()
{
    error.clear();
    reason.clear();
    loaded = false;

    pugi::xml_encoding encoding = pugi::encoding_utf8;
    if (HasUtf16Mark(buffer)) {
        encoding = pugi::encoding_auto; // pugixml converts UTF-16 to UTF-8 itself
    } else {
        const bool utf8Mark = buffer.size() >= 3 && buffer.compare(0, 3, "\xEF\xBB\xBF") == 0;
        if (utf8Mark)
            buffer.erase(0, 3);
        std::string name;
        const DeclaredEncoding declared = FindDeclaredEncoding(buffer, name);
        if (declared == DeclaredEncoding::Unsupported)
            return Fail("unsupported encoding \"" + name + "\"");
        // A byte-order mark says UTF-8 whatever the declaration claims.
        if (declared != DeclaredEncoding::Utf8 && !utf8Mark)
            buffer = EightBitToUtf8(buffer, declared == DeclaredEncoding::Windows1252);
    }

    // Comments and processing instructions are left out (they are never data); line ends are
    // only normalised when the file has a carriage return at all. An element's first text piece
    // is kept in the element itself instead of a child node of its own.
    unsigned options =
        pugi::parse_cdata | pugi::parse_escapes | pugi::parse_wconv_attribute | pugi::parse_embed_pcdata;
    if (encoding != pugi::encoding_utf8 || buffer.find('\r') != std::string::npos)
        options |= pugi::parse_eol;
    if (keepBlankTexts)
        options |= pugi::parse_ws_pcdata_single;
    const pugi::xml_parse_result result =
        document.load_buffer_inplace(buffer.data(), buffer.size(), options, encoding);
    if (!result)
        return Fail(std::string(result.description()) + " at offset " + std::to_string(result.offset));
    loaded = true;
    return true;
}
