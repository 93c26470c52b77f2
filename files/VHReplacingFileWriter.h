#pragma once

#include <string>

// Writes a whole file so that a failed or interrupted write never harms the file it replaces: the bytes go
// to a new temporary file in the same folder, which is flushed to disk and then renamed over the target.
class VHReplacingFileWriter {
public:
    // False, with the reason, when the folder does not exist or the temporary file cannot be created,
    // written, flushed or renamed; the temporary file is then removed and the target is as it was. A new
    // file gets the usual permissions, a replaced one keeps its own.
    static bool Write(const std::string& path, const std::string& bytes, std::string& reason);
};
