// The roster link reader with the bundled data set: any text is read or refused without a crash, a leak or
// undefined behaviour.
#include "FuzzGameData.h"
#include "files/VHFileHandler.h"
#include "model/Roster.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static FuzzGameData gameData;
    VHFileHandler handler(FuzzGameData::Folder());
    Roster roster;
    handler.RosterFromLink(&roster, std::string(reinterpret_cast<const char*>(data), size), gameData);
    return 0;
}
