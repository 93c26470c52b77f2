#include "BundledRoster.h"
#include "FilesTestData.h"
#include "files/VHFileHandler.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

// Shared by both forms. Its items hold no blank, comma or quote, so nothing is quoted or
// percent-encoded, and the same text can follow the scheme or sit inside the tag.
const std::string kExampleLink =
    "roster$rs=ywr,a=SRF,tv=750,pl=2,ex=183w,t=Mercenary,cg=7pj,cgv=1,cgac=1,cgo=6wj,"
    "u=1,o=19b2,o=i0s,cg=kac,u=2,o=jpw,e";

TEST(RosterLinkWriter, WritesTheExampleLink)
{
    MemoryGameData data = ExampleGameData();
    const Roster roster = ExampleRoster(data);
    VHFileHandler handler("data/");

    EXPECT_EQ(handler.RosterToLink(&roster, false), "vornhald://" + kExampleLink);
    EXPECT_EQ(handler.RosterToLink(&roster, true),
              "[vh=\"" + kExampleLink + "\"] Click here to open roster in Vornhald[/vh]");
}

// The name becomes the test name through the name generator below, so it must be unique and hold
// only letters, digits or underscores.
struct BareRosterCase {
    const char* name;
    std::string ruleset;
    std::string code;
    int tvLimit;
    int pl;
    std::set<std::string> extensions;
    std::set<std::string> tags;
    bool bbCode;
    std::string link;
};

class BareRosterLink : public testing::TestWithParam<BareRosterCase> {};

// A roster without groups: the link holds the rule set, the field guide, the numbers, extensions and tags.
TEST_P(BareRosterLink, WritesItsItems)
{
    const BareRosterCase& c = GetParam();
    Roster roster;
    roster.fieldGuide.ruleset = c.ruleset;
    roster.fieldGuide.code = c.code;
    roster.SetTVLimit(c.tvLimit);
    roster.pl = c.pl;
    roster.extensions = c.extensions;
    roster.tags = c.tags;
    EXPECT_EQ(VHFileHandler("").RosterToLink(&roster, c.bbCode), c.link);
}

// Tags come out in std::set order, so Night Raiders precedes the Say tag whatever order the
// initializer uses. Worked URL case: the code A,B holds a comma, so its item is quoted, and each
// quote then becomes %22 while the commas stay literal. The tag with "hi" in it is quoted with its
// inner quotes doubled, and then every quote turns into %22 and the blank into %20.
INSTANTIATE_TEST_SUITE_P(
    Links, BareRosterLink,
    testing::Values(
        BareRosterCase{"AnEmptyRosterGivesFiveItems",
                       "Standard",
                       "SRF",
                       1500,
                       3,
                       {},
                       {},
                       false,
                       "vornhald://roster$rs=ywr,a=SRF,tv=1500,pl=3,e"},
        BareRosterCase{"EmptyNamesAreWrittenAsKeyZero",
                       "",
                       "X",
                       750,
                       2,
                       {""},
                       {},
                       false,
                       "vornhald://roster$rs=0,a=X,tv=750,pl=2,ex=0,e"},
        // The BBCode form shows the quoted comma text as it is; the URL form encodes it into one word.
        BareRosterCase{
            "BBCodeQuotesItemsThatWouldBreakTheList",
            "Standard",
            "A,B",
            750,
            2,
            {},
            {"Night Raiders", "Say \"hi\""},
            true,
            "[vh=\"roster$rs=ywr,\"a=A,B\",tv=750,pl=2,\"t=Night Raiders\",\"t=Say \"\"hi\"\"\",e\"] "
            "Click here to open roster in Vornhald[/vh]"},
        BareRosterCase{"UrlQuotesAndEncodesItemsThatWouldBreakTheList",
                       "Standard",
                       "A,B",
                       750,
                       2,
                       {},
                       {"Night Raiders", "Say \"hi\""},
                       false,
                       "vornhald://roster$rs=ywr,%22a=A,B%22,tv=750,pl=2,%22t=Night%20Raiders%22,"
                       "%22t=Say%20%22%22hi%22%22%22,e"}),
    [](const testing::TestParamInfo<BareRosterCase>& info) { return std::string(info.param.name); });

