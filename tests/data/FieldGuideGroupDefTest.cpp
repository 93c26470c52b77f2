/*
 * Unit tests for how the field-guide builder reads group definitions and units, run against the
 * field-guide fixture folder. SetUp loads the base files. Parse loads an XML snippet into the
 * fixture's own document, and Read hands its root element to ReadGroupDef with army "North" and
 * file "north.xml". Each test therefore sees one definition as read under a given code, tag set
 * and option files. Table-driven cases cover how rule, section, unit, forbid and comment children
 * decide the type, and how unit skills must be integers. Single tests cover attributes, flags,
 * sections, option order, load-report entries and unit operations on the unit's own card.
 */
#include "RecordingPlatform.h"
#include "TestPaths.h"
#include "data/FieldGuideBuilder.h"
#include "data/VHXMLTranslator.h"

#include <gtest/gtest.h>

namespace {

// Group definitions and units read from snippets, against the cards of the field-guide fixture.
class FieldGuideGroupDef : public testing::Test {
protected:
    // An ASSERT in SetUp stops the test before its body, so no test runs on a translator whose
    // base files failed to load.
    void SetUp() override { ASSERT_TRUE(reader.LoadBaseFiles()); }

    // The document is a member because pugixml nodes belong to their document; the returned node
    // stays usable until the next Parse replaces the document's content.
    pugi::xml_node Parse(const std::string& xml)
    {
        EXPECT_TRUE(document.load_string(xml.c_str())) << xml;
        return document.document_element();
    }

    // Each call makes a fresh builder from the reader. Option files come first, and "North" and
    // "north.xml" are what later show up as the definition's army and as the file name in
    // load-report entries.
    GroupDef Read(const std::string& xml, const std::string& code, const std::set<std::string>& tags,
                  const std::set<std::string>& optionFiles = {})
    {
        return reader.MakeFieldGuideBuilder().ReadGroupDef(optionFiles, code, Parse(xml), "North", tags,
                                                           "north.xml");
    }

