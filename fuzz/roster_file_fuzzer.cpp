// The roster file reader with the bundled data set: any file is read or refused without a crash, a leak or
// undefined behaviour, and a roster that was read is saved and read again to the same roster.
#include "FuzzGameData.h"
#include "FuzzTempFolder.h"
#include "RosterDifference.h"
#include "files/VHFileHandler.h"
#include "model/Roster.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static FuzzGameData gameData;
    static const FuzzTempFolder folder;
    VHFileHandler handler(FuzzGameData::Folder());

    const std::string path =
        folder.Write("fuzz.vhr", std::string_view(reinterpret_cast<const char*>(data), size));
    Roster read;
    if (!handler.LoadRoster(&read, path, gameData))
        return 0;

    const std::string savedPath = (folder.Path() / "saved.vhr").string();
    if (!handler.SaveRoster(read, savedPath)) {
        std::fprintf(stderr, "roster file: a roster that was read cannot be saved\n");
        std::abort();
    }
    Roster reread;
    const VHRosterLoadResult again = handler.LoadRoster(&reread, savedPath, gameData);
    if (!again) {
        std::fprintf(stderr, "roster file: the saved roster cannot be read again: %s\n", again.error.c_str());
        std::abort();
    }
    if (const std::string difference = RosterDifference(read, reread); !difference.empty()) {
        std::fprintf(stderr, "roster file: saved and read again, %s\n", difference.c_str());
        std::abort();
    }
    return 0;
}
