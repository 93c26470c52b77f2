#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// A folder of the fuzz process's own, in memory where the system has a memory file system, for the
// readers that take file names. It is removed when the process ends normally.
class FuzzTempFolder {
public:
    FuzzTempFolder();
    ~FuzzTempFolder();
    FuzzTempFolder(const FuzzTempFolder&) = delete;
    FuzzTempFolder& operator=(const FuzzTempFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }
    // Writes the bytes to the file of that name (relative to the folder) and returns its full path.
    std::string Write(const std::string& name, std::string_view bytes) const;
    // Makes a folder (relative to this one) with its parents.
    void MakeFolder(const std::string& name) const;
    // Copies a file into the folder under that name (relative to the folder).
    void Copy(const std::filesystem::path& source, const std::string& name) const;

    // Copies everything in the source folder into this one.
    void CopyContents(const std::filesystem::path& source) const;

private:
    std::filesystem::path path;
};
