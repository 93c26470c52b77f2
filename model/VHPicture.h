#pragma once

#include <optional>
#include <string>

// A picture file found on disk, with its size in pixels when its header could be read
// (0 by 0 otherwise). Decoding the pixels is the application's business.
struct VHPicture {
    std::string path;
    int width = 0;
    int height = 0;

    // The picture at the path when it is an existing file (a link to one counts), its size
    // read from a PNG, JPEG or BMP header; nullopt when there is no such file.
    static std::optional<VHPicture> FromFile(const std::string& path);
};
