/*
 * Tests how a roster's set-up moves as a plain RosterSetup value. RosterSetup::Of reads the value
 * off a roster, NewRoster builds a roster from a value and the bundled data, and
 * RosterEdits::ApplySetup gives a changed value to an open roster. ApplySetup rebuilds the groups
 * when extensions or the roster option change, and refuses any change of rule set or field guide.
 * The new-roster tests also check that Of reads the built roster back as the value it was built
 * from. Each part is table-driven, with a few direct tests for warning texts and refusals.
 */
#include "roster/RosterSetup.h"

#include "BundledRoster.h"
#include "roster/ExcludedExtensions.h"
#include "roster/NewRoster.h"
#include "roster/RosterEdits.h"

#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

// Setting a roster up from a plain value: reading the value off a roster, building a new roster from it,
// giving it to an open roster, and which extensions a ticked set rules out.

namespace {

const std::string kNight = "Night Engagements";
const std::string kPrototypes = "Foundry Prototypes";
// Used only to check that the bundled rule set lists its extensions in the expected order.
const std::string kRelics = "Relics of the First War";

// --- RosterSetup::Of ---

struct OfCase {
    const char* name;
    // The tags the roster is given, and the one roster option Of is expected to pick from them.
    std::set<std::string> tags;
    std::string rosterOption;
};

void PrintTo(const OfCase& ofCase, std::ostream* out)
{
    *out << ofCase.name;
}

// Of turns the roster's tags into at most one option: a tag the field guide does not offer gives
// nothing, and of two offered tags the later one in the guide's list wins, so {"Siege",
// "Standard"} gives "Siege".
const OfCase kOfCases[] = {
    {"NoTagIsNoRosterOption", {}, ""},
    {"OneTagOfTheFieldGuideIsTheRosterOption", {"Siege"}, "Siege"},
    // "Standard" stands before "Siege" in the field guide's list.
    {"OfTwoTagsTheLaterInTheFieldGuidesListIsTheRosterOption", {"Siege", "Standard"}, "Siege"},
    {"ATagTheFieldGuideDoesNotOfferIsNoRosterOption", {"Old"}, ""},
};

class RosterSetupOf : public testing::TestWithParam<OfCase> {};

TEST_P(RosterSetupOf, ReadsTheRostersOwnSetUp)
{
    Roster roster = BundledRoster("AC-FH", 3, {kNight}, GetParam().tags);
    roster.name = "Ash Column";
    // Set through SetTVLimit, and expected back as setup.tvLimit 1250.
    roster.SetTVLimit(1250);

    const RosterSetup setup = RosterSetup::Of(roster);

    // The rule set comes from the field guide the bundled data holds for AC-FH, not from anything
    // the test sets.
    EXPECT_EQ(setup.ruleset, "Ironclash");
    EXPECT_EQ(setup.fieldGuideCode, "AC-FH");
    EXPECT_EQ(setup.extensions, std::set<std::string>{kNight});
    EXPECT_EQ(setup.rosterOption, GetParam().rosterOption);
    EXPECT_EQ(setup.name, "Ash Column");
    EXPECT_EQ(setup.tvLimit, 1250);
    EXPECT_EQ(setup.pl, 3);
}

INSTANTIATE_TEST_SUITE_P(BundledData, RosterSetupOf, testing::ValuesIn(kOfCases),
                         [](const testing::TestParamInfo<OfCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(RosterSetup, OfAFreshRosterHasAFreshRostersNameAndLimits)
{
    // A default Roster and a default RosterSetup must agree on name, TV limit and PL, and an empty
    // roster gives no extensions and no roster option.
    const RosterSetup fresh = RosterSetup::Of(Roster());
    const RosterSetup plain;
    EXPECT_EQ(fresh.name, plain.name);
    EXPECT_EQ(fresh.tvLimit, plain.tvLimit);
    EXPECT_EQ(fresh.pl, plain.pl);
    EXPECT_TRUE(fresh.extensions.empty());
    EXPECT_TRUE(fresh.rosterOption.empty());
}

// --- ExcludedExtensions ---

struct ExclusionCase {
    const char* name;
    // "id:exclude_ids" of each extension, in the rule set's order.
    std::vector<std::string> extensions;
    // Ticks are matched to extensions by position and may be shorter or longer than the list.
    std::vector<bool> ticked;
    // One entry per extension, in the same order.
    std::vector<bool> excluded;
};

void PrintTo(const ExclusionCase& exclusionCase, std::ostream* out)
{
    *out << exclusionCase.name;
}

// A ticked extension rules out the ids it names unless it has been ruled out itself. So with
// "a:b", "b:a" both ticked, a wins and b is out. With only b ticked, a is out. In "a:b", "b:c",
// "c:" all ticked, b is out and c stays because b no longer counts.
const ExclusionCase kExclusionCases[] = {
    {"NothingTickedRulesNothingOut", {"a:b", "b:a"}, {false, false}, {false, false}},
    {"ATickedExtensionRulesOutTheOneItNames",
     {"a:b", "b:", "c:"},
     {true, false, false},
     {false, true, false}},
    {"OfTwoThatNameEachOtherTheEarlierTickedWins", {"a:b", "b:a"}, {true, true}, {false, true}},
    {"TheLaterOneWinsWhenTheEarlierIsUnticked", {"a:b", "b:a"}, {false, true}, {true, false}},
    {"ALaterTickedOneRulesOutAnEarlierThatDoesNotNameIt", {"a:", "b:a"}, {true, true}, {true, false}},
    {"ARuledOutExtensionRulesOutNothingOfItsOwn",
     {"a:b", "b:c", "c:"},
     {true, true, true},
     {false, true, false}},
    {"ExcludeIdsAreSplitAtCommasAndTrimmed",
     {"a: b ,c", "b:", "c:", "d:"},
     {true},
     {false, true, true, false}},
    {"AnExtensionNeverRulesItselfOut", {"a:a,b", "b:"}, {true, false}, {false, true}},
    {"AnEmptyIdIsNeverRuledOut", {"a:,,b", ":", "b:"}, {true, false, false}, {false, false, true}},
    {"MissingTicksCountAsUnticked", {"a:b", "b:a"}, {}, {false, false}},
    {"TicksPastTheListAreIgnored", {"a:b", "b:"}, {false, false, true}, {false, false}},
    {"AnIdNamedByNoExtensionRulesOutNothing", {"a:zz", "b:"}, {true, true}, {false, false}},
};

class ExtensionExclusion : public testing::TestWithParam<ExclusionCase> {};

TEST_P(ExtensionExclusion, RulesOutWhatTheTickedOnesName)
{
    std::vector<Extension> extensions;
    for (const std::string& text : GetParam().extensions) {
        Extension extension;
        const std::size_t colon = text.find(':');
        extension.id = text.substr(0, colon);
        extension.exclude_ids = text.substr(colon + 1);
        // The name only fills the field; the cases differ only in ids, exclude_ids and ticks.
        extension.name = "Extension " + extension.id;
        extensions.push_back(extension);
    }
    EXPECT_EQ(ExcludedExtensions(extensions, GetParam().ticked), GetParam().excluded);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExtensionExclusion, testing::ValuesIn(kExclusionCases),
                         [](const testing::TestParamInfo<ExclusionCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(ExtensionExclusion, TheBundledRuleSetsPrototypesAndRelicsRuleEachOtherOut)
{
    const std::vector<Extension> extensions = BundledReader().GetExtensions("Ironclash");
    // The order is asserted so that the tick vectors below line up with Foundry Prototypes at
    // index 0 and Relics at index 1.
    ASSERT_EQ(extensions.size(), 3u);
    ASSERT_EQ(extensions[0].name, kPrototypes);
    ASSERT_EQ(extensions[1].name, kRelics);
    // Relics is ruled out although it is not ticked, because ticked Foundry Prototypes names it;
    // the reverse tick pattern rules out Foundry Prototypes instead.
    EXPECT_EQ(ExcludedExtensions(extensions, {true, false, true}), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(ExcludedExtensions(extensions, {false, true, true}), (std::vector<bool>{true, false, false}));
}

// --- NewRoster ---

struct NewCase {
    const char* name;
    RosterSetup setup;
    // The tags the new roster must hold: the roster option alone, or none when the option is
    // empty.
    std::set<std::string> tags;
};

void PrintTo(const NewCase& newCase, std::ostream* out)
{
    *out << newCase.name;
}

// The name is fixed, and the TV limit and PL default to 750 and 2 unless a case gives its own.
RosterSetup ArmySetup(const std::string& code, const std::set<std::string>& extensions,
                      const std::string& option, int tvLimit = 750, int pl = 2)
{
    RosterSetup setup;
    setup.ruleset = "Ironclash";
    // Either a field guide code or an army name, as the last new-roster case shows.
    setup.fieldGuideCode = code;
    setup.extensions = extensions;
    setup.rosterOption = option;
    setup.name = "Set Up";
    setup.tvLimit = tvLimit;
    setup.pl = pl;
    return setup;
}

const NewCase kNewCases[] = {
    {"ARosterOptionIsTheOneTag", ArmySetup("AC-FH", {kNight}, "Siege", 1200, 3), {"Siege"}},
    {"NoRosterOptionIsNoTag", ArmySetup("AC-FH", {}, ""), {}},
    {"ExtensionsAreTakenAsGiven", ArmySetup("AC-FH", {kPrototypes, kNight}, "Standard"), {"Standard"}},
    {"AnotherArmyWithItsOwnOption", ArmySetup("VD-SW", {kNight}, "Tempest", 1500, 1), {"Tempest"}},
    {"AnArmyNameFindsTheFieldGuideAsACodeDoes", ArmySetup("Storm Wardens", {}, "Watch"), {"Watch"}},
};

class NewRosterOfSetup : public testing::TestWithParam<NewCase> {};

TEST_P(NewRosterOfSetup, IsBuiltOnItsFieldGuide)
{
    const RosterSetup& setup = GetParam().setup;

    const NewRosterResult result = NewRoster(setup, BundledReader());

    ASSERT_TRUE(result.ok);
    EXPECT_TRUE(result.reasons.empty());
    const Roster& roster = result.roster;
    EXPECT_EQ(roster.name, setup.name);
    EXPECT_EQ(roster.GetTVLimit(), setup.tvLimit);
    EXPECT_EQ(roster.pl, setup.pl);
    EXPECT_EQ(roster.extensions, setup.extensions);
    EXPECT_EQ(roster.tags, GetParam().tags);
    EXPECT_EQ(roster.fieldGuide.ruleset, "Ironclash");
    EXPECT_FALSE(roster.fieldGuide.groupDefs.empty());
    EXPECT_TRUE(roster.combatGroups.empty());
    // A newly built roster has no parent.
    EXPECT_TRUE(roster.parentId.empty());
    // Every army of the bundled data has a note.
    EXPECT_FALSE(result.note.empty());
    // The note handed back is the one the roster's field guide holds.
    EXPECT_EQ(result.note, roster.fieldGuide.note);
    // What was made reads back as the set-up (the army by its code).
    RosterSetup readBack = setup;
    // Only the field guide is replaced by its code; every other field must read back exactly as
    // given, through RosterSetup's equality.
    readBack.fieldGuideCode = roster.fieldGuide.code;
    EXPECT_EQ(RosterSetup::Of(roster), readBack);
}

INSTANTIATE_TEST_SUITE_P(BundledData, NewRosterOfSetup, testing::ValuesIn(kNewCases),
                         [](const testing::TestParamInfo<NewCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(NewRoster, OfTheSameSetUpAreTwoRosters)
{
    const RosterSetup setup = ArmySetup("AC-FH", {kNight}, "Standard");
    // Each call makes a roster with its own id, even from an identical set-up.
    EXPECT_NE(NewRoster(setup, BundledReader()).roster.id, NewRoster(setup, BundledReader()).roster.id);
}

TEST(NewRoster, OfAnArmyTheDataDoesNotHoldSaysWhereItLooked)
{
    struct Case {
        const char* name;
        RosterSetup setup;
        std::string element;
    };
    RosterSetup noRuleset = ArmySetup("AC-FH", {}, "");
    noRuleset.ruleset = "Ironclash Classic";
    // Both failures name the element that was not found and a file path containing rulesets.xml,
    // and neither gives a note.
    for (const Case& c : {Case{"unknown field guide", ArmySetup("AC-XX", {}, ""), "field guide AC-XX"},
                          Case{"unknown rule set", noRuleset, "rule set Ironclash Classic"}}) {
        const NewRosterResult result = NewRoster(c.setup, BundledReader());
        EXPECT_FALSE(result.ok) << c.name;
        ASSERT_EQ(result.reasons.size(), 1u) << c.name;
        EXPECT_EQ(result.reasons[0].element, c.element) << c.name;
        EXPECT_NE(result.reasons[0].file.find("rulesets.xml"), std::string::npos) << c.name;
        EXPECT_FALSE(result.reasons[0].reason.empty()) << c.name;
        EXPECT_TRUE(result.note.empty()) << c.name;
    }
}

// --- RosterEdits::ApplySetup ---

// A Foundry Host at PL 3 with Night Engagements and the Standard doctrine: a Vanguard Lance with a Rivet Gun
// and a Foundry Command Lance with the Heavy Support Call, which needs PL 3.
struct OpenRoster {
    // Members are initialised in declaration order, so the roster exists before edits is
    // constructed from it.
    Roster roster = BundledRoster("AC-FH", 3, {kNight}, {"Standard"});
    RosterEdits edits{roster};

    OpenRoster()
    {
        roster.name = "Open";
        // The lance becomes group 0 and the command lance group 1, the index the refusal test
        // checks.
        const std::string lance = edits.AddGroup(BundledGroupDef(roster, "Vanguard Lance")).newGroupId;
        const std::string command =
            edits.AddGroup(BundledGroupDef(roster, "Foundry Command Lance")).newGroupId;
        Choose(lance, 0, "Rivet Gun");
        Choose(command, -1, "Heavy Support Call");
    }

    // Finds the group by id rather than index. It uses EXPECT so the constructor carries on after
    // a failure, which the test detects with HasFailure.
    void Choose(const std::string& groupId, int unitIndex, const std::string& option)
    {
        for (const CombatGroup& group : roster.combatGroups) {
            if (group.id == groupId) {
                const int optionIndex = OptionIndex(group, option);
                EXPECT_TRUE(edits.SetOptionChosen(groupId, unitIndex, optionIndex, true).tickTaken) << option;
                return;
            }
        }
        // Reached only when no group has the id.
        ADD_FAILURE() << "no group " << groupId;
    }
};

std::vector<std::string> GroupIds(const Roster& roster)
{
    std::vector<std::string> ids;
    for (const CombatGroup& group : roster.combatGroups)
        ids.push_back(group.id);
    return ids;
}

struct ApplyCase {
    const char* name;
    // Changes the roster's own set-up into the one applied.
    std::function<void(RosterSetup&)> change;
    bool setupChanged;
    bool groupListChanged;
    // How many groups ApplySetup reports as changed. The roster holds two, so 2 means every group
    // was judged again.
    std::size_t changedGroups;
    std::set<std::string> tags;
    // Used both as the expected number of dropped options and as the expected number of warnings.
    std::size_t warnings;
};

void PrintTo(const ApplyCase& applyCase, std::ostream* out)
{
    *out << applyCase.name;
}

// A name change alone changes the set-up but judges no group. A TV limit or PL change judges both
// groups, and PL 2 drops the Heavy Support Call. New extensions or a new roster option change the
// group list and the field guide. An empty roster option leaves the Standard tag, which the guide
// offers, and counts as no change.
const ApplyCase kApplyCases[] = {
    {"TheRostersOwnSetUpChangesNothing", [](RosterSetup&) {}, false, false, 0, {"Standard"}, 0},
    {"ANameAloneRebuildsNothing",
     [](RosterSetup& s) { s.name = "Renamed"; },
     true,
     false,
     0,
     {"Standard"},
     0},
    {"AnotherTVLimitJudgesEveryGroup",
     [](RosterSetup& s) { s.tvLimit = 1500; },
     true,
     false,
     2,
     {"Standard"},
     0},
    {"ALowerPLDropsTheOptionThatNeedsAHigherOne",
     [](RosterSetup& s) { s.pl = 2; },
     true,
     false,
     2,
     {"Standard"},
     1},
    {"BothLimitsJudgeEveryGroupOnce",
     [](RosterSetup& s) {
         s.tvLimit = 1000;
         s.pl = 4;
     },
     true,
     false,
     2,
     {"Standard"},
     0},
    {"AnotherExtensionRebuildsTheGroups",
     [](RosterSetup& s) { s.extensions.insert(kPrototypes); },
     true,
     true,
     2,
     {"Standard"},
     0},
    {"AnotherRosterOptionRebuildsTheGroups",
     [](RosterSetup& s) { s.rosterOption = "Siege"; },
     true,
     true,
     2,
     {"Siege"},
     0},
    {"ARebuildJudgesUnderTheNewLimits",
     [](RosterSetup& s) {
         s.rosterOption = "Siege";
         s.pl = 2;
     },
     true,
     true,
     2,
     {"Siege"},
     1},
    {"NoRosterOptionKeepsTheTagsItHolds",
     [](RosterSetup& s) { s.rosterOption.clear(); },
     false,
     false,
     0,
     {"Standard"},
     0},
};

class ApplySetupCase : public testing::TestWithParam<ApplyCase> {};

TEST_P(ApplySetupCase, ChangesWhatTheSetUpChanges)
{
    OpenRoster open;
    // Catches the EXPECT failures of OpenRoster's Choose before the roster is compared.
    ASSERT_FALSE(testing::Test::HasFailure());
    const std::vector<std::string> idsBefore = GroupIds(open.roster);
    RosterSetup setup = RosterSetup::Of(open.roster);
    GetParam().change(setup);

    const RosterEdits::Result result = open.edits.ApplySetup(setup, BundledReader());

    ASSERT_TRUE(result.ok);
    EXPECT_TRUE(result.reasons.empty());
    EXPECT_EQ(result.setupChanged, GetParam().setupChanged);
    EXPECT_EQ(result.groupListChanged, GetParam().groupListChanged);
    // The field guide changes exactly when the group list is rebuilt, so both flags share one
    // expected value.
    EXPECT_EQ(result.fieldGuideChanged, GetParam().groupListChanged);
    EXPECT_EQ(result.changedGroups.size(), GetParam().changedGroups);
    EXPECT_EQ(result.dropped.size(), GetParam().warnings);
    EXPECT_EQ(result.warnings.size(), GetParam().warnings);
    EXPECT_EQ(open.roster.tags, GetParam().tags);
    EXPECT_EQ(open.roster.name, setup.name);
    EXPECT_EQ(open.roster.GetTVLimit(), setup.tvLimit);
    EXPECT_EQ(open.roster.pl, setup.pl);
    EXPECT_EQ(open.roster.extensions, setup.extensions);
    // Groups keep their ids through a rebuild.
    EXPECT_EQ(GroupIds(open.roster), idsBefore);
}

INSTANTIATE_TEST_SUITE_P(BundledData, ApplySetupCase, testing::ValuesIn(kApplyCases),
                         [](const testing::TestParamInfo<ApplyCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(ApplySetup, ADroppedOptionIsToldInWords)
{
    OpenRoster open;
    RosterSetup setup = RosterSetup::Of(open.roster);
    setup.pl = 2;
    const RosterEdits::Result result = open.edits.ApplySetup(setup, BundledReader());
    ASSERT_EQ(result.warnings.size(), 1u);
    EXPECT_EQ(result.warnings[0],
              "Option \"Heavy Support Call\" of combat group \"Foundry Command Lance\" is not "
              "allowed any more; dropped.");
}

TEST(ApplySetup, ARebuildTellsOfTheGroupsTheFieldGuideNoLongerHas)
{
    Roster roster = BundledRoster("AC-FH", 2, {kPrototypes}, {"Standard"});
    RosterEdits edits(roster);
    edits.AddGroup(BundledGroupDef(roster, "Prototype Smelter Walker"));
    const std::string lance = edits.AddGroup(BundledGroupDef(roster, "Vanguard Lance")).newGroupId;
    RosterSetup setup = RosterSetup::Of(roster);
    // Clearing the extensions takes away Foundry Prototypes, which the walker group needs.
    setup.extensions.clear();

    const RosterEdits::Result result = edits.ApplySetup(setup, BundledReader());

    ASSERT_TRUE(result.ok);
    // Only the surviving lance counts as changed; the removed walker appears in a warning instead.
    EXPECT_EQ(result.changedGroups, std::vector<std::string>{lance});
    ASSERT_EQ(result.warnings.size(), 1u);
    EXPECT_NE(result.warnings[0].find("Prototype Smelter Walker"), std::string::npos) << result.warnings[0];
    EXPECT_EQ(GroupIds(roster), std::vector<std::string>{lance});
}

TEST(ApplySetup, TwoRosterOptionsFromAFileBecomeTheOneShown)
{
    // Rosters given both tags, as a file can bring. Of picks Siege, so applying the roster's own
    // set-up narrows the tags to that one, which counts as a change.
    Roster roster = BundledRoster("AC-FH", 2, {}, {"Siege", "Standard"});
    const RosterEdits::Result result =
        RosterEdits(roster).ApplySetup(RosterSetup::Of(roster), BundledReader());
    ASSERT_TRUE(result.ok);
    EXPECT_TRUE(result.setupChanged);
    EXPECT_EQ(roster.tags, std::set<std::string>{"Siege"});
}

TEST(ApplySetup, NoRosterOptionClearsTagsWhenTheFieldGuideOffersNone)
{
    // A field guide copy without options, holding a tag a file brought.
    Roster roster = BundledRoster("AC-FH", 2, {}, {"Old"});
    // With no options in the roster's guide, Of gives an empty roster option, and applying it
    // empties the tags.
    roster.fieldGuide.tags.clear();
    RosterEdits edits(roster);
    EXPECT_TRUE(edits.ApplySetup(RosterSetup::Of(roster), BundledReader()).setupChanged);
    EXPECT_TRUE(roster.tags.empty());

    // While it offers options, a tag that is none of them stays.
    Roster kept = BundledRoster("AC-FH", 2, {}, {"Old"});
    // Here the guide still offers options; "Old" is not one of them, so Of gives an empty option
    // and the tag is left alone.
    EXPECT_FALSE(RosterEdits(kept).ApplySetup(RosterSetup::Of(kept), BundledReader()).setupChanged);
    EXPECT_EQ(kept.tags, std::set<std::string>{"Old"});
}

TEST(ApplySetup, IsRefusedWithoutAChangeWhenItCannotBeMade)
{
    struct Case {
        const char* name;
        // Changes the roster, then the set-up applied to it.
        std::function<void(Roster&, RosterSetup&)> change;
    };
    // Each case asks for a different field guide or rule set, or for a rebuild of a guide the data
    // no longer holds. The name and PL changes below must not be applied either.
    const Case cases[] = {
        {"another field guide",
         [](Roster&, RosterSetup& setup) {
             setup.fieldGuideCode = "VD-SW";
             setup.rosterOption = "Watch";
         }},
        {"another rule set", [](Roster&, RosterSetup& setup) { setup.ruleset = "Ironclash Skirmish"; }},
        {"a field guide the data no longer holds",
         [](Roster& roster, RosterSetup& setup) {
             // Roster and set-up both name AC-XX, so the guide itself does not change, but the
             // added extension needs the guide built again from data that does not hold it.
             roster.fieldGuide.code = "AC-XX";
             setup.fieldGuideCode = "AC-XX";
             setup.extensions.insert(kPrototypes);
         }},
    };
    for (const Case& c : cases) {
        OpenRoster open;
        RosterSetup setup = RosterSetup::Of(open.roster);
        setup.name = "Changed";
        setup.pl = 2;
        c.change(open.roster, setup);
        // A copy taken before ApplySetup, so everything after it can be compared with the
        // untouched roster.
        const Roster before = open.roster;

        const RosterEdits::Result result = open.edits.ApplySetup(setup, BundledReader());

        EXPECT_FALSE(result.ok) << c.name;
        EXPECT_FALSE(result.setupChanged) << c.name;
        EXPECT_FALSE(result.reasons.empty()) << c.name;
        EXPECT_TRUE(result.changedGroups.empty()) << c.name;
        EXPECT_EQ(RosterSetup::Of(open.roster), RosterSetup::Of(before)) << c.name;
        EXPECT_EQ(open.roster.tags, before.tags) << c.name;
        EXPECT_EQ(GroupIds(open.roster), GroupIds(before)) << c.name;
        // Group 1 still has its group option, so the Heavy Support Call was not dropped although
        // the refused set-up asked for PL 2.
        EXPECT_TRUE(open.roster.combatGroups[1].groupOptions.size() ==
                    before.combatGroups[1].groupOptions.size())
            << c.name;
    }
}

} // namespace
