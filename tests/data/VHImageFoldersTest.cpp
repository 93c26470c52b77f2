/*
 * Checks how VHImageFolders chooses between the photo folder units/ and the line-art folder
 * units_la/ under a picture root. The preference setting decides which folders are searched and in
 * what order. GetImageDir, UnitFolders and UnitPicturePath are checked against fixture pictures
 * that exist in only one of the two folders.
 */
#include "data/VHImageFolders.h"

#include "TestPaths.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The picture fixtures hold units/Tessar Vel.png (a photo) and units_la/Tessar.png (line-art).
std::string Images()
{
    return FixturesDir() + "/reader/images/";
}

struct FolderCase {
    const char* name;
    int settings;
    int kind;
    const char* file;
    const char* expectedSubfolder; // nullptr: no folder at all
};

class VHImageFoldersDir : public testing::TestWithParam<FolderCase> {};

TEST_P(VHImageFoldersDir, FollowsThePreference)
{
    const VHImageFolders folders(Images(), GetParam().settings);
    const std::string expected =
        GetParam().expectedSubfolder ? Images() + GetParam().expectedSubfolder : std::string();
    EXPECT_EQ(folders.GetImageDir(GetParam().kind, GetParam().file), expected);
}

// With a first-choice preference, the other folder is used when the file is absent from the first.
// With an only preference, that folder is returned whether or not the file exists there.
// NoPictures gives an empty string, and an empty file name gives units/. Another kind gives the
// bare root. A name that climbs out of units_la/ is not found there, so the fallback units/ is
// returned.
INSTANTIATE_TEST_SUITE_P(
    Preferences, VHImageFoldersDir,
    testing::Values(FolderCase{"LineArtFirstFindsLineArt", 0, 2, "Tessar.png", "units_la/"},
                    FolderCase{"LineArtFirstFallsBackToPhotos", 0, 2, "Tessar Vel.png", "units/"},
                    FolderCase{"PhotosFirstFindsPhoto", 1, 2, "Tessar Vel.png", "units/"},
                    FolderCase{"PhotosFirstFallsBackToLineArt", 1, 2, "Tessar.png", "units_la/"},
                    FolderCase{"LineArtOnly", 2, 2, "Tessar Vel.png", "units_la/"},
                    FolderCase{"PhotosOnly", 3, 2, "Tessar.png", "units/"},
                    FolderCase{"NoPictures", 4, 2, "Tessar.png", nullptr},
                    FolderCase{"EmptyFileNameGivesPhotos", 2, 2, "", "units/"},
                    FolderCase{"OtherKindsGiveTheRoot", 4, 0, "Tessar.png", ""},
                    FolderCase{"FileOutsideIsNeverFound", 0, 2, "../units/Tessar Vel.png", "units/"}),
    [](const testing::TestParamInfo<FolderCase>& info) { return std::string(info.param.name); });

TEST(VHImageFolders, WithoutARootThereAreNoPictures)
{
    // A default-constructed object has no root, so every query here gives an empty result.
    EXPECT_EQ(VHImageFolders().GetImageDir(VHImageFolders::kUnits, "Tessar.png"), "");
    EXPECT_EQ(VHImageFolders().GetImageDir(VHImageFolders::kGeneral, ""), "");
    EXPECT_EQ(VHImageFolders().UnitPicturePath("Tessar.png"), "");
    EXPECT_TRUE(VHImageFolders().UnitFolders().empty());
}

struct SearchOrderCase {
    const char* name;
    int settings;
    std::vector<std::string> subfolders;
};

class VHImageFoldersUnitFolders : public testing::TestWithParam<SearchOrderCase> {};

TEST_P(VHImageFoldersUnitFolders, InTheOrderThePreferenceLooks)
{
    std::vector<std::string> expected;
    // Expected entries are full paths, root plus subfolder, in search order. An unknown setting
    // searches no folder.
    for (const std::string& subfolder : GetParam().subfolders)
        expected.push_back(Images() + subfolder);
    EXPECT_EQ(VHImageFolders(Images(), GetParam().settings).UnitFolders(), expected);
}

INSTANTIATE_TEST_SUITE_P(Preferences, VHImageFoldersUnitFolders,
                         testing::Values(SearchOrderCase{"LineArtFirst", 0, {"units_la/", "units/"}},
                                         SearchOrderCase{"PhotosFirst", 1, {"units/", "units_la/"}},
                                         SearchOrderCase{"LineArtOnly", 2, {"units_la/"}},
                                         SearchOrderCase{"PhotosOnly", 3, {"units/"}},
                                         SearchOrderCase{"NoImages", 4, {}},
                                         SearchOrderCase{"UnknownSetting", 9, {}}),
                         [](const testing::TestParamInfo<SearchOrderCase>& info) { return info.param.name; });

// The one path the views and the exports take a unit picture from.
TEST(VHImageFolders, UnitPicturePathIsTheChosenFolderAndTheName)
{
    // UnitPicturePath joins the folder GetImageDir would pick with the name. It gives an empty
    // string for an empty name or when pictures are turned off.
    const VHImageFolders lineArtFirst(Images(), VHImageFolders::kLineArtFirst);
    EXPECT_EQ(lineArtFirst.UnitPicturePath("Tessar.png"), Images() + "units_la/Tessar.png");
    EXPECT_EQ(lineArtFirst.UnitPicturePath("Tessar Vel.png"), Images() + "units/Tessar Vel.png");
    EXPECT_EQ(lineArtFirst.UnitPicturePath(""), "");
    EXPECT_EQ(VHImageFolders(Images(), 4).UnitPicturePath("Tessar.png"), "");
}

} // namespace