    RecordingPlatform platform;
    VHXMLTranslator reader{FixturesDir() + "/fieldguide/"};
    pugi::xml_document document;
};

// children is placed inside <groupdef name="G">, the result is read under code and tags, and the
// resulting type is compared with expectedType.
struct RuleCase {
    const char* name;
    const char* children;
    const char* code;
    std::set<std::string> tags;
    const char* expectedType;
};

class FieldGuideGroupDefRules : public FieldGuideGroupDef, public testing::WithParamInterface<RuleCase> {};

TEST_P(FieldGuideGroupDefRules, GiveTheType)
{
    const RuleCase& rule = GetParam();
    const GroupDef definition =
        Read(std::string("<groupdef name=\"G\">") + rule.children + "</groupdef>", rule.code, rule.tags);
    EXPECT_EQ(definition.type, rule.expectedType);
}

// Used by ForbiddenByATagIsADefaultDefinition; the table below spells the same unit out inline.
const std::string kUnit = R"(<unit name="Strider" att="1" def="1" ew="1" ld="1"/>)";

// The type comes from the last matching rule after the last unit or section. For example, "A=Core,
// B=Elite" read under A stays Core, under B gives Elite and under C gives "". A held tag rule
// overrides the code rule, notag skips its rule when that tag is held, and a rule with
// extension_file gives nothing without that file.
INSTANTIATE_TEST_SUITE_P(
    Cases, FieldGuideGroupDefRules,
    testing::Values(
        RuleCase{"NoRuleNoType", R"(<unit name="Strider" att="1" def="1" ew="1" ld="1"/>)", "A", {}, ""},
        RuleCase{"RuleAfterUnitGivesType",
                 R"(<unit name="Strider" att="1" def="1" ew="1" ld="1"/><rule code="A" type="Core"/>)",
                 "A",
                 {},
                 "Core"},
        RuleCase{"UnitAfterRuleResetsType",
                 R"(<rule code="A" type="Core"/><unit name="Strider" att="1" def="1" ew="1" ld="1"/>)",
                 "A",
                 {},
                 ""},
        RuleCase{
            "SectionAfterRuleResetsType", R"(<rule code="A" type="Core"/><section name="S"/>)", "A", {}, ""},
        RuleCase{"CommentIsNoRule", R"(<rule code="A" type="Core"/><!-- no rule -->)", "A", {}, "Core"},
        RuleCase{"OtherCodeLeavesType",
                 R"(<rule code="A" type="Core"/><rule code="B" type="Elite"/>)",
                 "A",
                 {},
                 "Core"},
        RuleCase{"SecondCodeGivesItsType",
                 R"(<rule code="A" type="Core"/><rule code="B" type="Elite"/>)",
                 "B",
                 {},
                 "Elite"},
        RuleCase{
            "UnknownCodeNoType", R"(<rule code="A" type="Core"/><rule code="B" type="Elite"/>)", "C", {}, ""},
        RuleCase{"TagHeldAlone",
                 R"(<rule code="A" type="Core"/><rule tag="T" type="Elite"/>)",
                 "A",
                 {"T"},
                 "Elite"},
        RuleCase{"TagHeldAmongOthers",
                 R"(<rule code="A" type="Core"/><rule tag="T" type="Elite"/>)",
                 "A",
                 {"T", "U"},
                 "Elite"},
        RuleCase{
            "TagNotHeld", R"(<rule code="A" type="Core"/><rule tag="T" type="Elite"/>)", "A", {"U"}, "Core"},
        RuleCase{"TagWithoutRosterTags",
                 R"(<rule code="A" type="Core"/><rule tag="T" type="Elite"/>)",
                 "A",
                 {},
                 "Core"},
        RuleCase{"NotagHeldSkipsRule", R"(<rule code="A" notag="T" type="Core"/>)", "A", {"T"}, ""},
        RuleCase{"NotagNotHeldAppliesRule", R"(<rule code="A" notag="T" type="Core"/>)", "A", {"U"}, "Core"},
        RuleCase{"ForbidNotHeldChangesNothing",
                 R"(<rule code="A" type="Core"/><forbid tag="T"/>)",
                 "A",
                 {"U"},
                 "Core"},
        RuleCase{"ExtensionFileMissing",
                 R"(<rule code="A" type="Elite" extension_file="ext.xml"/>)",
                 "A",
                 {},
                 ""}),
    [](const testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

// A rule with extension_file applies only when that name is in the option files passed to
// ReadGroupDef: with "ext.xml" the type is Elite, and with "other.xml" it is empty.
TEST_F(FieldGuideGroupDef, ExtensionFileInUseKeepsTheType)
{
    const std::string xml = R"(<groupdef><rule code="A" type="Elite" extension_file="ext.xml"/></groupdef>)";
    EXPECT_EQ(Read(xml, "A", {}, {"ext.xml"}).type, "Elite");
    EXPECT_EQ(Read(xml, "A", {}, {"other.xml"}).type, "");
}

// With T among the tags {"U", "T"}, the forbid gives a default GroupDef: no name, type, units or
// options, even though tv, a unit and a matching rule were given.
TEST_F(FieldGuideGroupDef, ForbiddenByATagIsADefaultDefinition)
{
    const GroupDef definition = Read(R"(<groupdef name="G" tv="5">)" + kUnit +
                                         R"(<rule code="A" type="Core"/><forbid tag="T"/></groupdef>)",
                                     "A", {"U", "T"});
    EXPECT_EQ(definition.name, "");
    EXPECT_EQ(definition.type, "");
    EXPECT_TRUE(definition.units.empty());
    EXPECT_TRUE(definition.options.empty());
}

TEST_F(FieldGuideGroupDef, ElementAttributesAndInputs)
{
    const GroupDef definition = Read(
        R"(<groupdef name="Line" group="Lances" tv="150" fmtv="140x" min_size_before_another="3"
            alwaysVeteran="true" canBeArmycommander="no" canBeVeteran="False" countAsVeteran="True"
            useVeteranSlot="false" additionalVeteranSlotCost="2" cgsPerVeteranSlot="5" type="Elite"
            countForRequirements="false"><rule type="Core"/></groupdef>)",
        "NH", {});
    EXPECT_EQ(definition.name, "Line");
    EXPECT_EQ(definition.group, "Lances");
    // The rule without a code applies under "NH" and gives Core, in place of the element's
    // type="Elite".
    EXPECT_EQ(definition.type, "Core");
    EXPECT_EQ(definition.tv, 150);
    // tv="150" reads as 150, but fmtv="140x" is not a whole number and is expected to give 0.
    EXPECT_EQ(definition.fmtv, 0);
    EXPECT_EQ(definition.min_size_before_another, 3);
    EXPECT_EQ(definition.additionalVeteranSlotCost, 2);
    // cgsPerVeteranSlot="5" on the element is expected to give 1.
    EXPECT_EQ(definition.cgsPerVeteranSlot, 1);
    EXPECT_EQ(definition.fieldGuideCode, "NH");
    EXPECT_EQ(definition.army, "North");
    // The definition points back to the translator whose builder read it.
    EXPECT_EQ(definition.reader, &reader);
    // The whole map is compared, so it must hold exactly these six flag keys; any extra key fails
    // the test.
    const std::map<std::string, bool> flags{{"alwaysVeteran", true},        {"canBeArmycommander", true},
                                            {"canBeVeteran", true},         {"countAsVeteran", false},
                                            {"countForRequirements", true}, {"useVeteranSlot", false}};
    EXPECT_EQ(definition.flags, flags);
}

TEST_F(FieldGuideGroupDef, RuleEffectsOnlyMoveAwayFromTheDefaults)
{
    // The code-B rule does not apply under "A". The third rule's "abc" and empty values are not
    // numbers, so additionalVeteranSlotCost keeps the 2 from the first rule.
    const GroupDef definition = Read(
        R"(<groupdef alwaysVeteran="true">
             <rule type="Core" alwaysVeteran="false" canBeArmycommander="false" canBeVeteran="false"
                   countAsVeteran="true" countForRequirements="false" useVeteranSlot="false"
                   cgsPerVeteranSlot="3" additionalVeteranSlotCost="2" flag="Siegebreaker"/>
             <rule code="B" cgsPerVeteranSlot="7"/>
             <rule type="Core" cgsPerVeteranSlot="abc" additionalVeteranSlotCost=""/>
           </groupdef>)",
        "A", {});
    // alwaysVeteran stays true although the first rule says false. The other five flags take the
    // rule's values, and flag="Siegebreaker" adds a seventh key set to true.
    const std::map<std::string, bool> flags{{"alwaysVeteran", true},         {"canBeArmycommander", false},
                                            {"canBeVeteran", false},         {"countAsVeteran", true},
                                            {"countForRequirements", false}, {"useVeteranSlot", false},
                                            {"Siegebreaker", true}};
    EXPECT_EQ(definition.flags, flags);
    EXPECT_EQ(definition.cgsPerVeteranSlot, 1);
    EXPECT_EQ(definition.additionalVeteranSlotCost, 2);
}

TEST_F(FieldGuideGroupDef, RuleWithoutFlagSetsNoFlag)
{
    const GroupDef definition =
        Read(R"(<groupdef><rule type="Core"/><rule type="Core" flag=""/></groupdef>)", "A", {});
    // flag="" adds no key: only the six standard flags remain, the same six keys as in
    // ElementAttributesAndInputs.
    EXPECT_EQ(definition.flags.count(""), 0u);
    EXPECT_EQ(definition.flags.size(), 6u);
}

TEST_F(FieldGuideGroupDef, SectionsNameTheirUnits)
{
    // Units in <section name="S"> take S even when they carry section="R". An unnamed section
    // gives "" even with section="Q", and a unit outside any section keeps its own "P".
    const GroupDef definition = Read(
        R"(<groupdef>
             <section name="S">
               <unit name="Strider" att="1" def="1" ew="1" ld="1"/>
               <unit name="Strider" section="R" att="2" def="1" ew="1" ld="1"/>
             </section>
             <section><unit name="Runner" section="Q" att="3" def="1" ew="1" ld="1"/></section>
             <unit name="Runner" section="P" att="4" def="1" ew="1" ld="1"/>
             <rule type="Core"/>
           </groupdef>)",
        "A", {});
    ASSERT_EQ(definition.units.size(), 4u);
    const std::vector<std::string> sections{definition.units[0].section, definition.units[1].section,
                                            definition.units[2].section, definition.units[3].section};
    EXPECT_EQ(sections, (std::vector<std::string>{"S", "S", "", "P"}));
    // The fourth unit keeps its own att of 4, which shows that unit was read from the last
    // element.
    EXPECT_EQ(definition.units[3].skills.at("att"), 4);
}

