/*
 * Picks the folder a picture comes from under a normalized root. Every non-unit kind uses the root
 * itself. Unit pictures are looked for in the photo and line-art subfolders in the order the image
 * setting gives, and existence is tested on disk through VHSafePath.
 */
#include "data/VHImageFolders.h"

#include "data/VHSafePath.h"

#include <filesystem>

namespace {

// The name goes through VHSafePath::Resolve, so an absolute name or one that climbs out of the
// folder counts as absent; a filesystem error also reads as absent.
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
    // An empty name gives the photo folder whatever the setting.
    if (fileName.empty())
        return root + "units/";
    const std::vector<std::string> folders = UnitFolders();
    if (folders.empty())
        return {};
    // The last folder is never tested, since it is the fallback. Example: with kPhotosFirst and
    // the file only in "units_la/", "units/" is tested and fails, so "units_la/" is returned. With
    // kPhotosOnly the loop does nothing and "units/" comes back untested.
    for (std::size_t index = 0; index + 1 < folders.size(); ++index) {
        if (FileExists(folders[index], fileName))
            return folders[index];
    }
    return folders.back();
}

std::string VHImageFolders::UnitPicturePath(const std::string& fileName) const
{
    const std::string folder = GetImageDir(kUnits, fileName);
    return folder.empty() || fileName.empty() ? std::string() : folder + fileName;
}

std::vector<std::string> VHImageFolders::UnitFolders() const
{
    if (root.empty())
        return {};
    const std::string photos = root + "units/";
    const std::string lineArt = root + "units_la/";
    switch (imageSettings) {
    case kLineArtFirst:
        return {lineArt, photos};
    case kPhotosFirst:
        return {photos, lineArt};
    case kLineArtOnly:
        return {lineArt};
    case kPhotosOnly:
        return {photos};
    // Any other setting value gives no folders, so GetImageDir returns empty for a named unit
    // picture.
    default:
        return {};
    }
}
