/*
 * Checks how VHXMLTranslator builds card variants. Each operation of a variant acts on a fresh
 * unit, group and roster. Variants chain on their bases whatever order they are listed in. A
 * variant keeps its own picture only when the image folders allowed by the preference hold it;
 * otherwise it takes its base card's picture. SetUp writes a data folder with the weapons Gun and
 * Spare, and WriteProbeCard adds the Probe card with the given variants. The leftover test also
 * applies the same operations to one shared Unit, CombatGroup and Roster, to show that the probe
 * reacts when the state is shared.
 */
#include "DataFolderFiles.h"
#include "RecordingPlatform.h"
#include "TempFolder.h"
#include "data/OperationXmlReader.h"
#include "data/VHXMLTranslator.h"
#include "data/VHXmlDocument.h"
#include "model/CombatGroup.h"
#include "model/Option.h"
#include "model/Roster.h"
#include "model/Unit.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

using Names = std::vector<std::string>;

// The card every variant below starts from: two weapons, so that a variant shows which one its
// last operation removed.
constexpr const char* kProbeCard =
    "<datacard><name>Probe</name><type>Walker</type><stats><armor>3</armor></stats>"
    "<weapons><weapon name='Gun'/><weapon name='Spare'/></weapons>";

// The test that ends every variant: it removes the first of its targets that holds. Its first
// target holds only for what an earlier operation left in the unit, group or roster, and its
// removal takes nothing or the spare weapon; on fresh objects the gun goes.
struct LeftoverCase {
    // change holds the operations run before the probe. probe is the first target of the final
    // removeOne.
    const char* name;
    const char* change;
    const char* probe;
};

// Each change leaves something behind in the unit, group or roster that its matching probe target
// tests for.
const LeftoverCase kLeftoverCases[] = {
    {"UnitAddedToTheGroup", "<add><unit name='Probe'/></add>", "<weapon code='Spare' scope='group'/>"},
    {"GroupType", "<add><type name='Elite'/></add>", "<type name='Elite'/>"},
    {"GroupTypeSteppedFromAnEarlierOne", "<add><type name='Core'/></add><modify><type value='1'/></modify>",
     "<type name='Auxiliary'/>"},
    {"LeaderRole", "<add><scope name='leader'/></add>", "<scope name='leader'/>"},
    {"VeteranUnit", "<add><scope name='veteran'/></add>", "<scope name='veteran'/>"},
    {"AddedSkill", "<add><skill name='att' value='7'/></add>", "<skill name='att' value='7'/>"},
    {"ModifiedSkill", "<modify><skill name='ew' value='2'/></modify>", "<skill name='ew' value='2'/>"},
    {"SkillBeforeACardChange",
     "<add><skill name='att' value='7'/></add><add><stat name='size' value='2'/></add>",
     "<skill name='att' value='7'/>"},
};

std::string ProbeOperation(const LeftoverCase& leftoverCase)
{
    // Gun comes second as the fallback target. So if the card ends with only Spare, the probe
    // target did not hold and Gun was removed.
    return std::string("<removeOne>") + leftoverCase.probe + "<weapon code='Gun'/></removeOne>";
}

Names WeaponCodes(const Datacard& card)
{
    Names codes;
    for (const WeaponRef& mount : card.weapons)
        codes.push_back(mount.code);
    return codes;
}

class VHXMLTranslatorVariants : public testing::Test {
protected:
    void SetUp() override
    {
        WriteDataFolder(folder, "<Weapon><Name>Gun</Name><Damage>x1</Damage></Weapon>"
                                "<Weapon><Name>Spare</Name><Damage>x1</Damage></Weapon>");
    }
    void Write(const std::string& name, const std::string& text) { TempFolder::Write(folder / name, text); }
    // The probe card with the variants (each "name|operations") in this order.
    void WriteProbeCard(const std::vector<std::pair<std::string, std::string>>& variants)
    {
        // kProbeCard is left unclosed, so the variants element and the closing datacard tag are
        // appended here.
        std::string xml = std::string(kProbeCard) + "<variants>";
        for (const auto& [name, operations] : variants)
            xml += "<variant name='" + name + "' base='Probe'>" + operations + "</variant>";
        Write("datacards/Probe.xml", xml + "</variants></datacard>");
    }

    TempFolder folder;
    RecordingPlatform platform;
};

