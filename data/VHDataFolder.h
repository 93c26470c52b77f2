#pragma once

#include <string>
#include <vector>

// A folder of data files held open while many of its files are read one after another (the
// card files of a data folder): its files are listed once and opened relative to it, so the
// folder's path is not looked up again for every file.
class VHDataFolder {
public:
    // folder ends with a separator. A folder that cannot be opened lists nothing.
    explicit VHDataFolder(const std::string& folder);
    ~VHDataFolder();
    VHDataFolder(const VHDataFolder&) = delete;
    VHDataFolder& operator=(const VHDataFolder&) = delete;

    // The names of the folder's entries that end with "." + extension (ignoring case), in
    // byte order, as ListFiles gives them.
    std::vector<std::string> ListFiles(const std::string& extension) const;
    // Reads the whole file of that name in the folder into bytes, with one read call as a rule;
    // false when it cannot be opened or read, or is no regular file.
    bool ReadFile(const std::string& fileName, std::string& bytes) const;
    // The same for a path of its own.
    static bool ReadFileAt(const std::string& path, std::string& bytes);

private:
    int descriptor = -1;
};
