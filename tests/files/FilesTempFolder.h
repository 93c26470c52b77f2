/*
 * Gives each file test a uniquely named temporary folder from mkdtemp, removed with its contents
 * on destruction, plus helpers to read or write a whole file as raw bytes.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class FilesTempFolder {
public:
    FilesTempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vh-files-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in the buffer in place. If it fails, path stays empty.
        if (mkdtemp(pattern.data()) != nullptr) {
            path = pattern;
        }
    }
    ~FilesTempFolder()
    {
        std::error_code error;
        // The error code overload keeps the destructor from throwing if removal fails.
        std::filesystem::remove_all(path, error);
    }
    FilesTempFolder(const FilesTempFolder&) = delete;
    FilesTempFolder& operator=(const FilesTempFolder&) = delete;

    std::string File(const std::string& name) const { return path + "/" + name; }
    std::size_t EntryCount() const
    {
        // Counts only the folder's direct entries; subfolders count once and are not walked.
        return static_cast<std::size_t>(
            std::distance(std::filesystem::directory_iterator(path), std::filesystem::directory_iterator()));
    }

    std::string path;
};

inline std::string ReadWholeFile(const std::string& path)
{
    std::ifstream stream(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

inline void WriteWholeFile(const std::string& path, const std::string& bytes)
{
    // The file is truncated first, so the result holds exactly the given bytes.
    std::ofstream stream(path, std::ios::binary | std::ios::trunc);
    stream << bytes;
}
