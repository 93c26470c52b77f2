#pragma once

#include <pugixml.hpp>
#include <string>

class VHDataFolder;

// One XML file of the game data, read once and parsed. The file may be UTF-8 (with or
// without a byte-order mark), UTF-16 (with a byte-order mark), or ISO-8859-1 or
// windows-1252 as its XML declaration says; the parsed text is always UTF-8.
// Comments and processing instructions are not kept: they are never data.
class VHXmlDocument {
public:
    VHXmlDocument() = default;
    VHXmlDocument(const VHXmlDocument&) = delete;
    VHXmlDocument& operator=(const VHXmlDocument&) = delete;

    // Reads and parses the file at path. On failure Error() says why, naming the file,
    // and the document is empty.
    bool Load(const std::string& path);
    // Reads and parses the file of that name in folder; path names it in messages.
    bool Load(const VHDataFolder& folder, const std::string& fileName, const std::string& path);
    // Parses the bytes of a file as if read from path (which is used in messages only).
    bool LoadBytes(std::string bytes, const std::string& path);

    // Keeps the text of an element whose only content is blanks or line breaks (read as no text
    // otherwise): roster files store such texts as they are. Set before loading.
    void KeepBlankTexts() { keepBlankTexts = true; }

    bool IsLoaded() const { return loaded; }
    const std::string& Path() const { return path; }
    const std::string& Error() const { return error; }
    // The fault alone, without the file.
    const std::string& Reason() const { return reason; }
    // The root element; empty when nothing is loaded.
    pugi::xml_node Root() const { return document.document_element(); }

private:
    // Parses buffer in place, converting an 8-bit encoding to UTF-8 first.
    bool Parse();
    bool Fail(const std::string& reason);

    pugi::xml_document document;
    std::string buffer; // parsed in place, so it lives as long as the document
    std::string path;
    std::string error;
    std::string reason;
    bool loaded = false;
    bool keepBlankTexts = false;
};
