/*
 * Checks how option XML becomes Option, OptionGroup and Operation values, and how whole option
 * files are filtered for a unit definition. A small fixture parses an XML string with pugixml and
 * hands the root element to OptionXmlReader or OperationXmlReader. The parsed document is a
 * fixture member because the returned node points into it. Parameterised suites cover attribute
 * defaults, group limits and target text. FieldGuideOptionFiles loads fixture files through
 * VHXMLTranslator and then inspects its load report for user messages and entries.
 */
#include "RecordingPlatform.h"
#include "TestPaths.h"
#include "data/OperationXmlReader.h"
#include "data/OptionXmlReader.h"
#include "data/VHXMLTranslator.h"

#include <gtest/gtest.h>

namespace {

class FieldGuideOptionElements : public testing::Test {
protected:
    // Returns the root element of the parsed text. A parse failure is recorded as a non-fatal
    // failure that shows the XML, and the test then goes on with an empty node.
    pugi::xml_node Parse(const std::string& xml)
    {
        EXPECT_TRUE(document.load_string(xml.c_str())) << xml;
        return document.document_element();
    }

    // Owns the parsed tree. Nodes returned by Parse point into it, so each node is valid only
    // until the next Parse call or the end of the test.
    pugi::xml_document document;
};

TEST_F(FieldGuideOptionElements, BareOptionHasTheDefaults)
{
    // An element with no attributes or children shows the defaults. fmtv falls back to -99 rather
    // than 0, takesUp falls back to 1, and the local limits key is an empty set written as {}.
    const Option option = OptionXmlReader::ReadOption(Parse("<option/>"));
    EXPECT_EQ(option.text, "");
    EXPECT_EQ(option.scope, "");
    EXPECT_EQ(option.tv, 0);
    EXPECT_EQ(option.fmtv, -99);
    EXPECT_EQ(option.takesUp, 1);
    EXPECT_FALSE(option.veteran || option.applyLast || option.mandatory);
    EXPECT_TRUE(option.operations.empty());
    // The test dereferences both limit groups without a null check, so the reader is expected to
    // supply both pointers even for a bare option.
    EXPECT_FALSE(option.localLimits->hasLimits);
    EXPECT_EQ(option.localLimits->key, "{}");
    EXPECT_TRUE(option.localLimits->values.empty());
    EXPECT_FALSE(option.groupLimits->hasLimits);
    EXPECT_EQ(option.source, "<option/>");
}

// One attribute string and the values it should give. name becomes the test name suffix.
struct NumberCase {
    const char* name;
    const char* attributes;
    int tv;
    int fmtv;
    int takesUp;
    bool veteran;
};

class FieldGuideOptionNumbers : public FieldGuideOptionElements,
                                public testing::WithParamInterface<NumberCase> {};

TEST_P(FieldGuideOptionNumbers, ReadWithTheirDefaults)
{
    const NumberCase& number = GetParam();
    const Option option =
        OptionXmlReader::ReadOption(Parse(std::string("<option ") + number.attributes + "/>"));
    EXPECT_EQ(option.tv, number.tv);
    EXPECT_EQ(option.fmtv, number.fmtv);
    EXPECT_EQ(option.takesUp, number.takesUp);
    EXPECT_EQ(option.veteran, number.veteran);
}

// Text that is not a number falls back to the field's default: tv="abc" gives 0, and an empty fmtv
// gives -99. A leading $ is read as hexadecimal, so $10 gives 16. takesUp="0" is kept as 0 rather
// than replaced by 1. veteran is set only by lowercase true; True and 1 both leave it false.
INSTANTIATE_TEST_SUITE_P(
    Cases, FieldGuideOptionNumbers,
    testing::Values(NumberCase{"WordTv", R"(tv="abc")", 0, -99, 1, false},
                    NumberCase{"EmptyFmtv", R"(tv="-5" fmtv="")", -5, -99, 1, false},
                    NumberCase{"ZeroTakesUp", R"(takesUp="0" fmtv="12")", 0, 12, 0, false},
                    NumberCase{"HexTv", R"(tv="$10")", 16, -99, 1, false},
                    NumberCase{"CapitalTrue", R"(veteran="True")", 0, -99, 1, false},
                    NumberCase{"One", R"(veteran="1")", 0, -99, 1, false},
                    NumberCase{"True", R"(veteran="true")", 0, -99, 1, true}),
    [](const testing::TestParamInfo<NumberCase>& info) { return std::string(info.param.name); });

TEST_F(FieldGuideOptionElements, OperationsAndConditions)
{
    // The XML comment is neither an operation nor part of source. The three child elements become
    // operations in document order.
    const Option option =
        OptionXmlReader::ReadOption(Parse(R"(<option text="Refit" scope="leader" applyLast="true"
        mandatory="true"><!-- c --><require><datacard name="A"/></require><add><weapon code="B">text</weapon></add>
        <modify><skill name="att" value="1"/></modify></option>)"));
    EXPECT_EQ(option.text, "Refit");
    // The options panel shows the element as written, comments left out.
    EXPECT_EQ(option.source.rfind(R"(<option text="Refit" scope="leader")", 0), 0u) << option.source;
    // The rfind call from position 0 above can only match at index 0, so it is a prefix check. The
    // child elements are expected to appear in source as written.
    EXPECT_NE(option.source.find("<require><datacard name=\"A\"/></require>"), std::string::npos);
    EXPECT_EQ(option.source.find("<!--"), std::string::npos);
    EXPECT_EQ(option.scope, "leader");
    EXPECT_TRUE(option.applyLast);
    EXPECT_TRUE(option.mandatory);
    ASSERT_EQ(option.operations.size(), 3u);
    EXPECT_EQ(option.operations[0].type, "require");
    EXPECT_EQ(option.operations[1].type, "add");
    EXPECT_EQ(option.operations[1].targets.at(0).text, "text");
    EXPECT_EQ(option.operations[2].type, "modify");
    // The test expects conditions to hold require and add, but not modify.
    ASSERT_EQ(option.conditions.size(), 2u);
    EXPECT_EQ(option.conditions[0].type, "require");
    EXPECT_EQ(option.conditions[1].type, "add");
}

TEST_F(FieldGuideOptionElements, LocalLimitsFromTheOptionsOwnAttributes)
{
    // values maps each attribute name to its integer, with -1 for text that is not a number, so
    // text=Ace gives -1. Limit fields that are not given stay at -1, and maxCount alone is enough
    // to set hasLimits.
    const Option option = OptionXmlReader::ReadOption(Parse(R"(<option text="Ace" tv="5" maxCount="2"/>)"));
    const OptionGroup& limits = *option.localLimits;
    EXPECT_TRUE(limits.hasLimits);
    EXPECT_EQ(limits.maxCount, 2);
    EXPECT_EQ(limits.maxPerUnit, -1);
    EXPECT_EQ(limits.maxVeteranCount, -1);
    EXPECT_EQ(limits.maxPerTV, -1);
    EXPECT_EQ(limits.maxPerFullTV, -1);
    EXPECT_EQ(limits.maxPerPL, -1);
    // values is a std::map ordered by name, whereas key keeps the attributes in their written
    // order as name=value pairs.
    EXPECT_EQ(limits.values, (std::map<std::string, int>{{"maxCount", 2}, {"text", -1}, {"tv", 5}}));
    EXPECT_EQ(limits.key, "{text=Ace, tv=5, maxCount=2}");
}

struct GroupCase {
    const char* name;
    const char* xml;
    bool hasLimits;
    int maxCount;
    bool veteran;
    std::map<std::string, int> values;
};

class FieldGuideOptionGroups : public FieldGuideOptionElements,
                               public testing::WithParamInterface<GroupCase> {};

TEST_P(FieldGuideOptionGroups, ReadTheirLimits)
{
    const GroupCase& expected = GetParam();
    const std::shared_ptr<OptionGroup> group = OptionXmlReader::ReadOptionGroup(Parse(expected.xml));
    EXPECT_EQ(group->hasLimits, expected.hasLimits);
    EXPECT_EQ(group->maxCount, expected.maxCount);
    EXPECT_EQ(group->veteran, expected.veteran);
    EXPECT_EQ(group->values, expected.values);
}

// A name alone and an empty maxCount leave hasLimits false, while minCount, or a veteran attribute
// even when it reads false, sets it. In VeteranTrue the unreadable maxCount="x" stays -1 in both
// maxCount and values. The flag's own text is not a number, so veteran is also stored as -1.
INSTANTIATE_TEST_SUITE_P(
    Cases, FieldGuideOptionGroups,
    testing::Values(
        GroupCase{"NameOnly", R"(<optiongroup name="Extras"/>)", false, -1, false, {{"name", -1}}},
        GroupCase{"MinCountOnly", R"(<optiongroup minCount="1"/>)", true, -1, false, {{"minCount", 1}}},
        GroupCase{"VeteranFalse", R"(<optiongroup veteran="false"/>)", true, -1, false, {{"veteran", -1}}},
        GroupCase{"VeteranTrue",
                  R"(<optiongroup veteran="true" maxCount="x"/>)",
                  true,
                  -1,
                  true,
                  {{"maxCount", -1}, {"veteran", -1}}},
        GroupCase{"EmptyLimit", R"(<optiongroup maxCount=""/>)", false, -1, false, {{"maxCount", -1}}},
        GroupCase{"OtherAttribute",
                  R"(<optiongroup minCountPerUnit="1" maxCount="3"/>)",
                  true,
                  3,
                  false,
                  {{"maxCount", 3}, {"minCountPerUnit", 1}}}),
    [](const testing::TestParamInfo<GroupCase>& info) { return std::string(info.param.name); });

TEST_F(FieldGuideOptionElements, OptionGroupKeyAndFreshIds)
{
    // Reading one element twice gives equal keys but different ids. key therefore compares
    // content, and id tells apart separate group objects.
    const pugi::xml_node element = Parse(R"(<optiongroup name="Extras" maxCount="2"/>)");
    const std::shared_ptr<OptionGroup> first = OptionXmlReader::ReadOptionGroup(element);
    const std::shared_ptr<OptionGroup> second = OptionXmlReader::ReadOptionGroup(element);
    EXPECT_EQ(first->key, "{name=Extras, maxCount=2}");
    EXPECT_EQ(first->name, "Extras");
    EXPECT_EQ(first->key, second->key);
    EXPECT_NE(first->id, second->id);
}

TEST_F(FieldGuideOptionElements, OptionsTakeTheInnermostGroupWithLimits)
{
    // Each option takes its nearest enclosing optiongroup that has limits. C and D sit in Open,
    // which has none, so they take Outer. F's groups Bare and Inner both lack limits, so the test
    // expects the outermost, Bare. G has no group and gets an empty name. E is dropped by the army
    // filter X, which lets D through, and H is dropped because its parent is not an optiongroup.
    const std::vector<Option> options = OptionXmlReader::ReadOptionList(Parse(R"(<combatgroup>
        <optiongroup name="Outer" maxPerUnit="2">
          <optiongroup name="Limited" maxCount="1"><option text="A"/><option text="B"/></optiongroup>
          <optiongroup name="Open"><option text="C"/><option text="D" army="X"/></optiongroup>
          <option text="E" army="Y"/>
        </optiongroup>
        <optiongroup name="Bare"><optiongroup name="Inner"><option text="F"/></optiongroup></optiongroup>
        <option text="G"/>
        <other><option text="H"/></other>
      </combatgroup>)"),
                                                                        "X");
    std::vector<std::string> texts;
    for (const Option& option : options)
        texts.push_back(option.text + ":" + option.groupLimits->name);
    EXPECT_EQ(texts,
              (std::vector<std::string>{"A:Limited", "B:Limited", "C:Outer", "D:Outer", "F:Bare", "G:"}));
    // Options of one group share the same OptionGroup object, compared here as pointers. A copied
    // Option still refers to the same group id.
    EXPECT_EQ(options[0].groupLimits, options[1].groupLimits);
    EXPECT_EQ(options[2].groupLimits, options[3].groupLimits);
    EXPECT_NE(options[0].groupLimits, options[2].groupLimits);
    const Option copy = options[0];
    EXPECT_EQ(copy.groupLimits->id, options[1].groupLimits->id);
}

TEST_F(FieldGuideOptionElements, NestingPastTheBoundIsLeftOutWithoutExhaustingTheStack)
{
    // Far deeper than the stack would take if every level were followed.
    const int levels = 100000;
    // Options are placed only at depth kMaxOptionGroupDepth and one level deeper. Only the first
    // is expected back, so the reader stops descending at the bound instead of following every
    // level.
    std::string xml = "<combatgroup>";
    for (int level = 1; level <= levels; ++level) {
        xml += "<optiongroup>";
        if (level == OptionXmlReader::kMaxOptionGroupDepth ||
            level == OptionXmlReader::kMaxOptionGroupDepth + 1)
            xml += "<option text=\"" + std::to_string(level) + "\"/>";
    }
    for (int level = 1; level <= levels; ++level)
        xml += "</optiongroup>";
    xml += "</combatgroup>";
    const std::vector<Option> options = OptionXmlReader::ReadOptionList(Parse(xml), "X");
    ASSERT_EQ(options.size(), 1u);
    EXPECT_EQ(options[0].text, std::to_string(OptionXmlReader::kMaxOptionGroupDepth));
}

struct TargetCase {
    const char* name;
    const char* xml;
    const char* kind;
    const char* text;
};

class FieldGuideTargets : public FieldGuideOptionElements, public testing::WithParamInterface<TargetCase> {};

TEST_P(FieldGuideTargets, TakeTheirOwnTextOnly)
{
    const Operation operation = OperationXmlReader::ReadOperation(Parse(GetParam().xml));
    ASSERT_EQ(operation.targets.size(), 1u);
    EXPECT_EQ(operation.targets[0].kind, GetParam().kind);
    EXPECT_EQ(operation.targets[0].text, GetParam().text);
}

// A target keeps text only when its content is plain text. Text inside a child element gives an
// empty string, and so does text beside one. Attributes such as op do not enter the text.
INSTANTIATE_TEST_SUITE_P(
    Cases, FieldGuideTargets,
    testing::Values(TargetCase{"PlainText", R"(<add><code op="not">AB-1</code></add>)", "code", "AB-1"},
                    TargetCase{"Empty", R"(<add><code/></add>)", "code", ""},
                    TargetCase{"TextInAChildElement", R"(<add><code><name>AB-1</name></code></add>)", "code",
                               ""},
                    TargetCase{"TextBesideAChildElement", R"(<add><code>AB<b/>-1</code></add>)", "code", ""}),
    [](const testing::TestParamInfo<TargetCase>& info) { return std::string(info.param.name); });

// Which options of the fixture's north-options.xml and common.xml a definition gets.
class FieldGuideOptionFiles : public testing::Test {
protected:
    // Builds a GroupDef from name and group only, then loads the file with the given army, faction
    // and roster tags. It returns the option texts in file order and checks that each option
    // records the file it came from.
    std::vector<std::string> Texts(const std::string& file, const std::string& name, const std::string& group,
                                   const std::string& army, const std::string& faction,
                                   const std::set<std::string>& tags = {})
    {
        GroupDef definition;
        definition.name = name;
        definition.group = group;
        std::vector<std::string> texts;
        for (const Option& option : reader.LoadOptionFile(file, definition, army, faction, tags)) {
            EXPECT_EQ(option.fileName, file);
            texts.push_back(option.text);
        }
        return texts;
    }

    // Declared before reader, so it is constructed before the reader and destroyed after it.
    RecordingPlatform platform;
    // Option file names are resolved relative to this folder, which ends in a slash.
    VHXMLTranslator reader{FixturesDir() + "/fieldguide/"};
};

TEST_F(FieldGuideOptionFiles, CombatGroupsAdmitByFactionArmyAndName)
{
    using Texts_ = std::vector<std::string>;
    // Matching is case-sensitive, so line and lances admit nothing. With an empty faction the
    // result is the same as with faction South, not North.
    EXPECT_EQ(Texts("common.xml", "Any", "Any", "NH", "North"), Texts_{"Common Drill"});
    EXPECT_EQ(Texts("common.xml", "Any", "Any", "NH", ""), (Texts_{"Common Drill", "South Only"}));
    EXPECT_EQ(Texts("common.xml", "Any", "Any", "SB", "South"), (Texts_{"Common Drill", "South Only"}));
    EXPECT_EQ(Texts("north-options.xml", "Line", "Lances", "NH", "North"),
              (Texts_{"Rivets", "Line Honours", "Only Through Army2"}));
    EXPECT_EQ(Texts("north-options.xml", "Line", "Lances", "NL", "North"),
              (Texts_{"Rivets", "Late Arms", "Line Honours", "Only Through Army2"}));
    EXPECT_EQ(Texts("north-options.xml", "Line", "Other", "ZZ", "North"), Texts_{"Only Through Army2"});
    EXPECT_EQ(Texts("north-options.xml", "line", "lances", "NH", "North"), Texts_{});
    EXPECT_EQ(Texts("north-options.xml", "Line", "Lances", "NH", "South"), Texts_{});
    // None of these loads adds a message to the report.
    EXPECT_TRUE(reader.GetLoadReport().Messages().empty());
}

TEST_F(FieldGuideOptionFiles, AnAllowedTagIsOneOfTheRostersTags)
{
    using Texts_ = std::vector<std::string>;
    // The option is admitted when the roster's tags include the allowed tag. Extra tags do not
    // stop it, and an empty tag set admits nothing.
    EXPECT_EQ(Texts("north-options.xml", "X", "Y", "NH", "North", {"T1"}), Texts_{"Tag Allowed"});
    EXPECT_EQ(Texts("north-options.xml", "X", "Y", "NH", "North", {"T1", "T2"}), Texts_{"Tag Allowed"});
    EXPECT_EQ(Texts("north-options.xml", "X", "Y", "NH", "North", {"T2"}), Texts_{});
    EXPECT_EQ(Texts("north-options.xml", "X", "Y", "NH", "North", {}), Texts_{});
}

TEST_F(FieldGuideOptionFiles, AllowAttributesEachMustHold)
{
    using Texts_ = std::vector<std::string>;
    // Each allow attribute on an entry must match at once. With the name Scouts, only the option
    // open to everyone is left.
    EXPECT_EQ(Texts("allow-rules.xml", "Line", "Lances", "A", "North"),
              (Texts_{"Army And Name", "Everyone"}));
    EXPECT_EQ(Texts("allow-rules.xml", "Line", "Recon", "B", "North"), (Texts_{"Base Group", "Everyone"}));
    EXPECT_EQ(Texts("allow-rules.xml", "Scouts", "Lances", "A", "North"), Texts_{"Everyone"});
}

TEST_F(FieldGuideOptionFiles, FileThatCannotBeReadShowsOneMessageAndGivesNoOptions)
{
    GroupDef definition;
    // A missing file and a malformed one each add one message. The message starts with Exception
    // opening file:, then the name and a newline, then a detail that differs between the two. No
    // carriage return appears in it, and each message also adds one entry.
    EXPECT_TRUE(reader.LoadOptionFile("no-such-options.xml", definition, "NH", "North", {}).empty());
    ASSERT_EQ(reader.GetLoadReport().Messages().size(), 1u);
    EXPECT_EQ(reader.GetLoadReport().Messages()[0].rfind("Exception opening file: no-such-options.xml\n", 0),
              0u)
        << reader.GetLoadReport().Messages()[0];
    EXPECT_EQ(reader.GetLoadReport().Messages()[0].find('\r'), std::string::npos);

    EXPECT_TRUE(reader.LoadOptionFile("options-not-well-formed.xml", definition, "NH", "North", {}).empty());
    ASSERT_EQ(reader.GetLoadReport().Messages().size(), 2u);
    EXPECT_EQ(reader.GetLoadReport().Messages()[1].rfind(
                  "Exception opening file: options-not-well-formed.xml\n", 0),
              0u);
    EXPECT_NE(reader.GetLoadReport().Messages()[1], reader.GetLoadReport().Messages()[0]);
    EXPECT_EQ(reader.GetLoadReport().Entries().size(), 2u);
}

TEST_F(FieldGuideOptionFiles, GroupsNestedTooDeepAreLeftOutAndReported)
{
    // Groups nested past the bound are dropped. They add one report entry naming the full file
    // path and the optiongroup element, but no message for the user. The option at level 64 is
    // still read.
    EXPECT_EQ(Texts("options-nested-too-deep.xml", "Any", "Any", "NH", "North"),
              (std::vector<std::string>{"Option at level 1", "Option at level 64"}));
    ASSERT_EQ(reader.GetLoadReport().Entries().size(), 1u);
    const VHLoadEntry& entry = reader.GetLoadReport().Entries()[0];
    EXPECT_EQ(entry.file, FixturesDir() + "/fieldguide/options-nested-too-deep.xml");
    EXPECT_EQ(entry.element, "optiongroup");
    EXPECT_TRUE(reader.GetLoadReport().Messages().empty());
}

TEST_F(FieldGuideOptionFiles, EmptyOrEscapingNamesOpenNothing)
{
    GroupDef definition;
    // An empty name opens nothing and reports nothing. An absolute path outside the fixture folder
    // is refused with exactly one message.
    EXPECT_TRUE(reader.LoadOptionFile("", definition, "NH", "North", {}).empty());
    EXPECT_TRUE(reader.GetLoadReport().Messages().empty());
    EXPECT_TRUE(reader.LoadOptionFile("/etc/hostname", definition, "NH", "North", {}).empty());
    EXPECT_EQ(reader.GetLoadReport().Messages().size(), 1u);
}

} // namespace
