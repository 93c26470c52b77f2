/*
 * Reads roster links with VHFileHandler's RosterFromLink and OpenRoster against the MemoryGameData
 * example and checks the roster, warnings and errors that come back. A link is "roster$" followed
 * by comma-separated key=value items and closed by an "e" item. The tests cover its URL, BBCode,
 * percent-encoded and pasted forms, quoting, repeated keys, and the limits on length, items,
 * groups and options. Parameterised suites hold the warning, refusal and hostile cases, and each
 * test makes its own data and roster.
 */
#include "FilesTestData.h"
#include "RosterCompare.h"
#include "files/VHFileHandler.h"
#include "model/VHHelpers.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

// Written without the URL scheme so that tests can add the prefix or paste it bare. Its keys are
// resolved by the example game data, and the first test expects ExampleRoster from them.
const std::string kExampleLink =
    "roster$rs=ywr,a=SRF,tv=750,pl=2,ex=183w,t=Mercenary,cg=7pj,cgv=1,cgac=1,cgo=6wj,"
    "u=1,o=19b2,o=i0s,cg=kac,u=2,o=jpw,e";

// The handler gets an empty data path, so everything the link names is looked up in the
// MemoryGameData passed in.
VHRosterLoadResult ReadLink(MemoryGameData& data, Roster& roster, const std::string& text)
{
    return VHFileHandler("").RosterFromLink(&roster, text, data);
}

TEST(RosterLinkReader, TheExampleLinkGivesBackItsRoster)
{
    MemoryGameData data = ExampleGameData();
    Roster roster;
    const VHRosterLoadResult result = ReadLink(data, roster, "vornhald://" + kExampleLink);

    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_TRUE(result.warnings.empty());
    EXPECT_EQ(roster.name, "New Roster");
    EXPECT_EQ(roster.fieldGuide.ruleset, "Standard");
    EXPECT_EQ(roster.fieldGuide.code, "SRF");
    EXPECT_EQ(roster.extensions, std::set<std::string>{"Night Ops"});
    EXPECT_EQ(roster.tags, std::set<std::string>{"Mercenary"});
    ASSERT_EQ(roster.combatGroups.size(), 2u);
    const CombatGroup& strike = roster.combatGroups[0];
    EXPECT_TRUE(strike.veteran);
    EXPECT_TRUE(strike.armyCommandGroup);
    EXPECT_EQ(OptionTexts(strike.groupOptions), std::vector<std::string>{"Forward Observer"});
    EXPECT_EQ(OptionTexts(strike.units[1].options),
              (std::vector<std::string>{"Rocket Pack", "Sniper Rifle"}));
    EXPECT_EQ(OptionTexts(roster.combatGroups[1].units[2].options), std::vector<std::string>{"Extra Armor"});

    // The link carries no roster name, so "New Roster" is expected, and ExpectSameRoster then
    // compares the whole result with ExampleRoster.
    Roster original = ExampleRoster(data);
    ExpectSameRoster(original, roster, true);
}

// Each form of one link gives the same roster.
TEST(RosterLinkReader, UrlBbCodeAndPastedFormsAgree)
{
    MemoryGameData data = ExampleGameData();
    const Roster original = ExampleRoster(data);
    VHFileHandler handler("");
    // The texts cover the URL form, the BBCode form bare and inside a CRLF post, a paste with
    // trailing text that holds "=", the percent-encoded form, and a trailing slash. Every one must
    // read with no warnings.
    const std::vector<std::string> texts = {
        handler.RosterToLink(&original, false),
        handler.RosterToLink(&original, true),
        "Here is my list:\r\n" + handler.RosterToLink(&original, true) + "\r\nCheers, e-mail me.",
        "Paste: vornhald://" + kExampleLink + " and more text, even=this",
        // How a desktop URL handler passes it on.
        "vornhald://"
        "roster%24rs%3Dywr%2Ca%3DSRF%2Ctv%3D750%2Cpl%3D2%2Cex%3D183w%2Ct%3DMercenary%2Ccg%3D7pj%2Ccgv%3D1"
        "%2Ccgac%3D1%2Ccgo%3D6wj%2Cu%3D1%2Co%3D19b2%2Co%3Di0s%2Ccg%3Dkac%2Cu%3D2%2Co%3Djpw%2Ce",
        "vornhald://" + kExampleLink + "/",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        Roster roster;
        const VHRosterLoadResult result = handler.RosterFromLink(&roster, text, data);
        ASSERT_TRUE(result.ok) << result.error;
        EXPECT_TRUE(result.warnings.empty());
        ExpectSameRoster(original, roster, true);
    }
}

