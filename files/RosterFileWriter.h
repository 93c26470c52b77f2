#pragma once

#include "files/SaveResult.h"

#include <string>

class Roster;

// Writes roster files (".vhr"): what the user chose and named, for the reader to rebuild from the game
// data.
class RosterFileWriter {
public:
    // A roster without a picture is saved with its default one. The old file is replaced only once the new
    // one is completely on disk. Fails ("Save failed", with the reason) when the folder of the file name
    // does not exist (a bare file name has none) or the file cannot be written. Characters XML does not
    // allow and bytes that are not UTF-8 are dropped or replaced.
    SaveResult Write(const Roster& roster, const std::string& fileName) const;
};