TEST_F(FieldGuideGroupDef, UnitWithoutANumericSkillIsSkippedAndReported)
{
    // The second unit lacks ld, so only it is skipped. The two valid units and the Core type are
    // still read, and exactly one entry names the file, the definition, the unit and the reason.
    const GroupDef definition = Read(R"(<groupdef name="Patchy">
             <unit name="Strider" att="1" def="1" ew="1" ld="1"/>
             <unit name="Runner" att="1" def="1" ew="1"/>
             <unit name="Runner" att="1" def="1" ew="1" ld="2"/>
             <rule type="Core"/></groupdef>)",
                                     "A", {});
    ASSERT_EQ(definition.units.size(), 2u);
    EXPECT_EQ(definition.units[1].datacardName, "Runner");
    EXPECT_EQ(definition.type, "Core");
    const std::vector<VHLoadEntry> expected{
        {"north.xml", "groupdef Patchy, unit Runner", "skill ld is missing; unit skipped", ""}};
    EXPECT_EQ(reader.GetLoadReport().Entries(), expected);
}

TEST_F(FieldGuideGroupDef, OptionFilesInByteOrderWithTheDefinitionsOwn)
{
    const std::string xml = R"(<groupdef name="Line" group="Lances" optionFile="north-heavy.xml">
             <rule type="Core"/></groupdef>)";
    // The definition names its own optionFile and two more files are passed in. The expected
    // options list common.xml first, then north-options.xml in file order, and none from
    // north-heavy.xml.
    const GroupDef definition = Read(xml, "NH", {}, {"north-options.xml", "common.xml"});
    std::vector<std::string> texts;
    for (const Option& option : definition.options)
        texts.push_back(option.fileName + ": " + option.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"common.xml: Common Drill", "north-options.xml: Rivets",
                                               "north-options.xml: Line Honours",
                                               "north-options.xml: Only Through Army2"}));
    // Reading options from these files must leave the load report empty.
    EXPECT_TRUE(reader.GetLoadReport().Empty()) << reader.GetLoadReport().ToText();
}

