#pragma once

#include "data/VHXMLTranslator.h"
#include "files/VHTranslatorGameData.h"

#include <string>

class FuzzTempFolder;

// The bundled data set (gamedata/xml), read once per fuzz process, for the roster file and link readers.
class FuzzGameData {
public:
    FuzzGameData();

    // The data folder, ending with a separator.
    static std::string Folder();
    // Copies the data set into the folder, for readers that write files of their own beside it; the
    // folder's path.
    static std::string CopyInto(const FuzzTempFolder& folder);
    VHXMLTranslator& Reader() { return reader; }
    VHRosterGameData& Data() { return data; }

private:
    VHXMLTranslator reader;
    VHTranslatorGameData data;
};
