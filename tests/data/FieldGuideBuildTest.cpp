/*
 * Tests how VHXMLTranslator builds field guides from the fieldguide fixture folder. The
 * FieldGuideBuild fixture holds one reader over that folder. Build runs BuildFieldGuide and prints
 * the load report on failure, while Definitions, OptionTexts and ReportReasons flatten the results
 * into "name:type", option text and "element: reason" strings to compare against. The
 * parameterised suites derive from the fixture, so they use the same reader. They cover unknown
 * rule sets and codes, requests by name or code, one fault per fixture file, and single faction
 * files read with LoadFactionFile. The report is read right after each build; messages pile up
 * across builds on one reader, as the last test shows.
 */
#include "RecordingPlatform.h"
#include "TestPaths.h"
#include "data/VHXMLTranslator.h"

#include <gtest/gtest.h>

namespace {

// Whole builds from the field-guide fixture (tests/fixtures/fieldguide).
class FieldGuideBuild : public testing::Test {
protected:
    // Defaults to no extensions, no tags and the fixture's "Test Rules" rule set.
    FieldGuide Build(const std::string& code, const std::set<std::string>& extensions = {},
                     const std::set<std::string>& tags = {}, const std::string& ruleset = "Test Rules")
    {
        FieldGuide fieldGuide;
        // EXPECT rather than ASSERT because ASSERT macros need a void function; the field guide is
        // still returned when the build fails, and the whole load report is printed.
        EXPECT_TRUE(reader.BuildFieldGuide(ruleset, code, extensions, tags, fieldGuide))
            << reader.GetLoadReport().ToText();
        return fieldGuide;
    }

    static std::vector<std::string> Definitions(const FieldGuide& fieldGuide)
    {
        std::vector<std::string> names;
        // Each entry is written as "name:type", for example "Line:Core".
        for (const GroupDef& definition : fieldGuide.groupDefs)
            names.push_back(definition.name + ":" + definition.type);
        return names;
    }

    static std::vector<std::string> OptionTexts(const GroupDef& definition)
    {
        std::vector<std::string> texts;
        for (const Option& option : definition.options)
            texts.push_back(option.text);
        return texts;
    }

    std::vector<std::string> ReportReasons() const
    {
        std::vector<std::string> reasons;
        // Element and reason are joined with ": ", the form of every expected reason in the tables
        // below.
        for (const VHLoadEntry& entry : reader.GetLoadReport().Entries())
            reasons.push_back(entry.element + ": " + entry.reason);
        return reasons;
    }

