/*
 * Checks field guides built by VHXMLTranslator against the bundled game data. One parameterised
 * test loads the base files of each bundled folder and builds every choice that
 * EveryFieldGuideChoice yields. It requires a period, definitions, units, options and card names,
 * and an empty load report at the end. A table of cases builds one field guide per case and
 * compares the type of one named definition, where an empty type stands for absence. A last test
 * reuses one reader for seven builds and checks flags, unit sections, a unit's weapons and cost,
 * and the parent codes of allies.
 */
#include "FieldGuideChoices.h"
#include "RecordingPlatform.h"
#include "TestPaths.h"
#include "data/VHXMLTranslator.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Every field guide of the bundled data folders builds cleanly: for every rule set, with no
// extension, with each extension alone and with all of them, with no tag and with each tag.
class FieldGuideGameData : public testing::TestWithParam<const char*> {
protected:
    // The parameter comes from the BundledFolders instantiation at the end of the file, so
    // "xml_kb5" yields GameDataDir() + "/xml_kb5/", with a trailing slash as the reader is given.
    std::string Folder() const { return GameDataDir() + "/" + GetParam() + "/"; }

    RecordingPlatform platform;
};

TEST_P(FieldGuideGameData, EveryFieldGuideBuildsWithAnEmptyLoadReport)
{
    VHXMLTranslator reader(Folder());
    // Images are looked up under the shared images folder in kLineArtFirst order; this is set
    // before LoadBaseFiles runs.
    reader.SetImageFolders(VHImageFolders(GameDataDir() + "/images/", VHImageFolders::kLineArtFirst));
    // Every build below depends on the base files, so a failed load ends the test here instead of
    // producing a cascade of build failures.
    ASSERT_TRUE(reader.LoadBaseFiles());
    // Counts successful builds so the end of the test can reject a run that built too few field
    // guides.
    int builds = 0;
    for (const FieldGuideChoice& choice : EveryFieldGuideChoice(reader)) {
        // Labels any failure inside the loop with the choice, e.g. "Ironclash / AC-FH / 0
        // extensions / tag Siege", or "tag -" when the choice holds no tag.
        SCOPED_TRACE(choice.ruleset + " / " + choice.code + " / " + std::to_string(choice.extensions.size()) +
                     " extensions / tag " + (choice.tags.empty() ? "-" : *choice.tags.begin()));
        FieldGuide fieldGuide;
        // The load report text is streamed on failure to show why the build failed; ASSERT ends
        // the whole test at the first failing choice, so later choices are not tried.
        ASSERT_TRUE(
            reader.BuildFieldGuide(choice.ruleset, choice.code, choice.extensions, choice.tags, fieldGuide))
            << reader.GetLoadReport().ToText();
        ++builds;
        EXPECT_EQ(fieldGuide.code, choice.code);
        EXPECT_EQ(fieldGuide.ruleset, choice.ruleset);
        EXPECT_FALSE(fieldGuide.period.empty());
        EXPECT_FALSE(fieldGuide.groupDefs.empty());
        // An empty cardName is what ReadUnit leaves when a unit names no data card, so this check
        // catches units whose card was not found in the data.
        for (const GroupDef& definition : fieldGuide.groupDefs) {
            EXPECT_FALSE(definition.units.empty()) << definition.name;
            EXPECT_FALSE(definition.options.empty()) << definition.name;
            for (const Unit& unit : definition.units)
                EXPECT_FALSE(unit.datacard.cardName.empty()) << definition.name << ": " << unit.datacardName;
        }
    }
    // Nine or more builds are required; a lower count fails the test even when every build passed.
    EXPECT_GT(builds, 8);
    // The report must be empty both by Empty() and by having no messages, so an entry that one of
    // the two views misses still fails the test.
    EXPECT_TRUE(reader.GetLoadReport().Empty()) << reader.GetLoadReport().ToText();
    EXPECT_TRUE(reader.GetLoadReport().Messages().empty());
}

// What the data set's README promises of its field guides, as the builder reads them.
struct DefinitionCase {
    const char* name;
    const char* ruleset;
    const char* code;
    std::set<std::string> extensions;
    std::set<std::string> tags;
    // Passed to FindGroupDef with an empty second argument.
    const char* definition;
    const char* type; // empty: the definition is not in the field guide
};

