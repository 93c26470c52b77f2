/*
 * Checks how VHImage turns a folder and a file name into a picture whose size is read from the
 * file header, and how it fits that picture into a rectangle. Setting the names loads nothing; a
 * later GetPicture or Placement call reads the file, and IsLoaded reports whether that has
 * happened. A new file name drops the loaded picture. Copies start unloaded and load their own
 * picture, while moves carry the loaded picture across. The static PlacePicture does the fitting
 * arithmetic, and AddToImageList places the picture in a list's fixed cell size.
 */
#include "model/VHImage.h"

#include "TestPaths.h"
#include "VHRectPrinting.h"
#include "model/Datacard.h"
#include "model/Unit.h"

#include <climits>
#include <gtest/gtest.h>
#include <type_traits>
#include <utility>

namespace {

// The folder ends in a slash because the image joins folder and file name without adding one, as
// the path checks below expect.
std::string PicturesFolder()
{
    return FixturesDir() + "/pictures/";
}

// Sets the folder before the file name and reads nothing, so each test decides when the picture
// gets loaded.
VHImage ImageOf(const std::string& fileName)
{
    VHImage image;
    image.SetFolder(PicturesFolder());
    image.SetFileName(fileName);
    return image;
}

} // namespace

TEST(VHImage, StartsWithTheDefaults)
{
    VHImage image;
    EXPECT_EQ(image.GetFolder(), "");
    EXPECT_EQ(image.GetFileName(), "");
    EXPECT_TRUE(image.GetKeepAspect());
    // Alignment 2 is the centring case in the placement table below.
    EXPECT_EQ(image.GetAlignment(), 2);
    EXPECT_FALSE(image.IsLoaded());
    EXPECT_EQ(image.GetPicture(), nullptr);
}

// A picture wider than tall is scaled to the full width, anything else to the full height, and the
// spare width is shared out by alignment. For 100x200 in 60x60 the height is 60 and the width
// 60*100/200 = 30, leaving 30 spare: alignment 0 shifts the picture by all 30, alignment 1 by
// none, and any other value by 15.
TEST(VHImage, PlacesAPictureInItsRectangle)
{
    struct Case {
        const char* name;
        int pictureWidth, pictureHeight;
        int left, top, width, height;
        bool keepAspect;
        int alignment;
        VHRect expected;
    };
    // For "landscape height truncates", 100*200/300 = 66.67 becomes 66. For "odd spare halves
    // toward zero", width 61 leaves 31 spare and 31/2 is 15. In the narrow case the spare is 10-30
    // = -20, so the picture starts at -10. In the huge cases INT_MIN + INT_MAX gives -1, and a
    // right-aligned left edge of INT_MAX plus a spare of INT_MAX-1 is expected to stay at INT_MAX.
    const Case cases[] = {
        {"landscape takes the full width at the top", 200, 100, 0, 0, 60, 60, true, 2, {0, 0, 60, 30}},
        {"portrait aligned right", 100, 200, 0, 0, 60, 60, true, 0, {30, 0, 60, 60}},
        {"portrait aligned left", 100, 200, 0, 0, 60, 60, true, 1, {0, 0, 30, 60}},
        {"portrait centred", 100, 200, 0, 0, 60, 60, true, 2, {15, 0, 45, 60}},
        {"any other alignment centres", 100, 200, 0, 0, 60, 60, true, 9, {15, 0, 45, 60}},
        {"square counts as portrait", 60, 60, 0, 0, 60, 40, true, 2, {10, 0, 50, 40}},
        {"offset rectangle", 100, 200, 100, 50, 60, 60, true, 2, {115, 50, 145, 110}},
        {"odd spare halves toward zero", 100, 200, 0, 0, 61, 60, true, 2, {15, 0, 45, 60}},
        {"landscape height truncates", 300, 200, 0, 0, 100, 100, true, 2, {0, 0, 100, 66}},
        {"landscape overruns a flat rectangle", 200, 100, 0, 0, 60, 20, true, 2, {0, 0, 60, 30}},
        {"portrait overruns a narrow rectangle", 100, 200, 0, 0, 10, 60, true, 2, {-10, 0, 20, 60}},
        {"aspect not kept stretches", 200, 100, 5, 5, 60, 60, false, 2, {5, 5, 65, 65}},
        {"zero width draws at natural size", 200, 100, 3, 4, 0, 60, true, 2, {3, 4, 203, 104}},
        {"negative height draws at natural size", 100, 200, 0, 0, 60, -1, true, 2, {0, 0, 100, 200}},
        {"picture without width takes no room", 0, 100, 7, 8, 60, 60, true, 2, {7, 8, 7, 8}},
        {"picture without height takes no room", 100, 0, 7, 8, 60, 60, true, 2, {7, 8, 7, 8}},
        {"huge sizes stay in range",
         1,
         INT_MAX,
         INT_MAX,
         0,
         INT_MAX,
         INT_MAX,
         true,
         0,
         {INT_MAX, 0, INT_MAX, INT_MAX}},
        {"huge landscape stays in range",
         INT_MAX,
         1,
         INT_MIN,
         0,
         INT_MAX,
         INT_MAX,
         true,
         2,
         {INT_MIN, 0, -1, 1}},
    };
    // One loop covers every row, so the case name goes with each failure.
    for (const Case& testCase : cases) {
        const VHRect placed =
            VHImage::PlacePicture(testCase.pictureWidth, testCase.pictureHeight, testCase.left, testCase.top,
                                  testCase.width, testCase.height, testCase.keepAspect, testCase.alignment);
        EXPECT_EQ(placed, testCase.expected) << testCase.name;
    }
}