class VHXMLTranslatorVariantLeftovers : public VHXMLTranslatorVariants,
                                        public testing::WithParamInterface<LeftoverCase> {};

// Each operation of a variant meets a unit, group and roster as new, whatever the operations
// before it (of the variant or of the variant built before) did to theirs.
TEST_P(VHXMLTranslatorVariantLeftovers, OperationsNeverSeeWhatEarlierOnesLeft)
{
    const LeftoverCase& leftoverCase = GetParam();
    // Probe A runs the change and then the probe within one variant. Probe B runs only the change,
    // just before Probe C, which runs only the probe. Both A and C must end with only Spare.
    WriteProbeCard({{"Probe A", leftoverCase.change + ProbeOperation(leftoverCase)},
                    {"Probe B", leftoverCase.change},
                    {"Probe C", ProbeOperation(leftoverCase)}});
    VHXMLTranslator reader(folder.path.string());
    ASSERT_TRUE(reader.LoadBaseFiles());
    EXPECT_EQ(WeaponCodes(reader.GetDatacard("Probe A")), Names{"Spare"}) << "within a variant";
    EXPECT_EQ(WeaponCodes(reader.GetDatacard("Probe C")), Names{"Spare"}) << "from the variant before";

    // The probe does see the change when both act on the same objects.
    VHXmlDocument document;
    // The same operations, wrapped in one variant element and parsed from memory.
    ASSERT_TRUE(document.LoadBytes("<variant>" + std::string(leftoverCase.change) +
                                       ProbeOperation(leftoverCase) + "</variant>",
                                   "memory.xml"));
    Unit unit;
    unit.datacard = reader.GetDatacard("Probe");
    CombatGroup group;
    group.currentDef.reader = &reader;
    const Option option;
    Roster roster;
    // Every operation is applied in order to the same objects, so the probe sees what the change
    // left.
    for (pugi::xml_node node = document.Root().first_child(); node; node = node.next_sibling())
        OperationXmlReader::ReadOperation(node).Apply(&unit, &group, &option, &roster);
    // The probe target held this time, so the card must end with something other than just Spare.
    EXPECT_NE(WeaponCodes(unit.datacard), Names{"Spare"});
}

INSTANTIATE_TEST_SUITE_P(Changes, VHXMLTranslatorVariantLeftovers, testing::ValuesIn(kLeftoverCases),
                         [](const testing::TestParamInfo<LeftoverCase>& info) {
                             return std::string(info.param.name);
                         });

// Z builds on Y, Y on X and X on Probe, although they are listed in the reverse order.
TEST_F(VHXMLTranslatorVariants, ChainsOfVariantsTakeTheirBasesAsBuilt)
{
    // Listed before their bases; the last one starts from the first.
    Write("datacards/Probe.xml",
          std::string(kProbeCard) +
              "<variants>"
              "<variant name='Probe Z' base='Probe Y'><add><weapon code='Gun'/></add></variant>"
              "<variant name='Probe Y' base='Probe X'><remove><weapon code='Spare'/></remove>"
              "</variant>"
              "<variant name='Probe X' base='Probe'><add><stat name='size' value='4'/></add>"
              "</variant>"
              "</variants></datacard>");
    VHXMLTranslator reader(folder.path.string());
    ASSERT_TRUE(reader.LoadBaseFiles());
    const Datacard last = reader.GetDatacard("Probe Z");
    // Probe has Gun and Spare. X adds size 4, Y removes Spare and leaves Gun, and Z adds Gun,
    // which gives Gun, Gun.
    EXPECT_EQ(WeaponCodes(last), (Names{"Gun", "Gun"}));
    EXPECT_EQ(last.GetStat("size"), "4");
    EXPECT_EQ(last.baseName, "Probe Y");
    // No image folders are set, so X takes Probe.png from the card, and Y and Z inherit it.
    EXPECT_EQ(last.GetStat("image"), "Probe.png") << "the picture its base took from the card";
    // variantNames lists only the direct children, not the whole chain.
    EXPECT_EQ(reader.GetDatacard("Probe Y").variantNames, std::set<std::string>{"Probe Z"});
    EXPECT_EQ(reader.GetDatacard("Probe").variantNames, std::set<std::string>{"Probe X"});
    // Probe plus its three variants.
    EXPECT_EQ(reader.GetAllDatacards().size(), 4u);
}