TEST(RosterLinkReader, ValuesWithBlanksCommasAndQuotesComeBackWhole)
{
    MemoryGameData data = ExampleGameData();
    Roster original;
    original.fieldGuide = data.Build("Standard", "SRF");
    // A blank, a quote next to a comma, and a tab would each end or split an unquoted value, and
    // both link forms must keep them.
    original.tags = {"Night Raiders", "Say \"hi\", e", "Tab\there"};
    VHFileHandler handler("");
    for (const bool bbCode : {false, true}) {
        Roster roster;
        const VHRosterLoadResult result =
            handler.RosterFromLink(&roster, handler.RosterToLink(&original, bbCode), data);
        ASSERT_TRUE(result.ok) << result.error;
        EXPECT_EQ(roster.tags, original.tags);
    }
}

TEST(RosterLinkReader, AnUnquotedBlankStillCutsAnOldLinksValue)
{
    MemoryGameData data = ExampleGameData();
    Roster roster;
    // Without quotes the value ends at the blank, so "Raiders" is lost and the tag is "Night".
    const VHRosterLoadResult result = ReadLink(data, roster, "roster$rs=ywr,a=SRF,t=Night Raiders,e");
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(roster.tags, std::set<std::string>{"Night"});
}

TEST(RosterLinkReader, ALinkWithoutNumbersGetsTheDefaults)
{
    MemoryGameData data = ExampleGameData();
    Roster roster;
    // With no tv and pl items the roster takes 750 and 2, the values this test expects from the
    // example field guide.
    const VHRosterLoadResult result = ReadLink(data, roster, "roster$rs=ywr,a=SRF,e");
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(roster.GetTVLimit(), 750);
    EXPECT_EQ(roster.pl, 2);
    EXPECT_TRUE(roster.combatGroups.empty());
}

// A new group starts without a unit: an "o" item must name its own "u" first.
TEST(RosterLinkReader, EachGroupStartsWithoutACurrentUnit)
{
    MemoryGameData data = ExampleGameData();
    Roster roster;
    const VHRosterLoadResult result =
        ReadLink(data, roster, "roster$rs=ywr,a=SRF,cg=7pj,u=1,o=19b2,cg=kac,o=jpw,u=0,o=19b2,e");

    ASSERT_TRUE(result.ok) << result.error;
    ASSERT_EQ(roster.combatGroups.size(), 2u);
    EXPECT_EQ(OptionTexts(roster.combatGroups[0].units[1].options), std::vector<std::string>{"Rocket Pack"});
    const CombatGroup& second = roster.combatGroups[1];
    EXPECT_EQ(OptionTexts(second.units[0].options), std::vector<std::string>{"Rocket Pack"});
    EXPECT_TRUE(second.units[1].options.empty());
    EXPECT_TRUE(second.units[2].options.empty());
    EXPECT_EQ(result.warnings.size(), 1u);
}

// name becomes the test name, and link is placed between the header items and ",e". groups is the
// expected number of combat groups, and warning is a piece of the single expected warning.
struct WarningCase {
    const char* name;
    std::string link;
    std::size_t groups;
    std::string warning;
};

class RosterLinkWarnings : public testing::TestWithParam<WarningCase> {};

// What the data does not know is skipped and named; the rest of the link is read.
TEST_P(RosterLinkWarnings, SkipsWhatTheDataLacksAndSaysSo)
{
    MemoryGameData data = ExampleGameData();
    Roster roster;
    const VHRosterLoadResult result = ReadLink(data, roster, "roster$rs=ywr,a=SRF," + GetParam().link + ",e");

    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(roster.combatGroups.size(), GetParam().groups);
    // There is exactly one warning even where several items are skipped. In UnknownGroup, the
    // items that follow the unknown group give no further warning.
    ASSERT_EQ(result.warnings.size(), 1u);
    EXPECT_NE(result.warnings[0].find(GetParam().warning), std::string::npos) << result.warnings[0];
}

