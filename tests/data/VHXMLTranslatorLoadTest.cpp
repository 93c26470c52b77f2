/*
 * Checks when and how VHXMLTranslator loads its data folder. Construction reads nothing, and the
 * first LoadBaseFiles call or lookup loads once. A failing base file gives one message and one
 * report entry and stays failed until Reload or a new folder. SetDataPath reloads only when the
 * folder text changes. GetLoadCount counts load attempts, and RecordingPlatform shows that the
 * reader neither holds the busy indicator nor shows messages itself.
 */
#include "RecordingPlatform.h"
#include "TestPaths.h"
#include "data/VHXMLTranslator.h"

#include <gtest/gtest.h>

namespace {

std::string ReaderFixture(const std::string& name)
{
    // Ends in a slash, the form GetDataPath is compared against.
    return FixturesDir() + "/reader/" + name + "/";
}

TEST(VHXMLTranslatorLoad, ConstructingTouchesNothing)
{
    RecordingPlatform platform;
    // A folder that does not exist proves nothing was read: any attempt would have left a message.
    VHXMLTranslator reader(ReaderFixture("does-not-exist"));
    EXPECT_TRUE(reader.GetLoadReport().Messages().empty());
    EXPECT_EQ(reader.GetLoadCount(), 0u);
    EXPECT_TRUE(reader.GetLoadReport().Empty());
}

TEST(VHXMLTranslatorLoad, LoadsTheFolderOnceWithoutHoldingTheBusyIndicator)
{
    RecordingPlatform platform;
    VHXMLTranslator reader(ReaderFixture("basic"));
    EXPECT_TRUE(reader.LoadBaseFiles());
    EXPECT_TRUE(reader.LoadBaseFiles());
    EXPECT_FALSE(reader.GetRulesetNames().empty());
    // The second LoadBaseFiles call returns true without loading again.
    EXPECT_EQ(reader.GetLoadCount(), 1u);
    EXPECT_EQ(platform.busyCount, 0) << "the application holds the busy cursor around the work";
    EXPECT_TRUE(reader.GetLoadReport().Messages().empty());
    EXPECT_TRUE(reader.GetLoadReport().Empty()) << reader.GetLoadReport().ToText();
}

TEST(VHXMLTranslatorLoad, BackslashFolderIsAccepted)
{
    RecordingPlatform platform;
    std::string folder = ReaderFixture("basic");
    // Only the final separator becomes a backslash; GetDataPath gives it back as a forward slash.
    folder.back() = '\\';
    VHXMLTranslator reader(folder);
    EXPECT_EQ(reader.GetDataPath(), ReaderFixture("basic"));
    EXPECT_TRUE(reader.LoadBaseFiles());
}

struct FailureCase {
    const char* name;
    const char* folder;
    const char* failingFile;
    const char* errorText;
};

class VHXMLTranslatorBaseFileFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(VHXMLTranslatorBaseFileFailure, ReportsOneMessageAndIsRememberedUntilReload)
{
    RecordingPlatform platform;
    const std::string folder = ReaderFixture(GetParam().folder);
    VHXMLTranslator reader(folder);

    // Prefilled so the check below shows that a failed query leaves its output list untouched.
    std::vector<std::string> images{"kept"};
    EXPECT_TRUE(reader.GetFactionNames("Lonely", images).empty());
    EXPECT_EQ(images, std::vector<std::string>{"kept"});
    ASSERT_EQ(reader.GetLoadReport().Messages().size(), 1u);
    // For rulesets.xml in folder F this is "Cannot load rulesets.xml in path: F. Exception msg:
    // Frulesets.xml: ", followed by the error text; rfind with position 0 tests that the message
    // starts with it.
    const std::string expectedStart = std::string("Cannot load ") + GetParam().failingFile +
                                      " in path: " + folder + ". Exception msg: " + folder +
                                      GetParam().failingFile + ": ";
    EXPECT_EQ(reader.GetLoadReport().Messages()[0].rfind(expectedStart, 0), 0u)
        << reader.GetLoadReport().Messages()[0];
    EXPECT_NE(reader.GetLoadReport().Messages()[0].find(GetParam().errorText), std::string::npos)
        << reader.GetLoadReport().Messages()[0];
    ASSERT_EQ(reader.GetLoadReport().Entries().size(), 1u);
    EXPECT_EQ(reader.GetLoadReport().Entries()[0].file, folder + GetParam().failingFile);

