/*
 * Runs the external stamper program on a roster document and checks the PDF it writes. SetUp
 * exports a test roster to XML through VHFileHandler; each test then starts the program through
 * the shell with -i, -o, -t and -d options and reads the result both as raw bytes and as text from
 * pdftotext. The tests cover unit names and TV values, pictures and the order of picture folders,
 * a roster of the bundled data set, odd but well-formed input, and a parameterised set of bad
 * invocations that must fail without touching an existing PDF. Every test is skipped when
 * pdftotext is not found.
 */
#include "ExportGameDataRoster.h"
#include "ExportTestRoster.h"
#include "TempFolder.h"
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
    // stderr goes to errorFile so a failing test can print it and the failure cases can check
    // something was written.
    const int status = std::system((command + " 2>" + Quoted(errorFile)).c_str());
    // std::system returns a wait status; -1 marks a program that did not exit normally, which
    // never equals the expected 0, 1 or 2.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The PDF's text with its line breaks as blanks, since a narrow table cell may wrap a name; page breaks stay.
std::string PdfText(const std::string& pdf, const std::string& textFile)
{
    std::system((Quoted(VH_PDFTOTEXT) + " " + Quoted(pdf) + " " + Quoted(textFile)).c_str());
    std::string text = TempFolder::Read(textFile);
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

class StamperPdfTest : public testing::Test {
protected:
    void SetUp() override
    {
        // An empty path or one ending in NOTFOUND is taken as pdftotext being absent, and the test
        // is skipped rather than failed.
        if (std::string(VH_PDFTOTEXT).empty() || std::string(VH_PDFTOTEXT).ends_with("NOTFOUND"))
            GTEST_SKIP() << "pdftotext is not installed";
        // ASSERT in SetUp keeps the test body from running without a document.
        ASSERT_TRUE(handler.ExportRosterXml(&world.roster, documentPath, &world.catalog));
    }

    ExportTestWorld world;
    VHFileHandler handler{""};
    TempFolder folder;
    // Both paths sit in the test's own temporary folder, so tests never share output.
    std::string documentPath = folder / "pdfroster.xml";
    std::string pdfPath = folder / "Army.pdf";
    std::string templates = GameDataDir() + "/templates";
    std::string pictures = GameDataDir() + "/images/units";
};

TEST_F(StamperPdfTest, PdfHoldsEveryUnitAndItsTV)
{
    ASSERT_EQ(
        RunStamper({"-i", documentPath, "-o", pdfPath, "-t", templates, "-d", pictures}, folder / "err"), 0)
        << TempFolder::Read(folder / "err");

    const std::string pdf = TempFolder::Read(pdfPath);
    // rfind from position 0 only checks whether the file starts with %PDF-.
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

// Two runs into the same pdfPath, with the picture present and after removing it, compared by the
// image object in the raw PDF bytes; the first result is read before the second run overwrites it.
TEST_F(StamperPdfTest, PicturesAreIncluded)
{
    fs::create_directories(folder.path / "pictures");
    // The file is named after the unit Reeve Captain, which is how the run is expected to find it.
    fs::copy_file(GameDataDir() + "/images/units/Reeve Captain.jpg", folder / "pictures/Reeve Captain.jpg");
    ASSERT_EQ(RunStamper({"-i", documentPath, "-o", pdfPath, "-t", templates, "-d", folder / "pictures"},
                         folder / "err"),
              0);
    const std::string withPicture = TempFolder::Read(pdfPath);
    fs::remove(folder / "pictures/Reeve Captain.jpg");
    ASSERT_EQ(RunStamper({"-i", documentPath, "-o", pdfPath, "-t", templates, "-d", folder / "pictures"},
                         folder / "err"),
              0);
    const std::string withoutPicture = TempFolder::Read(pdfPath);
    EXPECT_NE(withPicture.find("/Subtype /Image"), std::string::npos);
    EXPECT_EQ(withoutPicture.find("/Subtype /Image"), std::string::npos);
}

// The export hands over one -d per picture folder, in the order the views look in them.
TEST_F(StamperPdfTest, PictureComesFromTheFirstFolderThatHoldsIt)
{
    fs::create_directories(folder.path / "first");
    fs::create_directories(folder.path / "second");
    fs::copy_file(GameDataDir() + "/images/units/Reeve Captain.jpg", folder / "second/Reeve Captain.jpg");
    const std::vector<std::string> arguments{"-i", documentPath,     "-o", pdfPath,          "-t", templates,
                                             "-d", folder / "first", "-d", folder / "second"};
    // first is still empty, so the picture is found in second.
    ASSERT_EQ(RunStamper(arguments, folder / "err"), 0) << TempFolder::Read(folder / "err");
    EXPECT_NE(TempFolder::Read(pdfPath).find("/Subtype /Image"), std::string::npos);

    // A file of that name in the first folder is the one taken, even one that cannot be decoded.
    TempFolder::Write(folder / "first/Reeve Captain.jpg", "not a picture");
    ASSERT_EQ(RunStamper(arguments, folder / "err"), 0) << TempFolder::Read(folder / "err");
    // The undecodable file in first is expected to give no image while the run still exits 0.
    EXPECT_EQ(TempFolder::Read(pdfPath).find("/Subtype /Image"), std::string::npos);
}

// A roster of the bundled data set, as the PDF export writes it: every unit with its TV, and the pictures
// the data set has.
TEST_F(StamperPdfTest, RosterOfTheBundledDataSet)
{
    ExportGameDataRoster data;
    ASSERT_TRUE(data.built);
    // Exported with the data set's own reader, so the document holds its units, not the fixture's.
    ASSERT_TRUE(handler.ExportRosterXml(&data.roster, documentPath, &data.reader));
    ASSERT_EQ(
        RunStamper({"-i", documentPath, "-o", pdfPath, "-t", templates, "-d", pictures}, folder / "err"), 0)
        << TempFolder::Read(folder / "err");

    const std::string text = PdfText(pdfPath, folder / "patrol.txt");
    EXPECT_NE(text.find(data.roster.name), std::string::npos);
    EXPECT_NE(text.find(std::to_string(data.roster.GetTotalTV()) + " TV"), std::string::npos);
    std::size_t units = 0;
    for (const CombatGroup& group : data.roster.combatGroups) {
        EXPECT_NE(text.find(group.GetName()), std::string::npos) << group.GetName();
        for (const Unit& unit : group.units) {
            ++units;
            EXPECT_NE(text.find(unit.GetName()), std::string::npos) << unit.GetName();
            // Each unit's TV comes from its group's GetUnitTV and must appear with the TV suffix.
            EXPECT_NE(text.find(std::to_string(group.GetUnitTV(&unit)) + " TV"), std::string::npos);
        }
    }
    // At least one page per unit plus the summary page; the cast is needed because std::count
    // returns a signed type.
    EXPECT_GE(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\f')), units + 1);
    EXPECT_NE(TempFolder::Read(pdfPath).find("/Subtype /Image"), std::string::npos);
}

// A well-formed document that lacks what the program writes (attributes, cards, weapons' children) or holds
// absurdly long texts and pictures named outside the pictures folder still gives a PDF.
TEST_F(StamperPdfTest, OddButWellFormedDocumentStillPrints)
{
    const std::string odd = folder / "odd.xml";
    // A 200000-letter roster name, an empty unit, a photo path climbing out of its folder, an
    // unknown stat zeal and empty weapon and perk elements must all be accepted.
    TempFolder::Write(
        odd,
        "<roster name=\"" + std::string(200000, 'A') +
            "\"><combatGroup><unit/><unit name=\"Lone {{title}}\" photo=\"images/../../../etc/passwd\">"
            "<datacard><stats><zeal>high</zeal></stats><weapons><weapon/></weapons><perks><perk/></perks>"
            "</datacard></unit></combatGroup><combatGroup/><weaponList><weapon/></weaponList></roster>");
    ASSERT_EQ(RunStamper({"-i", odd, "-o", pdfPath, "-t", templates, "-d", pictures}, folder / "err"), 0)
        << TempFolder::Read(folder / "err");
    const std::string text = PdfText(pdfPath, folder / "odd.txt");
    // The braces are expected to print as written.
    EXPECT_NE(text.find("Lone {{title}}"), std::string::npos);
    EXPECT_NE(text.find("zeal"), std::string::npos);
    // No picture is embedded, not even from the photo path outside the pictures folder.
    EXPECT_EQ(TempFolder::Read(pdfPath).find("/Subtype /Image"), std::string::npos);
}

// status is the expected exit code: 2 for a bad command line, 1 for a document, output or template
// path that cannot be used.
struct FailureCase {
    const char* name;
    // "{doc}", "{pdf}", "{templates}", "{folder}" and "{file:name}" stand for the test's paths.
    std::vector<std::string> arguments;
    int status;
};

// Deriving from StamperPdfTest makes SetUp export the valid document at documentPath, which the
// {doc} cases use.
class StamperFailures : public StamperPdfTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(StamperFailures, ExitNonZeroAndKeepTheOldPdf)
{
    // Every case must leave these bytes at the output path unchanged.
    TempFolder::Write(pdfPath, "old pdf");
    TempFolder::Write(folder / "broken.xml", "<roster><combatGroup>");
    TempFolder::Write(folder / "other.xml", "<?xml version=\"1.0\"?><html><body/></html>");
    TempFolder::Write(folder / "empty.xml", "");
    // Explicit length 16 because the bytes contain NULs, which would end a plain C string early.
    TempFolder::Write(folder / "binary.xml", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    std::vector<std::string> arguments;
    // {file:name} becomes that name in the folder: substr(6, size - 7) drops the six characters of
    // {file: and the closing brace, so {file:empty.xml} gives empty.xml.
    for (const std::string& argument : GetParam().arguments) {
        if (argument == "{doc}")
            arguments.push_back(documentPath);
        else if (argument == "{pdf}")
            arguments.push_back(pdfPath);
        else if (argument == "{templates}")
            arguments.push_back(templates);
        else if (argument.starts_with("{file:"))
            arguments.push_back(folder / argument.substr(6, argument.size() - 7));
        else if (argument == "{folder}")
            arguments.push_back(folder.path.string());
        else
            arguments.push_back(argument);
    }
    EXPECT_EQ(RunStamper(arguments, folder / "err"), GetParam().status);
    // Each failure must leave a message on stderr.
    EXPECT_FALSE(TempFolder::Read(folder / "err").empty());
    EXPECT_EQ(TempFolder::Read(pdfPath), "old pdf");
}

// The last argument names each instance after its case, so a failure reads e.g.
// Cases/StamperFailures.ExitNonZeroAndKeepTheOldPdf/NoArguments.
INSTANTIATE_TEST_SUITE_P(
    Cases, StamperFailures,
    testing::Values(
        FailureCase{"NoArguments", {}, 2}, FailureCase{"UnknownOption", {"-x", "{doc}"}, 2},
        FailureCase{"MissingDocument", {"-i", "/no/such.xml", "-o", "{pdf}", "-t", "{templates}"}, 1},
        FailureCase{"BrokenDocument", {"-i", "{file:broken.xml}", "-o", "{pdf}", "-t", "{templates}"}, 1},
        FailureCase{"EmptyDocument", {"-i", "{file:empty.xml}", "-o", "{pdf}", "-t", "{templates}"}, 1},
        FailureCase{"BinaryDocument", {"-i", "{file:binary.xml}", "-o", "{pdf}", "-t", "{templates}"}, 1},
        FailureCase{
            "DocumentWithoutRoster", {"-i", "{file:other.xml}", "-o", "{pdf}", "-t", "{templates}"}, 1},
        FailureCase{"DocumentIsAFolder", {"-i", "{folder}", "-o", "{pdf}", "-t", "{templates}"}, 1},
        FailureCase{"OutputIsAFolder", {"-i", "{doc}", "-o", "{folder}", "-t", "{templates}"}, 1},
        FailureCase{
            "OutputInMissingFolder", {"-i", "{doc}", "-o", "/no/such/folder/x.pdf", "-t", "{templates}"}, 1},
        FailureCase{"MissingTemplates", {"-i", "{doc}", "-o", "{pdf}", "-t", "/no/templates"}, 1}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

} // namespace