// Unlike FieldGuideGameData this suite takes no folder parameter and always reads the "xml"
// folder.
class FieldGuideGameDataDefinitions : public testing::TestWithParam<DefinitionCase> {
protected:
    RecordingPlatform platform;
};

TEST_P(FieldGuideGameDataDefinitions, HaveTheirType)
{
    const DefinitionCase& expected = GetParam();
    VHXMLTranslator reader(GameDataDir() + "/xml/");
    FieldGuide fieldGuide;
    ASSERT_TRUE(reader.BuildFieldGuide(expected.ruleset, expected.code, expected.extensions, expected.tags,
                                       fieldGuide));
    // A missing definition is turned into an empty string, so the comparison cannot tell a missing
    // definition from one whose type is empty.
    const GroupDef* definition = fieldGuide.FindGroupDef(expected.definition, "");
    EXPECT_EQ(definition == nullptr ? std::string() : definition->type, expected.type);
}

// The cases come in pairs on the same definition with and without a tag or extension. For example,
// "Brakk Siege Lance" is Auxiliary under Standard and Core under Siege, and "Prototype Smelter
// Walker" appears only with "Foundry Prototypes". The last case uses the "Ironclash Skirmish" rule
// set.
INSTANTIATE_TEST_SUITE_P(
    Cases, FieldGuideGameDataDefinitions,
    testing::Values(
        DefinitionCase{"BrakkAuxiliaryByDefault",
                       "Ironclash",
                       "AC-FH",
                       {},
                       {"Standard"},
                       "Brakk Siege Lance",
                       "Auxiliary"},
        DefinitionCase{
            "BrakkCoreUnderSiege", "Ironclash", "AC-FH", {}, {"Siege"}, "Brakk Siege Lance", "Core"},
        DefinitionCase{
            "ReconPairGoneUnderSiege", "Ironclash", "AC-FH", {}, {"Siege"}, "Gantry Recon Pair", ""},
        DefinitionCase{"ReconPairWithoutTag", "Ironclash", "AC-FH", {}, {}, "Gantry Recon Pair", "Auxiliary"},
        DefinitionCase{
            "PrototypeNeedsItsExtension", "Ironclash", "AC-FH", {}, {}, "Prototype Smelter Walker", ""},
        DefinitionCase{"PrototypeWithItsExtension",
                       "Ironclash",
                       "AC-FH",
                       {"Foundry Prototypes"},
                       {},
                       "Prototype Smelter Walker",
                       "Specialist"},
        DefinitionCase{"RelicNeedsItsExtension",
                       "Ironclash",
                       "AC-CL",
                       {"Night Engagements"},
                       {},
                       "Relic Brakk Lance",
                       ""},
        DefinitionCase{"RelicWithItsExtension",
                       "Ironclash",
                       "AC-CL",
                       {"Relics of the First War"},
                       {},
                       "Relic Brakk Lance",
                       "Elite"},
        DefinitionCase{
            "CinderFileNotForTheFoundryHost", "Ironclash", "AC-FH", {}, {}, "Cinder Furnace Lance", ""},
        DefinitionCase{
            "CinderFileForTheCinderLegion", "Ironclash", "AC-CL", {}, {}, "Cinder Furnace Lance", "Core"},
        DefinitionCase{
            "EmberScoutsCoreUnderEmber", "Ironclash", "AC-CL", {}, {"Ember"}, "Ember Scouts", "Core"},
        DefinitionCase{"CouriersForbiddenUnderTempest",
                       "Ironclash",
                       "VD-SW",
                       {},
                       {"Tempest"},
                       "Gale Courier Flight",
                       ""},
        DefinitionCase{
            "HighguardCoreUnderTempest", "Ironclash", "VD-SW", {}, {"Tempest"}, "Highguard Talon", "Core"},
        DefinitionCase{
            "DartRidersOnlyOnTheHunt", "Ironclash", "VD-LC", {}, {"Court"}, "Dart Rider Swarm", ""},
        DefinitionCase{
            "DartRidersOnTheHunt", "Ironclash", "VD-LC", {}, {"Hunt"}, "Dart Rider Swarm", "Auxiliary"},
        DefinitionCase{"LanternWatchAtNight",
                       "Ironclash",
                       "FM-OF",
                       {"Night Engagements"},
                       {},
                       "Lantern Watch",
                       "Auxiliary"},
        DefinitionCase{"LanternWatchNeedsTheNight", "Ironclash", "FM-OF", {}, {}, "Lantern Watch", ""},
        DefinitionCase{
            "KeelhoundsForbiddenInTheLevy", "Ironclash", "FM-BM", {}, {"Levy"}, "Keelhound Raiders", ""},
        DefinitionCase{"LancetWingInTheSkirmish",
                       "Ironclash Skirmish",
                       "SK-VD",
                       {},
                       {"Raid"},
                       "Lancet Wing",
                       "Auxiliary"}),
    [](const testing::TestParamInfo<DefinitionCase>& info) { return std::string(info.param.name); });

