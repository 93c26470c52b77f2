#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

// A fresh folder of its own under the system's temporary folder (or the given one), removed with everything
// in it at the end of the test. mkdtemp makes it, so two tests running at once never share one; the path
// stays empty when it could not be made.
class TempFolder {
public:
    explicit TempFolder(const std::filesystem::path& parent = std::filesystem::temp_directory_path())
    {
        std::string pattern = (parent / "vh-test-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            path = pattern;
        }
    }
    ~TempFolder()
    {
        std::error_code error;
        if (!path.empty()) {
            std::filesystem::remove_all(path, error);
        }
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder's path joined with a name, as text.
    std::string operator/(const std::string& name) const { return (path / name).string(); }

    std::size_t EntryCount() const
    {
        return static_cast<std::size_t>(
            std::distance(std::filesystem::directory_iterator(path), std::filesystem::directory_iterator()));
    }

    // The whole file, byte for byte; empty when it cannot be read.
    static std::string Read(const std::string& file)
    {
        std::ifstream stream(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    }
    // Replaces the file with the bytes.
    static void Write(const std::string& file, const std::string& bytes)
    {
        std::ofstream stream(file, std::ios::binary | std::ios::trunc);
        stream << bytes;
    }

    std::filesystem::path path;
};