// UnknownGroup keeps only the second group, because cgv, cgo, u and o after the unknown group are
// dropped with it. A missing unit, a negative index and an o with no unit yet all report a unit
// number, with -1 for no current unit. TruncatedOptionKey shows that a cut key is not matched by
// its prefix. GroupsSharingAKey builds its key with MakeHashId so that it equals the key of more
// than one group in the data.
INSTANTIATE_TEST_SUITE_P(
    Links, RosterLinkWarnings,
    testing::Values(WarningCase{"UnknownExtension", "ex=zzzz", 0, "extension of link key \"zzzz\""},
                    WarningCase{"UnknownGroup", "cg=zzzz,cgv=1,cgo=6wj,u=0,o=19b2,cg=kac", 1,
                                "combat group of link key \"zzzz\""},
                    WarningCase{"UnknownGroupOption", "cg=7pj,cgo=zzzz", 1, "option of link key \"zzzz\""},
                    WarningCase{"UnknownUnitOption", "cg=7pj,u=0,o=zzzz", 1, "option of link key \"zzzz\""},
                    WarningCase{"TruncatedOptionKey", "cg=7pj,u=1,o=19", 1, "option of link key \"19\""},
                    WarningCase{"UnitPastTheGroup", "cg=7pj,u=3,o=19b2", 1, "has no unit 3"},
                    WarningCase{"NegativeUnit", "cg=7pj,u=-1,o=19b2", 1, "has no unit -1"},
                    WarningCase{"OptionBeforeAnyUnit", "cg=7pj,o=19b2", 1, "has no unit -1"},
                    WarningCase{"GroupsSharingAKey", "cg=" + MakeHashId("Scout TeamAB"), 1,
                                "matches several combat groups"},
                    WarningCase{"OptionsSharingAKey", "cg=kac,u=0,o=uhm", 1, "matches several options"}),
    [](const testing::TestParamInfo<WarningCase>& info) { return std::string(info.param.name); });

TEST(RosterLinkReader, TheFirstOfTwoOptionsSharingAKeyIsChosen)
{
    MemoryGameData data = ExampleGameData();
    Roster roster;
    // Of the options that share the key, the first one found is chosen, which here is "Option
    // 849".
    const VHRosterLoadResult result = ReadLink(data, roster, "roster$rs=ywr,a=SRF,cg=kac,u=0,o=uhm,e");
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(OptionTexts(roster.combatGroups.at(0).units.at(0).options),
              std::vector<std::string>{"Option 849"});
}

TEST(RosterLinkReader, RuleSetsSharingAKeyWarnAndTheFirstWins)
{
    MemoryGameData data = ExampleGameData();
    // Both rule set names share the key 656, and only "Rules 3" gets a field guide, copied from
    // Standard. The read can therefore succeed only if the first match is chosen.
    data.rulesets = {"Rules 3", "Rules 397"};
    data.fieldGuides[{"Rules 3", "SRF"}] = data.fieldGuides[{"Standard", "SRF"}];
    Roster roster;
    const VHRosterLoadResult result = ReadLink(data, roster, "roster$rs=656,a=SRF,e");
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(roster.fieldGuide.ruleset, "Rules 3");
    ASSERT_EQ(result.warnings.size(), 1u);
    EXPECT_NE(result.warnings[0].find("matches several rule sets"), std::string::npos);
}

// name becomes the test name, text is passed whole, and error is a piece of the expected error
// message.
struct RefusedCase {
    const char* name;
    std::string text;
    std::string error;
};

class RefusedLink : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedLink, FailsWithItsMessageAndLeavesTheRosterAlone)
{
    MemoryGameData data = ExampleGameData();
    Roster roster;
    roster.name = "Untouched";
    // The id is kept so the test can check that a refused link changes neither the name nor the id
    // of the roster handed in.
    const std::string id = roster.id;

    const VHRosterLoadResult result = ReadLink(data, roster, GetParam().text);

    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find(GetParam().error), std::string::npos) << result.error;
    EXPECT_EQ(roster.name, "Untouched");
    EXPECT_EQ(roster.id, id);
}

// Gives the two header items, count - 2 "t=x" items and the end item; for a count below 3 the loop
// adds nothing. ManyItems(4000) is read, while ManyItems(4002) is refused.
std::string ManyItems(std::size_t count)
{
    std::string link = "roster$rs=ywr,a=SRF";
    for (std::size_t index = 2; index < count; ++index) {
        link += ",t=x";
    }
    return link + ",e";
}