// Truncated files and files that are no picture still give a picture object, with a zero size. The
// path is the plain join of folder and file name.
TEST(VHImage, ReadsThePictureSizeFromTheFileHeader)
{
    struct Case {
        const char* fileName;
        int width;
        int height;
    };
    const Case cases[] = {
        {"landscape.png", 200, 100}, {"square.png", 60, 60},  {"portrait.jpg", 100, 200},
        {"topdown.bmp", 3, 2},       {"truncated.png", 0, 0}, {"truncated.jpg", 0, 0},
        {"not-a-picture.png", 0, 0},
    };
    for (const Case& testCase : cases) {
        VHImage image = ImageOf(testCase.fileName);
        const VHPicture* picture = image.GetPicture();
        ASSERT_NE(picture, nullptr) << testCase.fileName;
        EXPECT_EQ(picture->path, PicturesFolder() + testCase.fileName);
        EXPECT_EQ(picture->width, testCase.width) << testCase.fileName;
        EXPECT_EQ(picture->height, testCase.height) << testCase.fileName;
    }
}

// Alignment 0 gives the right-aligned rectangle from the table, which needs the header size, so
// the file is read on demand.
TEST(VHImage, PlacementLoadsThePictureWhenFirstNeeded)
{
    VHImage image = ImageOf("portrait.jpg");
    EXPECT_FALSE(image.IsLoaded());
    image.SetAlignment(0);
    EXPECT_EQ(image.Placement(0, 0, 60, 60), (VHRect{30, 0, 60, 60}));
    EXPECT_TRUE(image.IsLoaded());
}

// These are three ways of having nothing to draw. A missing file gives no picture and an empty
// placement. A file whose header gives no size places as a zero rectangle at the origin. A folder
// without a file name gives no picture.
TEST(VHImage, PictureWithoutAFileIsNotDrawn)
{
    VHImage image = ImageOf("missing.png");
    EXPECT_EQ(image.GetPicture(), nullptr);
    EXPECT_FALSE(image.Placement(0, 0, 60, 60).has_value());

    VHImage unreadable = ImageOf("not-a-picture.png");
    EXPECT_EQ(unreadable.Placement(0, 0, 60, 60), (VHRect{0, 0, 0, 0}));

    VHImage folderOnly;
    folderOnly.SetFolder(PicturesFolder());
    EXPECT_EQ(folderOnly.GetPicture(), nullptr);
}

// Setting the same file name or changing only the folder keeps the loaded picture. Only a
// different file name drops it, and the next GetPicture reads the new header; square.png is 60
// wide.
TEST(VHImage, FileNameChangeDropsTheLoadedPicture)
{
    VHImage image = ImageOf("landscape.png");
    ASSERT_NE(image.GetPicture(), nullptr);

    image.SetFileName("landscape.png");
    EXPECT_TRUE(image.IsLoaded());

    image.SetFolder("/nowhere/");
    EXPECT_TRUE(image.IsLoaded());
    image.SetFolder(PicturesFolder());

    image.SetFileName("square.png");
    EXPECT_FALSE(image.IsLoaded());
    ASSERT_NE(image.GetPicture(), nullptr);
    EXPECT_EQ(image.GetPicture()->width, 60);
}

// LoadFromFile records the file name even when it fails, and the failure also clears the earlier
// picture, so placement then has nothing to place.
TEST(VHImage, LoadingAMissingFileDropsThePreviousPicture)
{
    VHImage image = ImageOf("landscape.png");
    ASSERT_TRUE(image.LoadFromFile("landscape.png"));

    EXPECT_FALSE(image.LoadFromFile("missing.png"));
    EXPECT_EQ(image.GetFileName(), "missing.png");
    EXPECT_FALSE(image.IsLoaded());
    EXPECT_FALSE(image.Placement(0, 0, 60, 60).has_value());
}