TEST(RosterLinkWriter, OnlyUnitsWithOptionsGetAPositionItem)
{
    MemoryGameData data = ExampleGameData();
    Roster roster;
    roster.fieldGuide = data.Build("Standard", "SRF");
    // This is a copy of the definition, so the pushed Gunner extends only this group and not the
    // field guide's own definition.
    GroupDef definition = *roster.fieldGuide.FindGroupDef("Fire Support Cadre", "SRF");
    definition.units.push_back(MakeUnit("Gunner"));
    roster.AddCombatGroup(CombatGroup(definition));
    CombatGroup& group = roster.combatGroups.back();
    // Only the unit at index 3 gets options, so the link holds a single u item, u=3, followed by
    // its two o items. The other units write nothing.
    group.SelectOptionByName("Extra Armor", &group.units[3], &roster);
    group.Refresh(&roster);
    group.SelectOptionByName("Rocket Pack", &group.units[3], &roster);
    group.Refresh(&roster);

    EXPECT_EQ(VHFileHandler("").RosterToLink(&roster, false),
              "vornhald://roster$rs=ywr,a=SRF,tv=750,pl=2,cg=kac,u=3,o=jpw,o=19b2,e");
}

struct AgreementCase {
    const char* name;
    int tvLimit;
    int pl;
    // Empty when the link is written; else the start of the fault.
    std::string fault;
};

// Googletest prints a parameter through a PrintTo found beside its type, so a failure names the
// case rather than dumping its bytes.
void PrintTo(const AgreementCase& agreementCase, std::ostream* out)
{
    *out << agreementCase.name;
}

// The writer writes only what the reader takes, so a link the program writes always opens: a Cinder Legion
// (PL 2 to 4) of the bundled data.
class RosterLinkAgreement : public testing::TestWithParam<AgreementCase> {};

TEST_P(RosterLinkAgreement, AWrittenLinkOpensAndARefusedOneIsNotWritten)
{
    const AgreementCase& c = GetParam();
    Roster roster = BundledRoster("AC-CL", c.pl, {}, {"Cinder"});
    roster.SetTVLimit(c.tvLimit);
    VHFileHandler handler(GameDataDir() + "/xml/");

    const std::string link = handler.RosterToLink(&roster, false);
    const std::string fault = handler.LinkFault(&roster);

    if (!c.fault.empty()) {
        EXPECT_TRUE(link.empty()) << link;
        EXPECT_TRUE(handler.RosterToLink(&roster, true).empty());
        // rfind(prefix, 0) == 0 holds only when the fault starts with the expected text, so the
        // message may go on after it.
        EXPECT_EQ(fault.rfind(c.fault, 0), 0u) << fault;
        return;
    }
    EXPECT_TRUE(fault.empty()) << fault;
    Roster opened;
    const VHRosterLoadResult result = handler.RosterFromLink(&opened, link, &BundledReader());
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(opened.GetTVLimit(), c.tvLimit);
    EXPECT_EQ(opened.pl, c.pl);
}

// TV limits 1 and 1000000 are written, while 0, -5 and 1000001 are refused, so the accepted range
// is 1 to 1000000 inclusive.
INSTANTIATE_TEST_SUITE_P(
    BundledData, RosterLinkAgreement,
    testing::Values(AgreementCase{"AnOrdinaryRoster", 750, 2, ""},
                    AgreementCase{"TheSmallestTVLimit", 1, 3, ""},
                    AgreementCase{"TheLargestTVLimit", 1000000, 4, ""},
                    AgreementCase{"ATVLimitOfNought", 0, 2, "The TV limit 0 cannot be written"},
                    AgreementCase{"ANegativeTVLimit", -5, 2, "The TV limit -5 cannot be written"},
                    AgreementCase{"ATVLimitPastTheLargest", 1000001, 2,
                                  "The TV limit 1000001 cannot be written"},
                    AgreementCase{"APLTheFieldGuideDoesNotOffer", 750, 1,
                                  "PL 1 is not offered by field guide \"AC-CL\""}),
    [](const testing::TestParamInfo<AgreementCase>& info) { return std::string(info.param.name); });

} // namespace
