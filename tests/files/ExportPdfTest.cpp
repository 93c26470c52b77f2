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

TEST_F(ExportPdfTest, WritesTheDocumentAndStartsTheStamperWithAnArgumentList)
{
    ASSERT_TRUE(handler.ExportPdf(&world.roster, pdfPath, &world.catalog, false));

    EXPECT_EQ(VHFileHandler::PdfDocumentPath(pdfPath), documentPath);
    EXPECT_NE(TempFolder::Read(documentPath).find("href=\"\""), std::string::npos);
    ASSERT_EQ(platform.started.size(), 1u);
    EXPECT_EQ(platform.started[0].program, "/opt/vornhald/bin/vornhald-stamper");
    EXPECT_EQ(platform.started[0].arguments,
              (std::vector<std::string>{"-i", documentPath, "-o", pdfPath, "-t", "/opt/vornhald/templates",
                                        "-d", "/opt/vornhald/images/units"}));
    EXPECT_TRUE(handler.GetExportError().empty());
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

TEST_F(ExportPdfTest, MissingFolderFailsBeforeStartingAnything)
{
    EXPECT_FALSE(handler.ExportPdf(&world.roster, target / "missing/Army.pdf", &world.catalog, true));
    EXPECT_EQ(handler.GetExportError(), "Export failed");
    EXPECT_TRUE(platform.started.empty());
}

TEST_F(ExportPdfTest, StamperThatCannotBeStartedIsReported)
{
    platform.startResult = false;
    EXPECT_FALSE(handler.ExportPdf(&world.roster, pdfPath, &world.catalog, false));
    EXPECT_EQ(handler.GetExportError(), "Failed to start the PDF stamper /opt/vornhald/bin/vornhald-stamper");
}

} // namespace
