#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

// A fresh folder under the system's temporary folder, removed with everything in it at the end of the test.
class ExportTempFolder {
public:
    ExportTempFolder()
    {
        std::random_device random;
        path = std::filesystem::temp_directory_path() / ("vh-export-" + std::to_string(random()));
        std::filesystem::create_directories(path);
    }
    ~ExportTempFolder()
    {
        std::error_code error;
        std::filesystem::remove_all(path, error);
    }
    ExportTempFolder(const ExportTempFolder&) = delete;
    ExportTempFolder& operator=(const ExportTempFolder&) = delete;

    // The folder's path joined with a name, as text.
    std::string operator/(const std::string& name) const { return (path / name).string(); }

    static std::string Read(const std::string& file)
    {
        std::ifstream stream(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    }
    static void Write(const std::string& file, const std::string& text)
    {
        std::ofstream stream(file, std::ios::binary);
        stream << text;
    }

    std::filesystem::path path;
};
