/*
 * Saves rosters with VHFileHandler::SaveRoster into a TempFolder and checks what lands on disk:
 * the exact XML layout with its attribute order, escaping and CRLF line ends, the defaults written
 * for an empty roster, and how a save handles missing folders, long names, existing files and
 * bytes that XML forbids. Each test builds its own roster and folder, so the tests share no state.
 * Expected text is built with Lines, and file contents and folder entry counts are read back with
 * TempFolder helpers.
 */
#include "FilesTestData.h"
#include "TempFolder.h"
#include "files/VHFileHandler.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <sys/stat.h>

namespace {

// Adds CRLF after every line, the last one included, so the expected text matches a file whose
// every line ends in "\r\n". An empty list gives an empty string.
std::string Lines(std::initializer_list<const char*> lines)
{
    std::string text;
    for (const char* line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

TEST(RosterFileWriter, WritesTheRosterAsTheFormatLaysItOut)
{
    MemoryGameData data = ExampleGameData();
    Roster roster = ExampleRoster(data);
    TempFolder folder;
    const std::string file = folder / "strike.vhr";

    ASSERT_TRUE(VHFileHandler("data/").SaveRoster(roster, file));

    // The carriage return in the description is written as &#13; because an XML parser would
    // otherwise turn CRLF inside text into a lone LF, while the LF stays literal. A unit without
    // options closes at once, a unit with options holds one option element per option, and an
    // empty number is still written as number="".
    const std::string expected = Lines({
        R"(<?xml version="1.0" encoding="UTF-8"?>)",
        R"(<roster name="Strike Force" pl="2" tv="750" imagename="SRF.jpg">)",
        R"(  <extensions>)",
        R"(    <extension>Night Ops</extension>)",
        R"(  </extensions>)",
        "  <description>Two cadres.&#13;\nSecond line &amp; &lt;more&gt;.</description>",
        R"(  <fieldguide code="SRF" faction="SRF" ruleset="Standard"/>)",
        R"(  <tags>)",
        R"(    <tag>Mercenary</tag>)",
        R"(  </tags>)",
        R"(  <combatgroups>)",
        R"(    <combatgroup name="Strike Cadre" faction="SRF" customname="" veteran="true" ui_hidden="false" armyCommandGroup="true">)",
        R"(      <option name="Forward Observer"/>)",
        R"(      <unit name="Striker" number="1" customname="" datacard="Striker" leader="true"/>)",
        R"(      <unit name="Gunner" number="2" customname="Kess &quot;Hawk&quot; Varn" datacard="Gunner" section="A">)",
        R"(        <option name="Rocket Pack"/>)",
        R"(        <option name="Sniper Rifle"/>)",
        R"(      </unit>)",
        R"(      <unit name="Gunner" number="" customname="" datacard="Gunner" section="A"/>)",
        R"(    </combatgroup>)",
        R"(    <combatgroup name="Fire Support Cadre" faction="SRF" customname="Hammer" veteran="false" ui_hidden="true" armyCommandGroup="false">)",
        R"(      <unit name="Striker" number="" customname="" datacard="Striker" leader="true"/>)",
        R"(      <unit name="Gunner" number="" customname="" datacard="Gunner" section="A"/>)",
        R"(      <unit name="Gunner" number="" customname="" datacard="Gunner" section="A">)",
        R"(        <option name="Extra Armor"/>)",
        R"(      </unit>)",
        R"(    </combatgroup>)",
        R"(  </combatgroups>)",
        R"(</roster>)",
    });
    EXPECT_EQ(TempFolder::Read(file), expected);
}

TEST(RosterFileWriter, AnEmptyRosterKeepsEveryElementAndItsDefaultPicture)
{
    Roster roster;
    roster.fieldGuide.code = "ABC";
    // With an empty field guide image, the writer still names the code plus ".jpg" as the picture,
    // which here is ABC.jpg.
    roster.fieldGuide.image = "";
    roster.pl = 1;
    roster.SetTVLimit(500);
    TempFolder folder;
    const std::string file = folder / "empty.vhr";

    ASSERT_TRUE(VHFileHandler("data/", VHImageFolders("/pictures/", 0)).SaveRoster(roster, file));

    // The unset name, faction and rule set come out as the Roster defaults "New Roster", "faction"
    // and "ruleset". Every list element is written even when it is empty, as a self-closing tag.
    EXPECT_EQ(TempFolder::Read(file), Lines({
                                          R"(<?xml version="1.0" encoding="UTF-8"?>)",
                                          R"(<roster name="New Roster" pl="1" tv="500" imagename="ABC.jpg">)",
                                          R"(  <extensions/>)",
                                          R"(  <description/>)",
                                          R"(  <fieldguide code="ABC" faction="faction" ruleset="ruleset"/>)",
                                          R"(  <tags/>)",
                                          R"(  <combatgroups/>)",
                                          R"(</roster>)",
                                      }));
    // Saving leaves the roster as it was.
    EXPECT_EQ(roster.image.GetFileName(), "");
}

TEST(RosterFileWriter, AGroupVeteranOnlyByItsDefinitionIsWrittenAsNotVeteran)
{
    MemoryGameData data = ExampleGameData();
    Roster roster;
    roster.fieldGuide = data.Build("Standard", "SRF");
    GroupDef definition = *roster.fieldGuide.FindGroupDef("Strike Cadre", "SRF");
    // Only the copied definition says always veteran. The CombatGroup built from it keeps veteran
    // false, and the writer writes the group's own flag rather than the definition's.
    definition.flags[GroupDef::AlwaysVeteranFlag] = true;
    roster.AddCombatGroup(CombatGroup(definition));
    TempFolder folder;
    ASSERT_TRUE(VHFileHandler("").SaveRoster(roster, folder / "veteran.vhr"));
    EXPECT_NE(TempFolder::Read(folder / "veteran.vhr").find(R"(veteran="false")"), std::string::npos);
}

TEST(RosterFileWriter, FailsWithoutAnExistingFolderAndCreatesNothing)
{
    Roster roster;
    TempFolder folder;
    VHFileHandler handler("");

    // A path into a folder that does not exist fails, and the writer does not create that folder.
    EXPECT_FALSE(handler.SaveRoster(roster, folder / "missing/roster.vhr"));
    // A bare name with no folder part is refused before any write, and the reason names the file.
    const SaveResult bare = handler.SaveRoster(roster, "roster.vhr");
    EXPECT_FALSE(bare);
    EXPECT_EQ(bare.error, "Save failed");
    EXPECT_EQ(bare.reason, "No folder in the file name roster.vhr.");
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
    // Zero entries means that neither attempt left a temporary file or a folder behind.
    EXPECT_EQ(folder.EntryCount(), 0u);
}

// The temporary file beside it must fit the file system's limit on names too.
TEST(RosterFileWriter, SavesUnderTheLongestFileName)
{
    Roster roster;
    TempFolder folder;
    // 251 letters plus ".vhr" make 255 bytes, the name limit of common Linux file systems such as
    // ext4. The single entry checked afterwards shows that no temporary file remains.
    const std::string file = folder / (std::string(251, 'r') + ".vhr");

    ASSERT_TRUE(VHFileHandler("").SaveRoster(roster, file));
    EXPECT_NE(TempFolder::Read(file).find("<roster name=\"New Roster\""), std::string::npos);
    EXPECT_EQ(folder.EntryCount(), 1u);
}

TEST(RosterFileWriter, ReplacesAnOldFileAndKeepsItsPermissions)
{
    Roster roster;
    roster.name = "Second";
    TempFolder folder;
    const std::string file = folder / "roster.vhr";
    TempFolder::Write(file, "old contents");
    // The mode is set before saving, and the check below expects it to survive the replacement of
    // the contents.
    ASSERT_EQ(chmod(file.c_str(), 0640), 0);

    ASSERT_TRUE(VHFileHandler("").SaveRoster(roster, file));

    EXPECT_NE(TempFolder::Read(file).find(R"(<roster name="Second")"), std::string::npos);
    struct stat info {};
    ASSERT_EQ(stat(file.c_str(), &info), 0);
    // Masking with 0777 drops the file-type bits of st_mode, so only the permission bits are
    // compared.
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    // One entry means the replacement left no temporary file beside the roster.
    EXPECT_EQ(folder.EntryCount(), 1u);
}

TEST(RosterFileWriter, AFailedSaveLeavesTheOldFileAndNoTemporaryFile)
{
    Roster roster;
    TempFolder folder;
    // A folder in the file's place cannot be replaced by a file.
    const std::string target = folder / "taken.vhr";
    std::filesystem::create_directory(target);
    TempFolder::Write(target + "/keep.txt", "kept");

    const SaveResult result = VHFileHandler("").SaveRoster(roster, target);

    EXPECT_FALSE(result);
    EXPECT_EQ(result.error, "Save failed");
    EXPECT_FALSE(result.reason.empty()) << "the reason reaches the caller";
    EXPECT_EQ(TempFolder::Read(target + "/keep.txt"), "kept");
    // The one entry is the blocking directory itself, so the failed save left no temporary file
    // beside it.
    EXPECT_EQ(folder.EntryCount(), 1u);
}

// A name, tag or description can hold any byte (a link brings them in): the file keeps only what XML
// allows, so every XML reader opens it, and the roster reader reads back the rest.
TEST(RosterFileWriter, WritesOnlyWhatXmlAllows)
{
    Roster roster;
    // Bytes 0x01, 0x1F, 0x0B and 0x02 are control characters that XML 1.0 allows in no form, so
    // the writer drops them from the name, tag and extension.
    roster.name = std::string("Bell\x01 Army\x1F");
    // The lone byte 0xFC is not valid UTF-8 and is expected back as U+FFFD, the bytes EF BF BD,
    // while the CR is escaped as &#13;.
    roster.description = "Line\r\nGr\xFCn";
    roster.tags = {std::string("Tag\x0B")};
    roster.extensions = {std::string("Night\x02")};
    TempFolder folder;
    const std::string file = folder / "unsafe.vhr";

    ASSERT_TRUE(VHFileHandler("").SaveRoster(roster, file));

    // XML_PARSE_NONET keeps libxml2 off the network, and the other two flags silence its messages.
    // xmlReadFile returns null when the file is not well-formed, and in that case the file text is
    // printed.
    xmlDocPtr strict =
        xmlReadFile(file.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    ASSERT_NE(strict, nullptr) << TempFolder::Read(file);
    // The parsed document serves only as a check and is freed at once.
    xmlFreeDoc(strict);
    const std::string written = TempFolder::Read(file);
    EXPECT_NE(written.find("<roster name=\"Bell Army\""), std::string::npos) << written;
    EXPECT_NE(written.find("<description>Line&#13;\nGr\xEF\xBF\xBDn</description>"), std::string::npos)
        << written;
    EXPECT_NE(written.find("<tag>Tag</tag>"), std::string::npos) << written;
    EXPECT_NE(written.find("<extension>Night</extension>"), std::string::npos) << written;
}

} // namespace
