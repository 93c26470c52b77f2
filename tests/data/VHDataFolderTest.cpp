/*
 * Checks VHDataFolder against a temporary folder: listing files by extension, and reading files by
 * a name relative to the folder or by a full path. SetUp creates a subfolder named cards.xml
 * beside several files whose contents are their own names. A successful read can therefore be
 * checked against the file name.
 */
#include "data/VHDataFolder.h"

#include "TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

// A folder of a few files and a subfolder; removed at the end.
class VHDataFolderTest : public testing::Test {
protected:
    void SetUp() override
    {
        // cards.xml is a directory, so listing includes it by name but reading it fails.
        std::filesystem::create_directories(root.path / "cards.xml");
        for (const char* name : {"b.xml", "A.xml", "c.XML", "notes.txt", ".xml", "a.xml.bak"})
            TempFolder::Write(root / name, name);
    }
    std::string Folder() const { return root.path.string() + "/"; }

    TempFolder root;
};

TEST_F(VHDataFolderTest, ListsTheExtensionIgnoringCaseInByteOrder)
{
    // The extension matches in any case and a bare .xml counts, while .txt and .xml.bak are
    // skipped. Names sort by byte value, so A comes before b, and c.XML comes before cards.xml
    // because . is below a. A missing folder lists nothing.
    EXPECT_EQ(VHDataFolder(Folder()).ListFiles("xml"),
              (std::vector<std::string>{".xml", "A.xml", "b.xml", "c.XML", "cards.xml"}));
    EXPECT_TRUE(VHDataFolder(Folder() + "missing/").ListFiles("xml").empty());
}

struct ReadCase {
    const char* name;
    const char* fileName;
    bool readable;
    const char* bytes;
};

class VHDataFolderRead : public VHDataFolderTest, public testing::WithParamInterface<ReadCase> {};

TEST_P(VHDataFolderRead, ReadsOnlyFilesOfItsOwn)
{
    const VHDataFolder folder(Folder());
    // Starts non-empty so the test can see that a failed read clears the output.
    std::string bytes = "left over";
    EXPECT_EQ(folder.ReadFile(GetParam().fileName, bytes), GetParam().readable);
    EXPECT_EQ(bytes, GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Files, VHDataFolderRead,
    testing::Values(ReadCase{"File", "b.xml", true, "b.xml"}, ReadCase{"Missing", "z.xml", false, ""},
                    ReadCase{"Folder", "cards.xml", false, ""}, ReadCase{"EmptyName", "", false, ""},
                    ReadCase{"PathBeyondTheFolder", "../b.xml", false, ""}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

TEST_F(VHDataFolderTest, ReadsAPathOfItsOwn)
{
    std::string bytes;
    EXPECT_TRUE(VHDataFolder::ReadFileAt(Folder() + "A.xml", bytes));
    EXPECT_EQ(bytes, "A.xml");
    EXPECT_FALSE(VHDataFolder::ReadFileAt(Folder() + "none.xml", bytes));
    EXPECT_EQ(bytes, "");
}

} // namespace