// Joins count copies of piece with nothing between them; a count of zero gives an empty string.
std::string Repeated(const std::string& piece, std::size_t count)
{
    std::string text;
    for (std::size_t index = 0; index < count; ++index) {
        text += piece;
    }
    return text;
}

// TooLong counts "roster$" 7, "rs=ywr," 7, "a=SRF," 6 and "t=" 2 bytes, which is 22, then adds
// 70000 x and ",e" for 70024. TV must lie between 1 and 1000000. Negative and non-numeric PLs are
// quoted in the message, while 0 and 7 are not. TooManyOptionsInOneGroup has 129 group options
// plus 128 unit options, 257 in all, so the 256 limit counts both kinds. TooManyGroups uses
// unknown keys, so skipped groups still count toward 250. An unknown first rs is refused even
// though a later rs is known.
INSTANTIATE_TEST_SUITE_P(
    Links, RefusedLink,
    testing::Values(
        RefusedCase{"NoLink", "Just a forum post about rosters.", "holds no roster link"},
        RefusedCase{"Empty", "", "holds no roster link"},
        RefusedCase{"UrlWithoutRoster", "vornhald://open?roster$rs=ywr,a=SRF,e", "does not begin with"},
        RefusedCase{"TooLong", "roster$rs=ywr,a=SRF,t=" + std::string(70000, 'x') + ",e",
                    "The roster link is 70024 bytes long; a roster link holds at most 69632 bytes."},
        RefusedCase{"TooManyItems", ManyItems(4002), "too many items"},
        RefusedCase{"UnknownRuleSet", "roster$rs=zzzz,a=SRF,e", "rule set of the roster link was not found"},
        RefusedCase{"UnknownFieldGuide", "roster$rs=ywr,a=XYZ,e", "field guide \"XYZ\""},
        RefusedCase{"NoRuleSet", "roster$a=SRF,tv=750,e", "names no rule set"},
        RefusedCase{"TruncatedBeforeRuleSet", "roster$r", "names no rule set"},
        RefusedCase{"TvNotANumber", "roster$rs=ywr,a=SRF,tv=abc,e", "TV limit \"abc\""},
        RefusedCase{"TvZero", "roster$rs=ywr,a=SRF,tv=0,e", "TV limit \"0\""},
        RefusedCase{"TvNegative", "roster$rs=ywr,a=SRF,tv=-750,e", "TV limit \"-750\""},
        RefusedCase{"TvTooBig", "roster$rs=ywr,a=SRF,tv=1000001,e", "TV limit \"1000001\""},
        RefusedCase{"TvOverflow", "roster$rs=ywr,a=SRF,tv=99999999999999999999,e", "TV limit"},
        RefusedCase{"PlNotANumber", "roster$rs=ywr,a=SRF,pl=two,e", "PL \"two\""},
        RefusedCase{"PlNotOffered", "roster$rs=ywr,a=SRF,pl=7,e", "PL 7"},
        RefusedCase{"PlZero", "roster$rs=ywr,a=SRF,pl=0,e", "PL 0"},
        RefusedCase{"PlNegative", "roster$rs=ywr,a=SRF,pl=-2,e", "PL \"-2\""},
        RefusedCase{"FourThousandOptionsOnOneUnit",
                    "roster$rs=ywr,a=SRF,cg=7pj,u=1" + Repeated(",o=19b2", 3990) + ",e",
                    "more than 256 options"},
        RefusedCase{"TooManyOptionsInOneGroup",
                    "roster$rs=ywr,a=SRF,cg=7pj" + Repeated(",cgo=6wj", 129) + ",u=0" +
                        Repeated(",o=19b2", 128) + ",e",
                    "more than 256 options"},
        RefusedCase{"TooManyGroups", "roster$rs=ywr,a=SRF" + Repeated(",cg=zzzz", 251) + ",e",
                    "more than 250 combat groups"},
        RefusedCase{"OnlyCommas", "roster$" + std::string(5000, ','), "too many items"},
        RefusedCase{"ThousandsOfQuotes", "roster$" + std::string(30001, '"'), "names no rule set"},
        RefusedCase{"TruncatedInTheCode", "roster$rs=ywr,a=SR", "field guide \"SR\""},
        RefusedCase{"EncodedGarbage", "vornhald://roster%24rs%3Dywr%2Ca%3DSRF%2%%%zz%2Ce", "field guide"},
        RefusedCase{"DuplicateRuleSetUnknownFirst", "roster$rs=zzzz,rs=ywr,a=SRF,e", "not found"}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

// groups is the number of combat groups that must come out of the part of the text that makes
// sense.
struct HostileCase {
    const char* name;
    std::string text;
    std::size_t groups;
};

class HostileLink : public testing::TestWithParam<HostileCase> {};

// Texts that a stranger could send: each is read as far as it makes sense, quickly and without harm.
TEST_P(HostileLink, IsReadWithoutHarm)
{
    MemoryGameData data = ExampleGameData();
    Roster roster;
    // Every case must be read through OpenRoster with success; only the items that make no sense
    // are lost.
    const VHRosterLoadResult result = VHFileHandler("").OpenRoster(&roster, GetParam().text, data);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(roster.combatGroups.size(), GetParam().groups);
}

// The "s" suffix makes a std::string that keeps the NUL byte, where a plain literal would end at
// it. An unclosed quote swallows the rest of the text, and an empty cg value gives no group. A
// link cut off without "e" still yields its group. RepeatedSwitches and ThousandsOfUnknownKeys
// carry 3980 repeated items, below the item limit, and the 60000 blanks stay under the length
// limit. The last two cases sit at the 250-group limit and at 64 options on each of two units.
INSTANTIATE_TEST_SUITE_P(
    Links, HostileLink,
    testing::Values(
        HostileCase{"NulByteEndsTheLink", "roster$rs=ywr,a=SRF,cg=7pj\0,cg=kac,e"s, 1},
        HostileCase{"EncodedNulEndsTheLink", "vornhald://roster$rs=ywr,a=SRF,cg=7pj%00,cg=kac,e", 1},
        HostileCase{"BrokenUtf8", "roster$rs=ywr,a=SRF,t=\xFF\xFE\xC3,cg=7pj,e", 1},
        HostileCase{"HugeUnitIndex", "roster$rs=ywr,a=SRF,cg=7pj,u=99999999999999999999,o=19b2,e", 1},
        HostileCase{"SmallestUnitIndex", "roster$rs=ywr,a=SRF,cg=7pj,u=-2147483648,o=19b2,e", 1},
        HostileCase{"UnclosedQuote", "roster$rs=ywr,a=SRF,\"t=open, cg=7pj", 0},
        HostileCase{"EmptyKeysAndValues", "roster$=,==,=x,rs=ywr,a=SRF,=e,cg=,e", 0},
        HostileCase{"TruncatedInAnItem", "roster$rs=ywr,a=SRF,cg=7pj,u=1,o", 1},
        HostileCase{"TrailingBlanks", "roster$rs=ywr,a=SRF,cg=7pj" + std::string(60000, ' '), 1},
        HostileCase{"RepeatedSwitches", "roster$rs=ywr,a=SRF,cg=7pj" + Repeated(",cgv=1,cgac=1", 1990) + ",e",
                    1},
        HostileCase{"ThousandsOfUnknownKeys",
                    "roster$rs=ywr,a=SRF,cg=7pj" + Repeated(",ex=zz,q=1", 1990) + ",e", 1},
        HostileCase{"MostGroupsAllowed", "roster$rs=ywr,a=SRF" + Repeated(",cg=kac", 250) + ",e", 250},
        HostileCase{"MostOptionsAllowed",
                    "roster$rs=ywr,a=SRF" + Repeated(",cg=7pj,u=1" + Repeated(",o=19b2", 64), 2) + ",e", 2}),
    [](const testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });

TEST(RosterLinkReader, ARepeatedNumberOrCodeOverridesTheEarlierOne)
{
    MemoryGameData data = ExampleGameData();
    Roster roster;
    // The unknown a=XYZ gives no error because the later a=SRF replaces it, and tv and pl likewise
    // keep their last values.
    const VHRosterLoadResult result =
        ReadLink(data, roster, "roster$rs=ywr,a=XYZ,a=SRF,tv=500,tv=600,pl=1,pl=3,e");
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(roster.fieldGuide.code, "SRF");
    EXPECT_EQ(roster.GetTVLimit(), 600);
    EXPECT_EQ(roster.pl, 3);
}

// Links written before values were quoted hold blanks in their values; an "e" behind a blank is a word
// of such a value, not the end of the link.
TEST(RosterLinkReader, OnlyAnEndItemRightBehindACommaEndsAPastedLink)
{
    MemoryGameData data = ExampleGameData();
    Roster roster;
    const VHRosterLoadResult result =
        ReadLink(data, roster, "Here: roster$rs=ywr,a=SRF,t=Night elves,cg=7pj, e,cg=kac,e and more");
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(roster.tags, std::set<std::string>{"Night"});
    EXPECT_EQ(roster.combatGroups.size(), 2u);
}

// The URL form is encoded; pasted into a forum post it is decoded all the same.
TEST(RosterLinkReader, APastedUrlIsDecoded)
{
    MemoryGameData data = ExampleGameData();
    Roster original = ExampleRoster(data);
    // "50% off" holds a percent sign and a blank, and the URL must encode both for the decoding to
    // return them. The assert checks that no raw blank is left to cut the link inside the post.
    original.tags = {"Night Raiders", "50% off"};
    VHFileHandler handler("");
    const std::string url = handler.RosterToLink(&original, false);
    ASSERT_EQ(url.find(' '), std::string::npos);

    Roster roster;
    const VHRosterLoadResult result =
        handler.OpenRoster(&roster, "My list: " + url + " - comments welcome", data);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_TRUE(result.warnings.empty());
    ExpectSameRoster(original, roster, true);
}

TEST(RosterLinkReader, AcceptsTheLargestLinksItAllows)
{
    MemoryGameData data = ExampleGameData();
    Roster roster;
    // The 3998 "t=x" items collapse into one tag because tags is a set.
    const VHRosterLoadResult result = ReadLink(data, roster, ManyItems(4000));
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(roster.tags, std::set<std::string>{"x"});

    // The same roster is read into again. 1000000 is the largest TV that is accepted, and 4 has to
    // be a PL that the example guide offers.
    const VHRosterLoadResult limit = ReadLink(data, roster, "roster$rs=ywr,a=SRF,tv=1000000,pl=4,e");
    ASSERT_TRUE(limit.ok) << limit.error;
    EXPECT_EQ(roster.GetTVLimit(), 1000000);
}

TEST(RosterLinkReader, ThePLsOfTheFieldGuideDecide)
{
    MemoryGameData data = ExampleGameData();
    // The guide's PL list becomes the text "3, 4", so 4 is now read, while 2, which the example
    // data accepts, is refused.
    data.fieldGuides[{"Standard", "SRF"}].pls = "3, 4";
    Roster roster;
    EXPECT_TRUE(ReadLink(data, roster, "roster$rs=ywr,a=SRF,pl=4,e").ok);
    EXPECT_FALSE(ReadLink(data, roster, "roster$rs=ywr,a=SRF,pl=2,e").ok);
}

TEST(RosterLinkReader, OpenRosterReadsALinkText)
{
    MemoryGameData data = ExampleGameData();
    Roster roster;
    const VHRosterLoadResult result =
        VHFileHandler("").OpenRoster(&roster, "vornhald://" + kExampleLink, data);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(roster.combatGroups.size(), 2u);
}

} // namespace

namespace {

// Every group of a link is rebuilt, options or not, so a link cannot give the army command to a group
// whose definition does not allow it.
TEST(RosterLinkReader, AGroupWithoutOptionsIsRebuiltToo)
{
    MemoryGameData data = ExampleGameData();
    // Group definition 1 of the example guide no longer allows the army command. The link asks for
    // it on both groups, and the test expects the group read first, cg=kac, to lose it while the
    // second keeps it.
    data.fieldGuides[{"Standard", "SRF"}].groupDefs[1].flags[GroupDef::CanBeArmycommanderFlag] = false;
    Roster roster;
    const VHRosterLoadResult result =
        ReadLink(data, roster, "roster$rs=ywr,a=SRF,cg=kac,cgac=1,cg=7pj,cgac=1,e");
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_FALSE(roster.combatGroups.at(0).armyCommandGroup);
    EXPECT_TRUE(roster.combatGroups.at(1).armyCommandGroup);
}

} // namespace