// Where the variant's own picture lies, and where the preference lets the reader look.
struct PictureCase {
    const char* name;
    // Kept as an int, so that a value outside the named preferences, such as 7, can be passed.
    int imageSettings;
    const char* pictureFolder; // "" for no picture at all
    // true: the variant has no image stat of its own. false: it must carry the base card's
    // Probe.png.
    bool ownPictureKept;
};

const PictureCase kPictureCases[] = {
    {"LineArtFirstFindsLineArt", VHImageFolders::kLineArtFirst, "units_la", true},
    {"LineArtFirstFallsBackToPhotos", VHImageFolders::kLineArtFirst, "units", true},
    {"PhotosFirstFindsPhotos", VHImageFolders::kPhotosFirst, "units", true},
    {"PhotosFirstFallsBackToLineArt", VHImageFolders::kPhotosFirst, "units_la", true},
    {"LineArtOnlyIgnoresPhotos", VHImageFolders::kLineArtOnly, "units", false},
    {"LineArtOnlyFindsLineArt", VHImageFolders::kLineArtOnly, "units_la", true},
    {"PhotosOnlyIgnoresLineArt", VHImageFolders::kPhotosOnly, "units_la", false},
    {"PhotosOnlyFindsPhotos", VHImageFolders::kPhotosOnly, "units", true},
    {"NoPictureAnywhere", VHImageFolders::kLineArtFirst, "", false},
    {"UnknownPreferenceLooksNowhere", 7, "units", false},
};

class VHXMLTranslatorVariantPictures : public VHXMLTranslatorVariants,
                                       public testing::WithParamInterface<PictureCase> {};

TEST_P(VHXMLTranslatorVariantPictures, OwnPictureOrTheBaseCards)
{
    const PictureCase& pictureCase = GetParam();
    WriteProbeCard({{"Probe Mk2", ""}});
    const TempFolder pictures;
    std::filesystem::create_directories(pictures.path / "units");
    std::filesystem::create_directories(pictures.path / "units_la");
    // The picture is named after the variant and written only when a folder is given.
    if (*pictureCase.pictureFolder != '\0')
        TempFolder::Write(pictures / (std::string(pictureCase.pictureFolder) + "/Probe Mk2.png"), "png");

    VHXMLTranslator reader(folder.path.string());
    reader.SetImageFolders(VHImageFolders(pictures.path.string(), pictureCase.imageSettings));
    ASSERT_TRUE(reader.LoadBaseFiles());
    const Datacard variant = reader.GetDatacard("Probe Mk2");
    // A kept picture shows as no image stat. Otherwise the base card's picture is copied in.
    if (pictureCase.ownPictureKept)
        EXPECT_FALSE(variant.HasStat("image"));
    else
        EXPECT_EQ(variant.GetStat("image"), "Probe.png");
    // Falling back to the base picture is not reported.
    EXPECT_TRUE(reader.GetLoadReport().Entries().empty()) << reader.GetLoadReport().ToText();
}

INSTANTIATE_TEST_SUITE_P(Preferences, VHXMLTranslatorVariantPictures, testing::ValuesIn(kPictureCases),
                         [](const testing::TestParamInfo<PictureCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(VHXMLTranslatorVariants, PictureNamedByTheVariantItselfIsLookedFor)
{
    // Both variants name a picture under sub, but only mk3 exists under the line-art folder. So
    // Mk3 keeps its value and Mk4 falls back to Probe.png.
    WriteProbeCard({{"Probe Mk3", "<add><stat name='image' value='sub/mk3.png'/></add>"},
                    {"Probe Mk4", "<add><stat name='image' value='sub/mk4.png'/></add>"}});
    const TempFolder pictures;
    std::filesystem::create_directories(pictures.path / "units_la" / "sub");
    TempFolder::Write(pictures / "units_la/sub/mk3.png", "png");
    VHXMLTranslator reader(folder.path.string());
    reader.SetImageFolders(VHImageFolders(pictures.path.string(), VHImageFolders::kLineArtOnly));
    ASSERT_TRUE(reader.LoadBaseFiles());
    EXPECT_EQ(reader.GetDatacard("Probe Mk3").GetStat("image"), "sub/mk3.png");
    EXPECT_EQ(reader.GetDatacard("Probe Mk4").GetStat("image"), "Probe.png");
}

} // namespace
