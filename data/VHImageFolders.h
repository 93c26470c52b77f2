#pragma once

#include <string>
#include <vector>

// Where pictures are found: the picture root folder ("images/" beside the program) and the
// user's choice between line-art and photos of units. The data reader is given one to
// decide whether a variant's own picture exists; the settings of the application fill it.
class VHImageFolders {
public:
    // The picture kinds: unit pictures, and every other kind (army and field-guide pictures).
    static constexpr int kGeneral = 0;
    static constexpr int kUnits = 2;

    // The ImageSettings preference.
    static constexpr int kLineArtFirst = 0;
    static constexpr int kPhotosFirst = 1;
    static constexpr int kLineArtOnly = 2;
    static constexpr int kPhotosOnly = 3;

    VHImageFolders() = default;
    // root: the picture folder; an empty root means no pictures at all.
    VHImageFolders(const std::string& root, int imageSettings);

    // The folder (ending with "/") that holds the picture of this kind and file name, or
    // the empty text when there are no pictures. Unit pictures come from "units/" (photos)
    // or "units_la/" (line-art) as UnitFolders orders them; only file existence is tested.
    std::string GetImageDir(int kind, const std::string& fileName) const;
    // Where a unit picture is shown from: its folder by GetImageDir followed by the file name; empty
    // when there are no pictures. Every view and every export finds a unit picture here.
    std::string UnitPicturePath(const std::string& fileName) const;
    // The unit picture folders in the order the preference looks in them (first one holding the
    // file wins, the last one when none does); none without a root or with "No images".
    std::vector<std::string> UnitFolders() const;

    const std::string& Root() const { return root; }
    int ImageSettings() const { return imageSettings; }

private:
    std::string root;
    int imageSettings = kLineArtFirst;
};