    // Remembered as failed: empty answers, no second message, no document touched.
    EXPECT_FALSE(reader.LoadBaseFiles());
    // Once failed, lookups give empty answers without another attempt, so the message count stays
    // 1.
    EXPECT_TRUE(reader.GetRulesetNames().empty());
    EXPECT_TRUE(reader.GetAllDatacards().empty());
    EXPECT_EQ(reader.GetWeapon("Kestrel Carbine").name, "");
    EXPECT_EQ(reader.GetPerk("IN").name, "");
    EXPECT_EQ(reader.GetLoadReport().Messages().size(), 1u);

    // A reload tries again, with a report of its own.
    EXPECT_FALSE(reader.Reload());
    // Reload replaces the report rather than adding to it, so there is still one message while the
    // load count rises to 2.
    EXPECT_EQ(reader.GetLoadReport().Messages().size(), 1u);
    EXPECT_EQ(reader.GetLoadCount(), 2u);
    EXPECT_TRUE(platform.messages.empty()) << "the reader shows nothing itself";
    EXPECT_EQ(platform.busyCount, 0);
}

// rulesets.xml is read before weapons.xml: a missing folder fails on rulesets.xml, and no-weapons
// fails only on its weapons file.
INSTANTIATE_TEST_SUITE_P(
    BaseFiles, VHXMLTranslatorBaseFileFailure,
    testing::Values(FailureCase{"MissingFolder", "does-not-exist", "rulesets.xml", "cannot open the file"},
                    FailureCase{"MalformedRulesets", "bad-rulesets", "rulesets.xml", "at offset"},
                    FailureCase{"MissingWeapons", "no-weapons", "weapons.xml", "cannot open the file"}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST(VHXMLTranslatorLoad, FailedFolderThenGoodFolderLoads)
{
    RecordingPlatform platform;
    VHXMLTranslator reader(ReaderFixture("no-weapons"));
    EXPECT_FALSE(reader.LoadBaseFiles());
    // A new folder clears the remembered failure, so the next LoadBaseFiles tries again and
    // succeeds.
    reader.SetDataPath(ReaderFixture("basic"));
    EXPECT_TRUE(reader.LoadBaseFiles());
    EXPECT_EQ(reader.GetRulesetNames(), (std::vector<std::string>{"Ironclash 2", "Ironclash 1"}));
    EXPECT_TRUE(reader.GetLoadReport().Empty()) << reader.GetLoadReport().ToText();
}

TEST(VHXMLTranslatorLoad, SameFolderTextDoesNothing)
{
    RecordingPlatform platform;
    VHXMLTranslator reader(ReaderFixture("basic"));
    // Setting the same folder text again starts no load, both before the first load and after it.
    reader.SetDataPath(ReaderFixture("basic"));
    EXPECT_EQ(reader.GetLoadCount(), 0u);
    EXPECT_TRUE(reader.LoadBaseFiles());
    reader.SetDataPath(ReaderFixture("basic"));
    EXPECT_EQ(reader.GetLoadCount(), 1u);
}

TEST(VHXMLTranslatorLoad, AnotherFolderEmptiesEveryCatalogue)
{
    RecordingPlatform platform;
    VHXMLTranslator reader(ReaderFixture("basic"));
    ASSERT_EQ(reader.GetWeapon("Kestrel Carbine").name, "Kestrel Carbine");
    ASSERT_EQ(reader.GetPerk("IN").name, "Iron Nerve");
    ASSERT_EQ(reader.GetDatacard("Tessar").cardName, "Tessar");

    reader.SetDataPath(ReaderFixture("faults"));
    // On a loaded reader a new folder is loaded at once, so the count is 2 before any lookup.
    EXPECT_EQ(reader.GetLoadCount(), 2u);
    // Entries from the basic folder are gone, and only the faults folder's entries answer.
    EXPECT_EQ(reader.GetWeapon("Kestrel Carbine").name, "");
    EXPECT_EQ(reader.GetPerk("IN").name, "");
    EXPECT_EQ(reader.GetDatacard("Tessar").cardName, "");
    EXPECT_EQ(reader.GetWeapon("First").name, "First");
    EXPECT_EQ(reader.GetDatacard("Zulu").cardName, "Zulu");
}

TEST(VHXMLTranslatorLoad, LookupsLoadTheFolderFirst)
{
    RecordingPlatform platform;
    VHXMLTranslator reader(ReaderFixture("basic"));
    // The lookup loads the folder itself, without a LoadBaseFiles call beforehand.
    EXPECT_EQ(reader.GetDatacard("Tessar").type, "Hover");
    EXPECT_EQ(reader.GetLoadCount(), 1u);
}

} // namespace