// "pictures" names a directory under the fixtures folder, and loading it reports false.
TEST(VHImage, LoadingADirectoryLoadsNothing)
{
    VHImage image;
    image.SetFolder(FixturesDir() + "/");
    EXPECT_FALSE(image.LoadFromFile("pictures"));
}

TEST(VHImage, CopiesKeepTheNamesButLoadTheirOwnPicture)
{
    VHImage original = ImageOf("portrait.jpg");
    original.SetAlignment(1);
    original.SetKeepAspect(false);
    ASSERT_NE(original.GetPicture(), nullptr);

    VHImage copy(original);
    EXPECT_EQ(copy.GetFolder(), original.GetFolder());
    EXPECT_EQ(copy.GetFileName(), "portrait.jpg");
    EXPECT_EQ(copy.GetAlignment(), 1);
    EXPECT_FALSE(copy.GetKeepAspect());
    EXPECT_FALSE(copy.IsLoaded());
    ASSERT_NE(copy.GetPicture(), nullptr);
    EXPECT_NE(copy.GetPicture(), original.GetPicture());

    VHImage assigned = ImageOf("landscape.png");
    ASSERT_NE(assigned.GetPicture(), nullptr);
    assigned = original;
    EXPECT_FALSE(assigned.IsLoaded());
    EXPECT_EQ(assigned.GetFileName(), "portrait.jpg");
    ASSERT_NE(assigned.GetPicture(), nullptr);
    EXPECT_EQ(assigned.GetPicture()->height, 200);

    // Assigning a picture to itself keeps what it has loaded.
    const VHImage& same = assigned;
    assigned = same;
    EXPECT_TRUE(assigned.IsLoaded());
}

// Unlike copying, moving keeps the loaded picture and leaves the source unloaded; the
// use-after-move checks rely on that defined state.
TEST(VHImage, MovesHandTheLoadedPictureOver)
{
    VHImage original = ImageOf("portrait.jpg");
    original.SetAlignment(1);
    ASSERT_NE(original.GetPicture(), nullptr);

    VHImage moved(std::move(original));
    EXPECT_EQ(moved.GetFileName(), "portrait.jpg");
    EXPECT_EQ(moved.GetAlignment(), 1);
    EXPECT_TRUE(moved.IsLoaded());
    EXPECT_FALSE(original.IsLoaded()); // NOLINT(bugprone-use-after-move): what is left is defined

    VHImage assigned = ImageOf("landscape.png");
    ASSERT_NE(assigned.GetPicture(), nullptr);
    assigned = std::move(moved);
    EXPECT_EQ(assigned.GetFileName(), "portrait.jpg");
    ASSERT_TRUE(assigned.IsLoaded());
    EXPECT_EQ(assigned.GetPicture()->height, 200);
    EXPECT_FALSE(moved.IsLoaded()); // NOLINT(bugprone-use-after-move)
}

// Records that hold a picture move without copying when a vector of them grows.
static_assert(std::is_nothrow_move_constructible_v<VHImage>);
static_assert(std::is_nothrow_move_constructible_v<Datacard>);
static_assert(std::is_nothrow_move_constructible_v<Unit>);

// The list cell is 60x60, so the placements match the table: portrait centred at {15,0,45,60} and
// landscape at {0,0,60,30}. Index -1 adds landscape first, index 0 puts portrait ahead of it, and
// index 7, past the end, still lands last. The missing file adds an entry with no picture and an
// empty path. A null list adds nothing, which leaves three entries.
TEST(VHImage, AddsItselfToAnImageList)
{
    VHImageList list(60, 60);
    VHImage landscape = ImageOf("landscape.png");
    VHImage portrait = ImageOf("portrait.jpg");
    VHImage missing = ImageOf("missing.png");

    landscape.AddToImageList(&list, -1);
    portrait.AddToImageList(&list, 0);
    missing.AddToImageList(&list, 7);
    landscape.AddToImageList(nullptr, 0);

    ASSERT_EQ(list.entries.size(), 3u);
    EXPECT_EQ(list.entries[0].path, PicturesFolder() + "portrait.jpg");
    EXPECT_EQ(list.entries[0].placement, (VHRect{15, 0, 45, 60}));
    EXPECT_EQ(list.entries[1].path, PicturesFolder() + "landscape.png");
    EXPECT_EQ(list.entries[1].placement, (VHRect{0, 0, 60, 30}));
    EXPECT_FALSE(list.entries[2].hasPicture);
    EXPECT_EQ(list.entries[2].path, "");
}
