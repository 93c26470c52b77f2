// Writes the link of each roster file given (read with the bundled data set), in its URL and its BBCode
// form, into the output folder: seeds for the link reader's fuzz target.
//   link_seeds OUTPUT_FOLDER ROSTER_FILE...
#include "FuzzGameData.h"
#include "files/VHFileHandler.h"
#include "model/Roster.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: link_seeds OUTPUT_FOLDER ROSTER_FILE...\n");
        return 2;
    }
    FuzzGameData gameData;
    VHFileHandler handler(FuzzGameData::Folder());
    const std::filesystem::path output = argv[1];
    std::filesystem::create_directories(output);
    int written = 0;
    for (int index = 2; index < argc; ++index) {
        Roster roster;
        if (!handler.LoadRoster(&roster, argv[index], gameData))
            continue;
        for (const bool bbCode : {false, true}) {
            std::ofstream out(output / ("seed-" + std::to_string(written++) + ".link"), std::ios::binary);
            out << handler.RosterToLink(&roster, bbCode);
        }
    }
    std::printf("%d link seeds written\n", written);
    return 0;
}