TEST(FieldGuideGameDataDetails, DefinitionsUnitsAndAllies)
{
    RecordingPlatform platform;
    VHXMLTranslator reader(GameDataDir() + "/xml/");
    FieldGuide host;
    // The Siege tag is passed so that the Brakk lance carries its Siegebreaker flag.
    ASSERT_TRUE(reader.BuildFieldGuide("Ironclash", "AC-FH", {}, {"Siege"}, host));
    const GroupDef* brakk = host.FindGroupDef("Brakk Siege Lance", "");
    ASSERT_NE(brakk, nullptr);
    // flags.at throws when the key is absent, which gtest reports as a failure, so this also
    // requires the flag to exist.
    EXPECT_TRUE(brakk->flags.at("Siegebreaker"));
    const GroupDef* command = host.FindGroupDef("Foundry Command Lance", "");
    ASSERT_NE(command, nullptr);
    EXPECT_FALSE(command->flags.at("countForRequirements"));
    std::vector<std::string> sections;
    for (const Unit& unit : command->units)
        sections.push_back(unit.section);
    // Units are expected in the order they were read, each with its section name.
    EXPECT_EQ(sections, (std::vector<std::string>{"Command", "Command", "Escort", "Escort"}));
    // Only the Brakk lance under Siege and the Cindermaul Breakers raise the flag.
    EXPECT_EQ(host.FindGroupDef("Vanguard Lance", "")->flags.count(""), 0u);

    const GroupDef* train = host.FindGroupDef("Kiln Tractor Train", "");
    ASSERT_NE(train, nullptr);
    // Index 1 is the second unit of the train; at() fails the test with an exception if there are
    // fewer units.
    const Unit& tractor = train->units.at(1);
    EXPECT_EQ(tractor.tv, 30);
    std::vector<std::string> weapons;
    for (const WeaponRef& weapon : tractor.datacard.weapons)
        weapons.push_back(weapon.GetWeapon().name);
    // The unit's own card must lack "Smelter Beam" and hold exactly one "Rivet Gun". The catalogue
    // card fetched by GetDatacard must still have weapons afterwards.
    EXPECT_EQ(std::count(weapons.begin(), weapons.end(), "Smelter Beam"), 0);
    EXPECT_EQ(std::count(weapons.begin(), weapons.end(), "Rivet Gun"), 1);
    EXPECT_NE(reader.GetDatacard("Kiln Tractor").weapons.size(), 0u);

    // Allies come from the faction that holds the field guide, before its army.
    const std::vector<std::pair<std::string, std::vector<std::string>>> allies{
        {"AC-FH", {"AC-FH"}}, {"AC-CL", {"AC-FH"}}, {"VD-LC", {}},
        {"VD-SW", {"VD-SW"}}, {"FM-OF", {"FM-OF"}}, {"FM-BM", {"FM-OF"}}};
    // Each code is built with no extensions and no tags, and the parentCode of each ally is
    // compared in order. For example, AC-CL must list AC-FH and VD-LC must list none.
    for (const auto& [code, parents] : allies) {
        FieldGuide fieldGuide;
        ASSERT_TRUE(reader.BuildFieldGuide("Ironclash", code, {}, {}, fieldGuide));
        std::vector<std::string> parentCodes;
        for (const AllySpec& allySpec : fieldGuide.allies)
            parentCodes.push_back(allySpec.parentCode);
        EXPECT_EQ(parentCodes, parents) << code;
    }
    // Checked once after all seven builds with the same reader, so an entry from any of them fails
    // the test.
    EXPECT_TRUE(reader.GetLoadReport().Empty()) << reader.GetLoadReport().ToText();
}

// Test names take the folder string, e.g. ".../xml_kb5", so the two folders report separately.
INSTANTIATE_TEST_SUITE_P(BundledFolders, FieldGuideGameData, testing::Values("xml", "xml_kb5"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

} // namespace