    // Declared before reader, so it is built before the reader and destroyed after it.
    RecordingPlatform platform;
    VHXMLTranslator reader{FixturesDir() + "/fieldguide/"};
};

using Names = std::vector<std::string>;

TEST_F(FieldGuideBuild, FieldGuideMembersFromTheArmyAndItsFaction)
{
    // NH uses every field-guide member; the restrictions come army first, then faction, as the two
    // texts show.
    const FieldGuide fieldGuide = Build("NH");
    EXPECT_EQ(fieldGuide.name, "North Host");
    EXPECT_EQ(fieldGuide.code, "NH");
    EXPECT_EQ(fieldGuide.faction, "North");
    EXPECT_EQ(fieldGuide.ruleset, "Test Rules");
    EXPECT_EQ(fieldGuide.period, "Age of Tests");
    EXPECT_EQ(fieldGuide.image, "host.jpg");
    EXPECT_EQ(fieldGuide.note, "The host.");
    EXPECT_EQ(fieldGuide.pls, "1,2,3,4");
    EXPECT_EQ(fieldGuide.extraCpPerPl, 2);
    EXPECT_TRUE(fieldGuide.options.empty());
    EXPECT_FALSE(fieldGuide.definitionsChanged);
    ASSERT_EQ(fieldGuide.restrictions.size(), 2u);
    EXPECT_EQ(fieldGuide.restrictions[0].attributes.at("text"), "Army rule");
    EXPECT_EQ(fieldGuide.restrictions[1].attributes.at("text"), "Faction rule");
    ASSERT_EQ(fieldGuide.tags.size(), 2u);
    EXPECT_EQ(fieldGuide.tags[1].name, "T2");
    EXPECT_EQ(fieldGuide.tags[1].value, "Second");
    // A clean build leaves both the report entries and the messages empty.
    EXPECT_TRUE(reader.GetLoadReport().Empty()) << reader.GetLoadReport().ToText();
    EXPECT_TRUE(reader.GetLoadReport().Messages().empty());
}

TEST_F(FieldGuideBuild, RequestByNameReadsForTheArmysCode)
{
    const FieldGuide fieldGuide = Build("North Late");
    EXPECT_EQ(fieldGuide.code, "NL");
    EXPECT_EQ(fieldGuide.pls, "2,3");
    EXPECT_EQ(fieldGuide.extraCpPerPl, 0);
    EXPECT_TRUE(fieldGuide.restrictions.size() == 1 && fieldGuide.tags.empty());
    for (const GroupDef& definition : fieldGuide.groupDefs)
        EXPECT_EQ(definition.fieldGuideCode, "NL");
}

TEST_F(FieldGuideBuild, FactionFilesBeforeTheArmyInByteOrder)
{
    // Zeta.xml (a file child before North Host) sorts before north.xml; north-late.xml follows
    // North Host, so only North Late reads it.
    EXPECT_EQ(Definitions(Build("NH")),
              (Names{"Zeta Scouts:Auxiliary", "Line:Core", "Forbidden:Core", "Heavy:Elite"}));
    // NL reads north-late.xml as well, which gives Late Lance; Line becomes Auxiliary instead of
    // Core, and Forbidden is left out.
    EXPECT_EQ(Definitions(Build("NL")),
              (Names{"Zeta Scouts:Auxiliary", "Late Lance:Core", "Line:Auxiliary", "Heavy:Elite"}));
}

TEST_F(FieldGuideBuild, TagsChooseAndForbidDefinitions)
{
    // T1 adds "Tagged:Elite"; adding T2 as well drops "Forbidden:Core", so tags both bring in and
    // leave out definitions.
    EXPECT_EQ(Definitions(Build("NH", {}, {"T1"})),
              (Names{"Zeta Scouts:Auxiliary", "Line:Core", "Tagged:Elite", "Forbidden:Core", "Heavy:Elite"}));
    EXPECT_EQ(Definitions(Build("NH", {}, {"T1", "T2"})),
              (Names{"Zeta Scouts:Auxiliary", "Line:Core", "Tagged:Elite", "Heavy:Elite"}));
}

TEST_F(FieldGuideBuild, OptionFilesOfTheRuleSetFactionAndDefinition)
{
    const FieldGuide fieldGuide = Build("NH");
    // The size is asserted first, so indexes 0 to 3 below are in bounds.
    ASSERT_EQ(fieldGuide.groupDefs.size(), 4u);
    EXPECT_EQ(OptionTexts(fieldGuide.groupDefs[0]), Names{"Common Drill"});
    EXPECT_EQ(OptionTexts(fieldGuide.groupDefs[1]),
              (Names{"Common Drill", "Rivets", "Line Honours", "Only Through Army2"}));
    // The optionFile child of north.xml reaches the definitions after it only.
    EXPECT_EQ(OptionTexts(fieldGuide.groupDefs[2]), (Names{"Common Drill", "Rivets"}));
    // Heavy gets its own Heavy Plates but not Rivets.
    EXPECT_EQ(OptionTexts(fieldGuide.groupDefs[3]), (Names{"Common Drill", "Heavy Plates"}));
    // Each option keeps the name of the file it was read from.
    EXPECT_EQ(fieldGuide.groupDefs[1].options[1].fileName, "north-options.xml");
}

TEST_F(FieldGuideBuild, SelectedExtensionsAddOptionFilesAndDefinitions)
{
    // "Groups" is selected by default in the data, which counts for nothing here.
    const FieldGuide plain = Build("SB");
    ASSERT_EQ(plain.groupDefs.size(), 1u);
    EXPECT_EQ(OptionTexts(plain.groupDefs[0]), (Names{"Common Drill", "South Only"}));

    // An extension name the data does not know is passed over; the build still succeeds.
    const FieldGuide grouped = Build("SB", {"Groups", "No Such Extension"});
    EXPECT_EQ(OptionTexts(grouped.groupDefs[0]),
              (Names{"Common Drill", "South Only", "Groups Extension Option"}));

    const FieldGuide extra = Build("NH", {"Extra"});
    EXPECT_EQ(Definitions(extra), (Names{"Zeta Scouts:Auxiliary", "Line:Core", "Forbidden:Core",
                                         "Heavy:Elite", "Extension Only:Specialist"}));
    // The extension's definition comes after all the others.
    EXPECT_EQ(OptionTexts(extra.groupDefs.back()), (Names{"Common Drill", "Extra Option", "Heavy Plates"}));
}

TEST_F(FieldGuideBuild, OnlyTheHoldingFactionsAllySpecsBeforeTheArmy)
{
    const FieldGuide host = Build("NH");
    ASSERT_EQ(host.allies.size(), 1u);
    EXPECT_EQ(host.allies[0].parentCode, "NH");
    EXPECT_EQ(host.allies[0].parentTag, "T1");
    // The ratio is kept as text, "0.25", not as a number.
    EXPECT_EQ(host.allies[0].allyMaxRatio, "0.25");
    ASSERT_EQ(host.allies[0].allyArmies.size(), 2u);
    EXPECT_EQ(host.allies[0].allyArmies[0].code, "SB");
    EXPECT_EQ(host.allies[0].allyArmies[0].tag, "T1");
    EXPECT_TRUE(host.allies[0].allyArmies[0].plMaxEqual);
    EXPECT_FALSE(host.allies[0].allyArmies[1].plMaxEqual);

    // NL has two ally specs where NH has one; SB has only the spec that names it as parent.
    EXPECT_EQ(Build("NL").allies.size(), 2u);
    const FieldGuide south = Build("SB");
    ASSERT_EQ(south.allies.size(), 1u);
    EXPECT_EQ(south.allies[0].parentCode, "SB");
}

TEST_F(FieldGuideBuild, UnitsCarryTheirCardsAndVariants)
{
    const FieldGuide fieldGuide = Build("NH");
    const GroupDef& line = fieldGuide.groupDefs[1];
    ASSERT_EQ(line.units.size(), 2u);
    EXPECT_TRUE(line.units[0].leader);
    EXPECT_EQ(line.units[0].tv, 50);
    EXPECT_EQ(line.units[1].datacard.cardName, "Strider Heavy");
    EXPECT_EQ(line.units[1].datacard.GetStat("armor"), "6");
    EXPECT_EQ(line.units[1].datacard.weapons.size(), 2u);
    // Each definition keeps a pointer to the reader that built it.
    EXPECT_EQ(line.reader, &reader);
    EXPECT_EQ(line.army, "North");
}

struct NotFoundCase {
    const char* name;
    const char* ruleset;
    const char* code;
    const char* reason;
};

class FieldGuideNotFound : public FieldGuideBuild, public testing::WithParamInterface<NotFoundCase> {};

TEST_P(FieldGuideNotFound, FailsTheBuildAndSaysSo)
{
    FieldGuide fieldGuide;
    // Set beforehand so the check below shows that a failed build resets the field guide to its
    // default name and empty lists.
    fieldGuide.name = "stale";
    EXPECT_FALSE(reader.BuildFieldGuide(GetParam().ruleset, GetParam().code, {}, {}, fieldGuide));
    EXPECT_EQ(fieldGuide.name, "field guide");
    EXPECT_TRUE(fieldGuide.groupDefs.empty() && fieldGuide.allies.empty());
    // A failed lookup leaves exactly one report entry and no message.
    EXPECT_EQ(ReportReasons(), Names{GetParam().reason});
    EXPECT_TRUE(reader.GetLoadReport().Messages().empty());
}

// A missing rule set and a code missing from a rule set give different reasons; an empty rule set
// name is not found, and an empty code finds no army.
INSTANTIATE_TEST_SUITE_P(
    Cases, FieldGuideNotFound,
    testing::Values(NotFoundCase{"UnknownCode", "Test Rules", "ZZ",
                                 "field guide ZZ: not found in rule set Test Rules"},
                    NotFoundCase{"CodeInAnotherRuleSet", "No Period", "NH",
                                 "field guide NH: not found in rule set No Period"},
                    NotFoundCase{"UnknownRuleSet", "Other Rules", "NH",
                                 "rule set Other Rules: not found; no field guide built"},
                    NotFoundCase{"EmptyRuleSet", "", "NH", "rule set : not found; no field guide built"},
                    NotFoundCase{"EmptyCodeMatchesNoArmyWithoutANameOrCode", "Test Rules", "",
                                 "field guide : not found in rule set Test Rules"}),
    [](const testing::TestParamInfo<NotFoundCase>& info) { return std::string(info.param.name); });

// The builder and the details query of the roster dialog pick the same army for a request.
struct RequestCase {
    const char* name;
    const char* code;
    bool found;
    const char* fieldGuideName;
};

class FieldGuideRequests : public FieldGuideBuild, public testing::WithParamInterface<RequestCase> {};

TEST_P(FieldGuideRequests, PickTheSameArmyAsTheDetailsQuery)
{
    const RequestCase& request = GetParam();
    FieldGuide fieldGuide;
    EXPECT_EQ(reader.BuildFieldGuide("Test Rules", request.code, {}, {}, fieldGuide), request.found);
    EXPECT_EQ(fieldGuide.name, request.fieldGuideName);
    std::string note;
    std::vector<VHTag> tags;
    // The details query returns the pls, empty when nothing matched; the test expects it to equal
    // the built guide's pls whenever the build succeeds.
    const std::string pls = reader.GetFieldGuideDetails("Test Rules", "", request.code, note, tags);
    EXPECT_EQ(pls.empty(), !request.found);
    EXPECT_EQ(pls, request.found ? fieldGuide.pls : "");
}

// The expected fieldGuideName shows which army each request picks when a code or name occurs more
// than once; an army without a name builds with an empty name.
INSTANTIATE_TEST_SUITE_P(
    Cases, FieldGuideRequests,
    testing::Values(RequestCase{"EmptyCode", "", false, "field guide"},
                    RequestCase{"CodeOfAnArmyWithoutAName", "UN", true, ""},
                    RequestCase{"NameOfAnArmyWithAnEmptyCode", "Codeless", true, "Codeless"},
                    RequestCase{"CodeTakenAgainInALaterFaction", "NH", true, "North Host"},
                    RequestCase{"CodeTakenAgainLaterInTheFaction", "SB", true, "South Band"},
                    RequestCase{"NameMatchesBeforeALaterCode", "North Late", true, "North Late"}),
    [](const testing::TestParamInfo<RequestCase>& info) { return std::string(info.param.name); });

TEST(FieldGuideBuildFolder, DataFolderThatCannotBeReadFailsTheBuild)
{
    RecordingPlatform platform;
    VHXMLTranslator reader(FixturesDir() + "/fieldguide/no-such-folder/");
    FieldGuide fieldGuide;
    EXPECT_FALSE(reader.BuildFieldGuide("Test Rules", "NH", {}, {}, fieldGuide));
    // An unreadable folder gives one message, and the last report entry gives its reason.
    EXPECT_EQ(reader.GetLoadReport().Messages().size(), 1u);
    EXPECT_EQ(reader.GetLoadReport().Entries().back().reason, "the data folder could not be read");
}

// One fault per fixture file: each costs only its own place.
struct FaultCase {
    const char* name;
    const char* code;
    Names definitions;
    Names reasons;
    Names messages;
};

class FieldGuideFaults : public FieldGuideBuild, public testing::WithParamInterface<FaultCase> {};

TEST_P(FieldGuideFaults, CostOnlyTheirPlace)
{
    const FaultCase& fault = GetParam();
    const FieldGuide fieldGuide = Build(fault.code);
    EXPECT_EQ(Definitions(fieldGuide), fault.definitions);
    const Names reasons = ReportReasons();
    // Sizes are asserted first so the loops below stay in bounds; on a mismatch the full report is
    // printed.
    ASSERT_EQ(reasons.size(), fault.reasons.size()) << reader.GetLoadReport().ToText();
    for (std::size_t index = 0; index < reasons.size(); ++index)
        EXPECT_EQ(reasons[index].rfind(fault.reasons[index], 0), 0u) << reasons[index];
    ASSERT_EQ(reader.GetLoadReport().Messages().size(), fault.messages.size());
    // Messages are checked by the same prefix test.
    for (std::size_t index = 0; index < fault.messages.size(); ++index)
        EXPECT_EQ(reader.GetLoadReport().Messages()[index].rfind(fault.messages[index], 0), 0u)
            << reader.GetLoadReport().Messages()[index];
}

// Each fault costs only its own place: a unit is skipped or gets an empty card, a faction file
// that is missing, malformed or outside the folder gives no definitions, and broken option files
// or groups nested deeper than 64 levels leave both definitions in place. NF, a faction without a
// file, gives nothing and reports nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, FieldGuideFaults,
    testing::Values(
        FaultCase{"UnitWithoutSkill",
                  "US",
                  {"Patchy:Core"},
                  {"groupdef Patchy, unit Runner: skill ld \"one\" is not a number; unit skipped"},
                  {}},
        FaultCase{"UnitWithoutCard",
                  "UC",
                  {"Ghosts:Core"},
                  {"groupdef Ghosts, unit Phantom: names no data card; the unit has an empty card"},
                  {}},
        FaultCase{"FactionFileMissing",
                  "MF",
                  {},
                  {"faction file missing.xml: file not found; its group definitions are left out"},
                  {"File not found: missing.xml"}},
        FaultCase{"FactionFileNotWellFormed",
                  "BF",
                  {},
                  {": "},
                  {"Cannot read faction file: faction-not-well-formed.xml\n"}},
        FaultCase{
            "FactionFileOutsideTheDataFolder",
            "OF",
            {},
            {"faction file ../rulesets.xml: path \"../rulesets.xml\" leads out of its folder; its group "
             "definitions are left out"},
            {"Cannot read faction file: ../rulesets.xml\n"}},
        FaultCase{"FactionWithoutFile", "NF", {}, {}, {}},
        FaultCase{"OptionFilesMissingAndMalformed",
                  "OX",
                  {"First:Core", "Second:Core"},
                  {"option file: file not found", "option file: "},
                  {"Exception opening file: no-such-options.xml\n",
                   "Exception opening file: options-not-well-formed.xml\n"}},
        FaultCase{
            "OptionGroupsNestedTooDeep",
            "ND",
            {"First:Core", "Second:Core"},
            {"optiongroup: nested deeper than 64 levels; the deeper groups and their options are left out"},
            {}}),
    [](const testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

// One faction file read on its own, for a field guide of the fixture.
struct FactionFileCase {
    const char* name;
    const char* file;
    const char* code;
    std::set<std::string> tags;
    Names definitions; // name:type:army
    std::size_t reports;
};

class FieldGuideFactionFiles : public FieldGuideBuild, public testing::WithParamInterface<FactionFileCase> {};

TEST_P(FieldGuideFactionFiles, GiveTheDefinitionsOfTheFieldGuide)
{
    const FactionFileCase& faction = GetParam();
    Names definitions;
    // Calls LoadFactionFile directly with no extensions; only the file, the code and the tags
    // vary.
    for (const GroupDef& definition : reader.LoadFactionFile(faction.file, faction.code, {}, faction.tags))
        definitions.push_back(definition.name + ":" + definition.type + ":" + definition.army);
    EXPECT_EQ(definitions, faction.definitions);
    EXPECT_EQ(reader.GetLoadReport().Entries().size(), faction.reports) << reader.GetLoadReport().ToText();
    // In these cases each report entry comes with one message, so both counts are the same.
    EXPECT_EQ(reader.GetLoadReport().Messages().size(), faction.reports);
}

// An empty file name opens nothing and reports nothing, whereas missing.xml reports once; a root
// without a faction attribute gives definitions with an empty army, as in "Plain:Core:".
INSTANTIATE_TEST_SUITE_P(
    Cases, FieldGuideFactionFiles,
    testing::Values(
        FactionFileCase{
            "ForItsFieldGuide", "north.xml", "NL", {}, {"Line:Auxiliary:North", "Heavy:Elite:North"}, 0},
        FactionFileCase{"ATagForbidsOneDefinition",
                        "north.xml",
                        "NH",
                        {"T2"},
                        {"Line:Core:North", "Heavy:Elite:North"},
                        0},
        FactionFileCase{
            "RootWithoutFaction", "faction-without-faction-attribute.xml", "X", {}, {"Plain:Core:"}, 0},
        FactionFileCase{"NoDefinitions", "faction-without-groupdefs.xml", "X", {}, {}, 0},
        FactionFileCase{"EmptyNameOpensNothing", "", "NH", {}, {}, 0},
        FactionFileCase{"Missing", "missing.xml", "NH", {}, {}, 1}),
    [](const testing::TestParamInfo<FactionFileCase>& info) { return std::string(info.param.name); });

TEST_F(FieldGuideBuild, IncompleteRestrictionsAndTagsReadAsEmpty)
{
    // LR's incomplete restrictions and tags read as empty strings and add nothing to the report.
    const FieldGuide fieldGuide = Build("LR");
    ASSERT_EQ(fieldGuide.restrictions.size(), 2u);
    EXPECT_EQ(fieldGuide.restrictions[0].attributes.at("scope"), "");
    EXPECT_EQ(fieldGuide.restrictions[1].value, "");
    // The set of values is kept even though the single value is empty.
    EXPECT_EQ(fieldGuide.restrictions[1].values, (std::set<std::string>{"Alpha", "Beta"}));
    ASSERT_EQ(fieldGuide.tags.size(), 1u);
    EXPECT_EQ(fieldGuide.tags[0].name, "Bare");
    EXPECT_EQ(fieldGuide.tags[0].value, "");
    EXPECT_EQ(Definitions(fieldGuide), Names{"Band:Core"});
    EXPECT_TRUE(reader.GetLoadReport().Empty()) << reader.GetLoadReport().ToText();
}

TEST_F(FieldGuideBuild, MissingPeriodReadsEmpty)
{
    const FieldGuide fieldGuide = Build("SB", {}, {}, "No Period");
    EXPECT_EQ(fieldGuide.period, "");
    EXPECT_EQ(Definitions(fieldGuide), Names{"Band:Core"});
    // A rule set without a period still builds, but leaves one report entry.
    EXPECT_EQ(ReportReasons(), Names{"rule set No Period: has no period; read as empty"});
}

TEST_F(FieldGuideBuild, AnotherBuildReadsTheFilesAfresh)
{
    const FieldGuide first = Build("OX");
    const FieldGuide second = Build("OX");
    // A single OX build gives two messages, so four after two builds shows that the option files
    // are opened again and that messages pile up on the reader.
    EXPECT_EQ(reader.GetLoadReport().Messages().size(), 4u);
    EXPECT_EQ(Definitions(first), Definitions(second));
    const FieldGuide host = Build("NH");
    const FieldGuide again = Build("NH");
    ASSERT_FALSE(host.groupDefs[1].options.empty());
    // Each build reads new option groups, as reading the file afresh gives.
    EXPECT_NE(host.groupDefs[1].options[1].groupLimits, again.groupDefs[1].options[1].groupLimits);
    // The option texts are the same in both builds, even though the groups are not.
    EXPECT_EQ(OptionTexts(host.groupDefs[1]), OptionTexts(again.groupDefs[1]));
}

} // namespace
