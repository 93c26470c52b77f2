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
        environment.stamperProgram = "/opt/vornhald/bin/vornhald-stamper";
        environment.templatesFolder = "/opt/vornhald/templates/";
        environment.pictureFolder = "/opt/vornhald/images/units/";
        handler.SetExportEnvironment(environment);
    }

    ExportTestWorld world;
    RecordingPlatform platform;
    VHExportEnvironment environment;
    VHFileHandler handler{""};
    TempFolder target;
    std::string pdfPath = target / "Army.pdf";
    std::string documentPath = target / "pdfroster.xml";
};

// The application starts the stamper and watches its exit: the export only says how.
TEST_F(ExportPdfTest, WritesTheDocumentAndAnswersTheStamperWithAnArgumentList)
{
    const ExportResult result = handler.ExportPdf(&world.roster, pdfPath, &world.catalog, false);
    ASSERT_TRUE(result) << result.error;

    EXPECT_EQ(VHFileHandler::PdfDocumentPath(pdfPath), documentPath);
    EXPECT_NE(TempFolder::Read(documentPath).find("href=\"\""), std::string::npos);
    EXPECT_TRUE(platform.started.empty());
    EXPECT_EQ(result.program, "/opt/vornhald/bin/vornhald-stamper");
    EXPECT_EQ(result.arguments,
              (std::vector<std::string>{"-i", documentPath, "-o", pdfPath, "-t", "/opt/vornhald/templates",
                                        "-d", "/opt/vornhald/images/units"}));
    EXPECT_EQ(result.startFailedMessage,
              "Failed to start the PDF stamper /opt/vornhald/bin/vornhald-stamper");
    EXPECT_TRUE(result.error.empty());
    EXPECT_EQ(platform.busyCount, 0);
}

TEST_F(ExportPdfTest, ReplacingDeletesTheOldPdfAndDocumentFirst)
{
    TempFolder::Write(pdfPath, "old pdf");
    TempFolder::Write(documentPath, "old document");
    ASSERT_TRUE(handler.ExportPdf(&world.roster, pdfPath, &world.catalog, true));
    EXPECT_FALSE(fs::exists(pdfPath));
    EXPECT_NE(TempFolder::Read(documentPath), "old document");
}

TEST_F(ExportPdfTest, KeepingTheOldPdfStillWritesTheDocument)
{
    TempFolder::Write(pdfPath, "old pdf");
    ASSERT_TRUE(handler.ExportPdf(&world.roster, pdfPath, &world.catalog, false));
    EXPECT_EQ(TempFolder::Read(pdfPath), "old pdf");
    EXPECT_TRUE(fs::exists(documentPath));
}

TEST_F(ExportPdfTest, MissingFolderFailsWithNoProgramToStart)
{
    const ExportResult result =
        handler.ExportPdf(&world.roster, target / "missing/Army.pdf", &world.catalog, true);
    EXPECT_FALSE(result);
    EXPECT_EQ(result.error, "Export failed");
    EXPECT_NE(result.reason.find("does not exist"), std::string::npos) << result.reason;
    EXPECT_TRUE(result.program.empty());
    EXPECT_TRUE(result.arguments.empty());
}

TEST_F(ExportPdfTest, NoRosterDeletesNothing)
{
    TempFolder::Write(pdfPath, "old pdf");
    EXPECT_FALSE(handler.ExportPdf(nullptr, pdfPath, &world.catalog, true));
    EXPECT_EQ(TempFolder::Read(pdfPath), "old pdf");
}

} // namespace
