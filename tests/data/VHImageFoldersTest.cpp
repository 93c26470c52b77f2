#include "data/VHImageFolders.h"

#include "TestPaths.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(VHImageFolders().GetImageDir(VHImageFolders::kUnits, "Tessar.png"), "");
    EXPECT_EQ(VHImageFolders().GetImageDir(VHImageFolders::kGeneral, ""), "");
}

} // namespace