// read is both ReadUnit's expected return value and whether the load report is expected to stay
// empty.
struct UnitCase {
    const char* name;
    const char* xml;
    bool read;
};

class FieldGuideUnitSkills : public FieldGuideGroupDef, public testing::WithParamInterface<UnitCase> {};

TEST_P(FieldGuideUnitSkills, MustBeNumbers)
{
    Unit unit;
    // Success must leave the report empty and failure must add an entry, so the two checks move
    // together.
    EXPECT_EQ(reader.MakeFieldGuideBuilder().ReadUnit(Parse(GetParam().xml), "f.xml", "groupdef G", unit),
              GetParam().read);
    EXPECT_EQ(reader.GetLoadReport().Empty(), GetParam().read) << reader.GetLoadReport().ToText();
}

// Signs and a leading zero are accepted, so "-4", "+2" and "05" read as -4, 2 and 5. An empty
// value, a word, a fraction or a missing skill rejects the unit.
INSTANTIATE_TEST_SUITE_P(
    Cases, FieldGuideUnitSkills,
    testing::Values(UnitCase{"AllFour", R"(<unit name="Strider" att="3" def="-4" ew="+2" ld="05"/>)", true},
                    UnitCase{"MissingLd", R"(<unit name="Strider" att="3" def="4" ew="2"/>)", false},
                    UnitCase{"EmptyAtt", R"(<unit name="Strider" att="" def="4" ew="2" ld="5"/>)", false},
                    UnitCase{"WordDef", R"(<unit name="Strider" att="3" def="four" ew="2" ld="5"/>)", false},
                    UnitCase{"FractionEw", R"(<unit name="Strider" att="3" def="4" ew="2.5" ld="5"/>)",
                             false}),
    [](const testing::TestParamInfo<UnitCase>& info) { return std::string(info.param.name); });

