/*
 * Tests the PDF export, which writes an XML roster document next to the target PDF and returns the
 * stamper program, its argument list and a start-failure message for the caller to run, instead of
 * starting anything itself. Each test gets a fresh temporary folder, the in-memory roster world
 * and a handler whose export environment SetUp fills in. The tests cover the argument order,
 * picture folders for each image setting, replacing or keeping an old PDF, a missing target folder
 * and a null roster.
 */
#include "ExportTestRoster.h"
#include "RecordingPlatform.h"
#include "TempFolder.h"
#include "files/VHFileHandler.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class ExportPdfTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The templates folder ends in a slash here, but the expected -t argument has none.
        environment.stamperProgram = "/opt/vornhald/bin/vornhald-stamper";
        environment.templatesFolder = "/opt/vornhald/templates/";
        // Photos only, so the default argument list carries a single -d folder, "units".
        environment.imageFolders = VHImageFolders("/opt/vornhald/images/", VHImageFolders::kPhotosOnly);
        handler.SetExportEnvironment(environment);
    }

    ExportTestWorld world;
    RecordingPlatform platform;
    VHExportEnvironment environment;
    // Built with an empty folder path, unlike the round-trip test, which passes the game-data XML
    // folder.
    VHFileHandler handler{""};
    TempFolder target;
    // Members initialize in declaration order, so target must stay declared above the two paths
    // built from it.
    std::string pdfPath = target / "Army.pdf";
    std::string documentPath = target / "pdfroster.xml";
};

// The application starts the stamper and watches its exit: the export only says how.
TEST_F(ExportPdfTest, WritesTheDocumentAndAnswersTheStamperWithAnArgumentList)
{
    const ExportResult result = handler.ExportPdf(&world.roster, pdfPath, &world.catalog, false);
    ASSERT_TRUE(result) << result.error;

    // The document path sits in the same folder as the PDF under the fixed name pdfroster.xml.
    EXPECT_EQ(VHFileHandler::PdfDocumentPath(pdfPath), documentPath);
    EXPECT_NE(TempFolder::Read(documentPath).find("href=\"\""), std::string::npos);
    // The export itself starts nothing on the recording platform; it only returns what to start.
    EXPECT_TRUE(platform.started.empty());
    EXPECT_EQ(result.program, "/opt/vornhald/bin/vornhald-stamper");
    EXPECT_EQ(result.arguments,
              (std::vector<std::string>{"-i", documentPath, "-o", pdfPath, "-t", "/opt/vornhald/templates",
                                        "-d", "/opt/vornhald/images/units"}));
    EXPECT_EQ(result.startFailedMessage,
              "Failed to start the PDF stamper /opt/vornhald/bin/vornhald-stamper");
    EXPECT_TRUE(result.error.empty());
    // The recording platform's busy count is expected back at zero once the export returns.
    EXPECT_EQ(platform.busyCount, 0);
}

// One image setting and the picture folders it should produce.
struct PictureFolderCase {
    const char* name;
    int imageSettings;
    // The -d arguments, below /opt/vornhald/images/.
    std::vector<std::string> folders;
};

class ExportPdfPictureFolders : public ExportPdfTest,
                                public testing::WithParamInterface<PictureFolderCase> {};

// The stamper takes each picture from the first -d folder that holds it, so the folders come in the
// order the views look in them.
TEST_P(ExportPdfPictureFolders, FollowTheImageSettings)
{
    // Overrides the photos-only folders from SetUp and hands the environment to the handler again
    // so the new setting takes effect.
    environment.imageFolders = VHImageFolders("/opt/vornhald/images/", GetParam().imageSettings);
    handler.SetExportEnvironment(environment);
    const ExportResult result = handler.ExportPdf(&world.roster, pdfPath, &world.catalog, false);
    ASSERT_TRUE(result) << result.error;
    // The -i, -o and -t pairs never change; only the -d pairs that follow depend on the setting.
    std::vector<std::string> expected{"-i", documentPath, "-o", pdfPath, "-t", "/opt/vornhald/templates"};
    for (const std::string& folder : GetParam().folders) {
        expected.push_back("-d");
        expected.push_back("/opt/vornhald/images/" + folder);
    }
    EXPECT_EQ(result.arguments, expected);
}

// The lambda uses each case's name as the test-name suffix. The last case expects no -d argument
// at all.
INSTANTIATE_TEST_SUITE_P(
    ImageSettings, ExportPdfPictureFolders,
    testing::Values(PictureFolderCase{"LineArtFirst", VHImageFolders::kLineArtFirst, {"units_la", "units"}},
                    PictureFolderCase{"PhotosFirst", VHImageFolders::kPhotosFirst, {"units", "units_la"}},
                    PictureFolderCase{"LineArtOnly", VHImageFolders::kLineArtOnly, {"units_la"}},
                    PictureFolderCase{"PhotosOnly", VHImageFolders::kPhotosOnly, {"units"}},
                    PictureFolderCase{"NoImages", 4, {}}),
    [](const testing::TestParamInfo<PictureFolderCase>& info) { return info.param.name; });

TEST_F(ExportPdfTest, ReplacingDeletesTheOldPdfAndDocumentFirst)
{
    TempFolder::Write(pdfPath, "old pdf");
    TempFolder::Write(documentPath, "old document");
    // With replace set, the old PDF is deleted and the old document is overwritten.
    ASSERT_TRUE(handler.ExportPdf(&world.roster, pdfPath, &world.catalog, true));
    EXPECT_FALSE(fs::exists(pdfPath));
    EXPECT_NE(TempFolder::Read(documentPath), "old document");
}

TEST_F(ExportPdfTest, KeepingTheOldPdfStillWritesTheDocument)
{
    TempFolder::Write(pdfPath, "old pdf");
    // Without replace, the old PDF keeps its bytes while a fresh document still appears.
    ASSERT_TRUE(handler.ExportPdf(&world.roster, pdfPath, &world.catalog, false));
    EXPECT_EQ(TempFolder::Read(pdfPath), "old pdf");
    EXPECT_TRUE(fs::exists(documentPath));
}

TEST_F(ExportPdfTest, MissingFolderFailsWithNoProgramToStart)
{
    // The folder "missing" is never created, so writing the document cannot succeed.
    const ExportResult result =
        handler.ExportPdf(&world.roster, target / "missing/Army.pdf", &world.catalog, true);
    EXPECT_FALSE(result);
    EXPECT_EQ(result.error, "Export failed");
    EXPECT_NE(result.reason.find("does not exist"), std::string::npos) << result.reason;
    // A failed export gives no program or arguments, so the caller has nothing to start.
    EXPECT_TRUE(result.program.empty());
    EXPECT_TRUE(result.arguments.empty());
}

TEST_F(ExportPdfTest, NoRosterDeletesNothing)
{
    TempFolder::Write(pdfPath, "old pdf");
    // A null roster fails before anything is deleted, even with replace set.
    EXPECT_FALSE(handler.ExportPdf(nullptr, pdfPath, &world.catalog, true));
    EXPECT_EQ(TempFolder::Read(pdfPath), "old pdf");
}

} // namespace
