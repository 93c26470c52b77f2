#pragma once

#include <string>

// Paths that the game data names (faction, option, extension and description files,
// pictures) are relative to the data or picture folder and must stay inside it.
// "\" counts as a separator as well as "/", since the data set was written on Windows.
class VHSafePath {
public:
    // Joins relative to folder (which ends with a separator). False, with the reason,
    // for an empty path, an absolute one (leading separator or drive letter) and one
    // whose ".." parts climb out of the folder.
    static bool Resolve(const std::string& folder, const std::string& relative, std::string& resolved,
                        std::string& reason);
    // The folder text with "/" separators and a trailing "/" (the empty text stays empty).
    static std::string AsFolder(const std::string& folder);
};
