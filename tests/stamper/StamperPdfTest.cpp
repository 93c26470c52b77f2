#include "ExportTempFolder.h"
#include "ExportTestRoster.h"
#include "TestPaths.h"
#include "files/VHFileHandler.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string Quoted(const std::string& text)
{
    return "'" + text + "'";
}

// Runs the stamper the way the PDF export starts it; the exit status.
int RunStamper(const std::vector<std::string>& arguments, const std::string& errorFile)
{
    std::string command = Quoted(VH_STAMPER_PROGRAM);
    for (const std::string& argument : arguments)
        command += " " + Quoted(argument);
    const int status = std::system((command + " 2>" + Quoted(errorFile)).c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string PdfText(const std::string& pdf, const std::string& textFile)
{
    std::system((Quoted(VH_PDFTOTEXT) + " " + Quoted(pdf) + " " + Quoted(textFile)).c_str());
    return ExportTempFolder::Read(textFile);
}

class StamperPdfTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (std::string(VH_PDFTOTEXT).empty() || std::string(VH_PDFTOTEXT).ends_with("NOTFOUND"))
            GTEST_SKIP() << "pdftotext is not installed";
        ASSERT_TRUE(handler.ExportRosterXml(&world.roster, documentPath, &world.catalog));
    }

    ExportTestWorld world;
    VHFileHandler handler{""};
    ExportTempFolder folder;
    std::string documentPath = folder / "pdfroster.xml";
    std::string pdfPath = folder / "Army.pdf";
    std::string templates = GameDataDir() + "/templates";
    std::string pictures = GameDataDir() + "/images/units";
};

TEST_F(StamperPdfTest, PdfHoldsEveryUnitAndItsTV)
{
    ASSERT_EQ(
        RunStamper({"-i", documentPath, "-o", pdfPath, "-t", templates, "-d", pictures}, folder / "err"), 0)
        << ExportTempFolder::Read(folder / "err");

    const std::string pdf = ExportTempFolder::Read(pdfPath);
    EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
    const std::string text = PdfText(pdfPath, folder / "army.txt");
    for (const char* expected :
         {"Iron Vanguard", "27 TV", "Strike Cadre", "Fire Support Cadre", "Reeve Captain",
          "Red Two (Hedge Rider Lancer)", "Aurel Battery", "Kiln Tractor", "50 TV", "60 TV", "20 TV", "HM"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    // The summary page and one data-card page per unit.
    EXPECT_GE(std::count(text.begin(), text.end(), '\f'), 5);
    // Nothing is left under a temporary name.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.path))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

TEST_F(StamperPdfTest, PicturesAreIncluded)
{
    fs::create_directories(folder.path / "pictures");
    fs::copy_file(GameDataDir() + "/images/units/Reeve Captain.jpg", folder / "pictures/Reeve Captain.jpg");
    ASSERT_EQ(RunStamper({"-i", documentPath, "-o", pdfPath, "-t", templates, "-d", folder / "pictures"},
                         folder / "err"),
              0);
    const std::string withPicture = ExportTempFolder::Read(pdfPath);
    fs::remove(folder / "pictures/Reeve Captain.jpg");
    ASSERT_EQ(RunStamper({"-i", documentPath, "-o", pdfPath, "-t", templates, "-d", folder / "pictures"},
                         folder / "err"),
              0);
    const std::string withoutPicture = ExportTempFolder::Read(pdfPath);
    EXPECT_NE(withPicture.find("/Subtype /Image"), std::string::npos);
    EXPECT_EQ(withoutPicture.find("/Subtype /Image"), std::string::npos);
}

struct FailureCase {
    const char* name;
    std::vector<std::string> arguments; // "{doc}", "{pdf}", "{templates}" stand for the test's paths
    int status;
};

class StamperFailures : public StamperPdfTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(StamperFailures, ExitNonZeroAndKeepTheOldPdf)
{
    ExportTempFolder::Write(pdfPath, "old pdf");
    ExportTempFolder::Write(folder / "broken.xml", "<roster><combatGroup>");
    std::vector<std::string> arguments;
    for (const std::string& argument : GetParam().arguments) {
        if (argument == "{doc}")
            arguments.push_back(documentPath);
        else if (argument == "{pdf}")
            arguments.push_back(pdfPath);
        else if (argument == "{templates}")
            arguments.push_back(templates);
        else if (argument == "{broken}")
            arguments.push_back(folder / "broken.xml");
        else
            arguments.push_back(argument);
    }
    EXPECT_EQ(RunStamper(arguments, folder / "err"), GetParam().status);
    EXPECT_FALSE(ExportTempFolder::Read(folder / "err").empty());
    EXPECT_EQ(ExportTempFolder::Read(pdfPath), "old pdf");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StamperFailures,
    testing::Values(
        FailureCase{"NoArguments", {}, 2}, FailureCase{"UnknownOption", {"-x", "{doc}"}, 2},
        FailureCase{"MissingDocument", {"-i", "/no/such.xml", "-o", "{pdf}", "-t", "{templates}"}, 1},
        FailureCase{"BrokenDocument", {"-i", "{broken}", "-o", "{pdf}", "-t", "{templates}"}, 1},
        FailureCase{"MissingTemplates", {"-i", "{doc}", "-o", "{pdf}", "-t", "/no/templates"}, 1}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

} // namespace
