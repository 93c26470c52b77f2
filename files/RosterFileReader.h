#pragma once

#include "data/VHImageFolders.h"
#include "files/VHRosterLoadResult.h"

#include <string>

class Roster;
class VHRosterGameData;

// Reads roster files (".vhr"), rebuilding every group from the game data and choosing its options again.
class RosterFileReader {
public:
    // imageFolders: where the roster's picture is looked for.
    RosterFileReader(VHRosterGameData& data, const VHImageFolders& imageFolders)
        : data(data), imageFolders(imageFolders)
    {}

    // On success the roster is replaced by the one read (new ids, no file name); on failure it is
    // untouched. Groups, options and extensions that the data no longer has are skipped with a warning; a
    // file past the bounds of VHRosterBounds is refused before anything is built.
    VHRosterLoadResult Read(Roster* roster, const std::string& fileName) const;

private:
    VHRosterGameData& data;
    VHImageFolders imageFolders;
};