TEST_F(FieldGuideGroupDef, UnitAttributes)
{
    Unit unit;
    ASSERT_TRUE(reader.MakeFieldGuideBuilder().ReadUnit(
        Parse(
            R"(<unit name="Strider" leader="True" att="3" def="4" ew="2" ld="5" tv="12a" fmtv="9" section="X"/>)"),
        "f.xml", "groupdef G", unit));
    EXPECT_EQ(unit.datacardName, "Strider");
    EXPECT_EQ(unit.definedDatacardName, "Strider");
    EXPECT_EQ(unit.datacard.cardName, "Strider");
    // leader="True" is expected to read as false.
    EXPECT_FALSE(unit.leader);
    EXPECT_EQ(unit.skills, (std::map<std::string, int>{{"att", 3}, {"def", 4}, {"ew", 2}, {"ld", 5}}));
    // tv="12a" is not a whole number and gives 0, while fmtv="9" gives 9.
    EXPECT_EQ(unit.tv, 0);
    EXPECT_EQ(unit.fmtv, 9);
    EXPECT_EQ(unit.section, "X");
    EXPECT_FALSE(unit.id.empty());
    // The last debug line recorded by RecordingPlatform begins with two spaces.
    EXPECT_EQ(platform.debugLines.back(), "  Reading unit: Strider");
}

// A unit whose name matches no data card is still read and returns true, but it gets an empty card
// and adds one report entry.
TEST_F(FieldGuideGroupDef, UnitNamingNoCardKeepsAnEmptyCardAndIsReported)
{
    Unit unit;
    ASSERT_TRUE(reader.MakeFieldGuideBuilder().ReadUnit(
        Parse(R"(<unit name="Phantom" att="1" def="1" ew="1" ld="1"/>)"), "f.xml", "groupdef G", unit));
    EXPECT_EQ(unit.datacardName, "Phantom");
    EXPECT_TRUE(unit.datacard.cardName.empty());
    const std::vector<VHLoadEntry> expected{
        {"f.xml", "groupdef G, unit Phantom", "names no data card; the unit has an empty card", ""}};
    EXPECT_EQ(reader.GetLoadReport().Entries(), expected);
}

TEST_F(FieldGuideGroupDef, UnitOperationsChangeOnlyTheUnitsOwnCard)
{
    Unit unit;
    // The comment, limit, require and unknownVerb children must not change the counts checked
    // below, and the report check at the end shows they add no entry.
    ASSERT_TRUE(reader.MakeFieldGuideBuilder().ReadUnit(
        Parse(R"(<unit name="Strider" att="3" def="4" ew="2" ld="5" tv="50">
             <!-- not an operation -->
             <add><weapon code="Rivet Gun" arc="T"/></add>
             <modify><stat name="armor" value="2"/></modify>
             <modify><stat name="armor" value="1"/><skill name="def" value="1"/></modify>
             <modify><tv value="30"/></modify>
             <limit max="1"><weapon code="Rivet Gun"/></limit>
             <require><datacard name="Runner"/></require>
             <unknownVerb/>
           </unit>)"),
        "f.xml", "groupdef G", unit));
    // The add gives 2 weapons where the catalogue card has 1. Stat values add up, 5 + 2 + 1 = 8,
    // and def becomes 4 + 1 = 5. The tv entry gives 30 in place of the unit's 50.
    EXPECT_EQ(unit.datacard.weapons.size(), 2u);
    EXPECT_EQ(unit.datacard.GetStat("armor"), "8");
    EXPECT_EQ(unit.skills.at("def"), 5);
    EXPECT_EQ(unit.tv, 30);
    // The catalogue card keeps armor "5" and one weapon after the operations.
    const Datacard catalogueCard = reader.GetDatacard("Strider");
    EXPECT_EQ(catalogueCard.GetStat("armor"), "5");
    EXPECT_EQ(catalogueCard.weapons.size(), 1u);

    Unit plain;
    // A plain unit read afterwards still gets armor "5", so one unit's operations do not reach
    // later reads of the same card.
    ASSERT_TRUE(reader.MakeFieldGuideBuilder().ReadUnit(
        Parse(R"(<unit name="Strider" att="3" def="4" ew="2" ld="5"/>)"), "f.xml", "groupdef G", plain));
    EXPECT_EQ(plain.datacard.GetStat("armor"), "5");
    EXPECT_TRUE(reader.GetLoadReport().Empty()) << reader.GetLoadReport().ToText();
}

} // namespace
