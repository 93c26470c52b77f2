#include "data/VHImageFolders.h"

#include "data/VHSafePath.h"

#include <filesystem>

namespace {

bool FileExists(const std::string& folder, const std::string& fileName)
{
    std::string path;
    std::string reason;
    if (!VHSafePath::Resolve(folder, fileName, path, reason))
        return false;
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

} // namespace

VHImageFolders::VHImageFolders(const std::string& rootFolder, int settings)
    : root(VHSafePath::AsFolder(rootFolder)), imageSettings(settings)
{}

std::string VHImageFolders::GetImageDir(int kind, const std::string& fileName) const
{
    if (root.empty())
        return {};
    if (kind != kUnits)
        return root;
    const std::string photos = root + "units/";
    const std::string lineArt = root + "units_la/";
    if (fileName.empty())
        return photos;
    switch (imageSettings) {
    case kLineArtFirst:
        return FileExists(lineArt, fileName) ? lineArt : photos;
    case kPhotosFirst:
        return FileExists(photos, fileName) ? photos : lineArt;
    case kLineArtOnly:
        return lineArt;
    case kPhotosOnly:
        return photos;
    default:
        return {};
    }
}
