/*
 * Tests Roster::Validate on small hand-built rosters and checks the full list of messages it
 * returns, in order. Cases cover the per-PL force composition table, the army command group and TV
 * limit checks, minimum group sizes per definition, option family minimums, mandatory options,
 * field guide restrictions and the order in which all these steps report. Rosters are put together
 * by the builders and by local helpers such as RosterOf and SquadOffering, so each case sets up
 * only the state it tests. The last test checks that Validate leaves the roster unchanged.
 */
#include "ValidateBuilders.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using Messages = std::vector<std::string>;

namespace {

// The message Validate gives when no group is an army command group. It comes after the priority
// level messages.
const char* const noCommand = "No Army Command Group has been selected.";

// A roster at the PL with groups of the given types (one group per letter: C Core, A Auxiliary,
// S Specialist, E Elite, V Veteran); the first group is the army command group.
Roster RosterOf(int pl, const std::string& types)
{
    Roster roster;
    roster.pl = pl;
    for (char letter : types) {
        // Any letter other than C, A, S or E gives a Veteran group.
        const char* type = letter == 'C'   ? "Core"
                           : letter == 'A' ? "Auxiliary"
                           : letter == 'S' ? "Specialist"
                           : letter == 'E' ? "Elite"
                                           : "Veteran";
        // The letter itself is the definition name, so groups with the same letter share a
        // definition.
        roster.AddCombatGroup(MakeGroup(std::string(1, letter), type, {}));
    }
    // Making the first group the army command group keeps the no-command message out of every
    // non-empty case.
    if (!roster.combatGroups.empty())
        roster.combatGroups.front().armyCommandGroup = true;
    return roster;
}

// Marks the groups at the positions as veteran, sharing a slot among cgsPerSlot groups.
Roster WithVeterans(Roster roster, std::vector<int> positions, int cgsPerSlot)
{
    for (int position : positions) {
        roster.combatGroups[position].veteran = true;
        // With cgsPerSlot 2, two marked groups share one slot.
        roster.combatGroups[position].currentDef.cgsPerVeteranSlot = cgsPerSlot;
    }
    return roster;
}

Roster NotForRequirements(Roster roster, int position)
{
    // The switch is set on the group itself. Groups with it off are left out of the requirement
    // counts, as the cases below show.
    roster.combatGroups[position].flags[GroupDef::CountForRequirementsFlag] = false;
    return roster;
}

struct PlCase {
    const char* name;
    // A factory, so each run builds its own roster.
    std::function<Roster()> roster;
    // The complete message list in order; an empty list means the roster is legal.
    Messages expected;
};

class PriorityLevelTable : public testing::TestWithParam<PlCase> {};

TEST_P(PriorityLevelTable, GivesTheTableMessagesInOrder)
{
    // The lists are compared whole, so both the messages and their order must match.
    EXPECT_EQ(GetParam().roster().Validate(), GetParam().expected);
}

// Empty rosters show each PL's first requirement: Core at PL 1 and 2, Specialist at 3 and Elite at
// 4. PL 5 and PL 0 give only the command message. The Core minimum and the Elite prerequisite
// count only groups that count for requirements, but the PL 1 Specialist's two-Core prerequisite
// counts both Cores. In Pl1Everything the two Specialists give only the maximum message. Table
// messages come in the order Core, Auxiliary, Specialist, Elite, Veteran.
const PlCase plCases[] = {
    {"EmptyAtPl1", [] { return RosterOf(1, ""); }, {"At least 1 Core group required.", noCommand}},
    {"EmptyAtPl2", [] { return RosterOf(2, ""); }, {"At least 2 Core groups required.", noCommand}},
    {"EmptyAtPl3", [] { return RosterOf(3, ""); }, {"At least 1 Specialist group required.", noCommand}},
    {"EmptyAtPl4", [] { return RosterOf(4, ""); }, {"At least 1 Elite group must be taken.", noCommand}},
    {"EmptyAtPl5", [] { return RosterOf(5, ""); }, {noCommand}},
    {"EmptyAtPl0", [] { return RosterOf(0, ""); }, {noCommand}},
    // PL 1.
    {"Pl1Legal", [] { return RosterOf(1, "CCAAS"); }, {}},
    {"Pl1CoreNotForRequirements",
     [] { return NotForRequirements(RosterOf(1, "C"), 0); },
     {"At least 1 Core group required."}},
    {"Pl1ThreeAuxiliary", [] { return RosterOf(1, "CAAA"); }, {"Maximum 2 Auxiliary groups allowed."}},
    {"Pl1SpecialistWithOneCore",
     [] { return RosterOf(1, "CS"); },
     {"1 Specialist group allowed if you have at least 2 Core groups."}},
    {"Pl1SpecialistCountsCoreNotForRequirements",
     [] { return NotForRequirements(RosterOf(1, "CCS"), 1); },
     {}},
    {"Pl1TwoSpecialists", [] { return RosterOf(1, "CCSS"); }, {"Maximum 1 Specialist group allowed."}},
    {"Pl1Elite", [] { return RosterOf(1, "CE"); }, {"NO Elite groups may be taken."}},
    {"Pl1TwoVeteransShareASlot",
     [] {
         // Two veteran groups at two per slot fill exactly one slot, the PL 1 maximum.
         return WithVeterans(RosterOf(1, "CC"), {0, 1}, 2);
     },
     {}},
    {"Pl1ThreeVeteransTakeTwoSlots",
     [] {
         // Three veteran groups at two per slot need 1.5 slots, rounded up to 2, one over the
         // limit.
         return WithVeterans(RosterOf(1, "CCC"), {0, 1, 2}, 2);
     },
     {"Only 1 group may be Veteran."}},
    {"Pl1TwoVeteranGroups", [] { return RosterOf(1, "CVV"); }, {"Only 1 group may be Veteran."}},
    {"Pl1SlotCostOfNonVeteranGroups",
     [] {
         // Neither group is veteran, yet their extra slot costs of 1 use two slots, so the veteran
         // message still appears.
         Roster roster = RosterOf(1, "CC");
         for (CombatGroup& group : roster.combatGroups)
             group.currentDef.additionalVeteranSlotCost = 1;
         return roster;
     },
     {"Only 1 group may be Veteran."}},
    {"Pl1NegativeSlotCostIsNoCount",
     [] {
         Roster roster = RosterOf(1, "C");
         // A negative extra slot cost counts as zero, not as a credit against other groups.
         roster.combatGroups[0].currentDef.additionalVeteranSlotCost = -5;
         return roster;
     },
     {}},
    {"Pl1Everything",
     [] { return RosterOf(1, "AAASSEVV"); },
     {"At least 1 Core group required.", "Maximum 2 Auxiliary groups allowed.",
      "Maximum 1 Specialist group allowed.", "NO Elite groups may be taken.",
      "Only 1 group may be Veteran."}},
    // PL 2.
    {"Pl2Legal", [] { return RosterOf(2, "CCCAAASSEVV"); }, {}},
    {"Pl2CoreNotForRequirements",
     [] { return NotForRequirements(RosterOf(2, "CC"), 1); },
     {"At least 2 Core groups required."}},
    {"Pl2FourAuxiliary", [] { return RosterOf(2, "CCAAAA"); }, {"Maximum 3 Auxiliary groups allowed."}},
    {"Pl2ThreeSpecialists", [] { return RosterOf(2, "CCSSS"); }, {"Maximum 2 Specialist groups allowed."}},
    {"Pl2EliteWithTwoCore",
     [] { return RosterOf(2, "CCE"); },
     {"1 Elite group may be taken if you have at least 3 Core groups."}},
    {"Pl2EliteCoreNotForRequirements",
     [] { return NotForRequirements(RosterOf(2, "CCCE"), 2); },
     {"1 Elite group may be taken if you have at least 3 Core groups."}},
    {"Pl2TwoElite", [] { return RosterOf(2, "CCCEE"); }, {"Maximum 1 Elite group may be taken."}},
    {"Pl2ThreeVeterans", [] { return RosterOf(2, "CCVVV"); }, {"Maximum 2 groups may be Veteran."}},
    // PL 3.
    {"Pl3Legal", [] { return RosterOf(3, "CCAAAAASSSEEVVV"); }, {}},
    {"Pl3CorePerAuxiliary",
     [] { return RosterOf(3, "CCAS"); },
     {"1 Core group per Auxiliary group allowed."}},
    {"Pl3AuxiliaryNotForRequirements",
     [] { return NotForRequirements(RosterOf(3, "CCAAS"), 3); },
     {"1 Core group per Auxiliary group allowed."}},
    {"Pl3SpecialistNotForRequirements",
     [] { return NotForRequirements(RosterOf(3, "S"), 0); },
     {"At least 1 Specialist group required."}},
    {"Pl3FourSpecialists", [] { return RosterOf(3, "SSSS"); }, {"Maximum 3 Specialist groups allowed."}},
    {"Pl3ThreeElite", [] { return RosterOf(3, "SEEE"); }, {"Maximum 2 Elite groups allowed."}},
    {"Pl3FourVeterans", [] { return RosterOf(3, "SVVVV"); }, {"Maximum 3 groups may be Veteran."}},
    // PL 4.
    {"Pl4Legal", [] { return RosterOf(4, "CCSSSSEEEVVVVAAAAAA"); }, {}},
    {"Pl4CorePerSpecialist",
     [] { return RosterOf(4, "CCSE"); },
     {"1 Core group per Specialist group allowed."}},
    {"Pl4FiveSpecialists", [] { return RosterOf(4, "SSSSSE"); }, {"Maximum 4 Specialist groups allowed."}},
    {"Pl4EliteNotForRequirements",
     [] { return NotForRequirements(RosterOf(4, "E"), 0); },
     {"At least 1 Elite group must be taken."}},
    {"Pl4FourElite", [] { return RosterOf(4, "EEEE"); }, {"Maximum 3 Elite groups allowed."}},
    {"Pl4FiveVeterans", [] { return RosterOf(4, "EVVVVV"); }, {"Maximum 4 groups may be Veteran."}},
};

// Case names become the test names.
INSTANTIATE_TEST_SUITE_P(Table, PriorityLevelTable, testing::ValuesIn(plCases),
                         [](const testing::TestParamInfo<PlCase>& info) {
                             return std::string(info.param.name);
                         });

// ---- Army command group and TV limit ----

TEST(RosterValidate, TwoArmyCommandGroupsGiveOneMessage)
{
    Roster roster = RosterOf(5, "CC");
    roster.combatGroups[1].armyCommandGroup = true;
    // Two command groups give a single message however many there are. PL 5 adds no table
    // messages.
    EXPECT_EQ(roster.Validate(), Messages{"More than 1 Army Command Group has been selected!"});
}

struct TvCase {
    const char* name;
    int total;
    int limit;
    // True when the total is strictly above the limit; a total equal to the limit passes.
    bool tooHigh;
};

class TvLimit : public testing::TestWithParam<TvCase> {};

TEST_P(TvLimit, MessageOnlyAboveTheLimit)
{
    // PL 5 with one command group, so the TV check is the only possible source of a message.
    Roster roster = RosterOf(5, "C");
    roster.combatGroups[0].currentDef.tv = GetParam().total;
    roster.SetTVLimit(GetParam().limit);
    const Messages expected =
        GetParam().tooHigh ? Messages{"Roster TV value is higher than the defined maximum."} : Messages{};
    EXPECT_EQ(roster.Validate(), expected);
}

// Only strictly above fails: 750 against 750 passes and 751 fails. With a limit of -10, a total of
// 0 is over it and -20 is not. A limit of 0 rejects a total of 1.
INSTANTIATE_TEST_SUITE_P(Totals, TvLimit,
                         testing::Values(TvCase{"Equal", 750, 750, false}, TvCase{"OneAbove", 751, 750, true},
                                         TvCase{"Below", 300, 750, false},
                                         TvCase{"NegativeTotalBelowLimit", -20, 750, false},
                                         TvCase{"NegativeTotalBelowNegativeLimit", -20, -10, false},
                                         TvCase{"TotalAboveNegativeLimit", 0, -10, true},
                                         TvCase{"TotalAboveZeroLimit", 1, 0, true}),
                         [](const testing::TestParamInfo<TvCase>& info) {
                             return std::string(info.param.name);
                         });

// ---- Group sizes ----

TEST(RosterValidate, EveryGroupButTheLastOfADefinitionMustReachTheMinimum)
{
    Roster roster;
    roster.pl = 5;
    // With a minimum of 3, both groups of size 2 are short. The last group of the definition, with
    // 1 unit, is exempt.
    const int sizes[] = {2, 2, 1};
    for (int size : sizes) {
        CombatGroup group = MakeGroupOfSize("Recon", "Core", size);
        group.currentDef.min_size_before_another = 3;
        roster.AddCombatGroup(group);
    }
    roster.combatGroups[0].armyCommandGroup = true;
    // The message names a group by its custom name when it has one, else by its definition name.
    roster.combatGroups[1].customName = "Second";
    EXPECT_EQ(roster.Validate(),
              (Messages{"Recon must have at least 3 units before another can be taken.",
                        "Second must have at least 3 units before another can be taken."}));
}

TEST(RosterValidate, GroupSizesFollowDefinitionNamesNotDisplayOrder)
{
    Roster roster;
    roster.pl = 5;
    // Display order: Zeta(1) Alpha(1) Zeta(5) Alpha(1): sorted Alpha, Alpha, Zeta, Zeta.
    const std::pair<const char*, int> groups[] = {{"Zeta", 1}, {"Alpha", 1}, {"Zeta", 5}, {"Alpha", 1}};
    for (const auto& [name, size] : groups) {
        CombatGroup group = MakeGroupOfSize(name, "Core", size);
        group.currentDef.min_size_before_another = 2;
        roster.AddCombatGroup(group);
    }
    roster.combatGroups[0].armyCommandGroup = true;
    // Groups are checked by definition name, and display order is kept within a name. Zeta(1)
    // stays before Zeta(5), so it is checked and reported, while each name's last group is exempt.
    // The first Alpha, with 1 unit, is short.
    EXPECT_EQ(roster.Validate(), (Messages{"Alpha must have at least 2 units before another can be taken.",
                                           "Zeta must have at least 2 units before another can be taken."}));
}

TEST(RosterValidate, OneGroupAloneIsNeverTooSmall)
{
    Roster roster = RosterOf(5, "C");
    // A lone group is the last of its definition, so its minimum of 4 is never checked.
    roster.combatGroups[0].currentDef.min_size_before_another = 4;
    EXPECT_TRUE(roster.Validate().empty());
}

// ---- Option minimums and mandatory options ----

// A family of unit options ("Weapons") with the given limit attribute.
std::shared_ptr<OptionGroup> Family(const std::string& attribute, int minimum)
{
    auto family = std::make_shared<OptionGroup>();
    family->name = "Weapons";
    family->hasLimits = true;
    // With an empty attribute the family still has limits but no minimum value.
    if (!attribute.empty())
        family->values[attribute] = minimum;
    return family;
}

Option MemberOf(const std::shared_ptr<OptionGroup>& family, const std::string& text,
                const std::string& scope = "")
{
    Option option;
    option.text = text;
    option.scope = scope;
    // The option is tied to its family through groupLimits.
    option.groupLimits = family;
    return option;
}

// A roster at PL 5 with one command group "Squad" of two units (Trooper, and Sarge the leader), offering
// the two options.
Roster SquadOffering(const Option& first, const Option& second)
{
    CombatGroup squad = MakeGroup("Squad", "Core", {MakeUnit("Trooper"), MakeUnit("Sarge")});
    // Sarge is the leader, so leader-scope options apply only to him.
    squad.units[1].leader = true;
    squad.availableOptions = {first, second};
    // As the only group and the army command group at PL 5, it gives no table or command message,
    // so only the option checks can report.
    squad.armyCommandGroup = true;
    Roster roster;
    roster.pl = 5;
    roster.AddCombatGroup(squad);
    return roster;
}

TEST(RosterValidate, PerUnitMinimumNamesEachShortUnit)
{
    const auto family = Family("minCountPerUnit", 1);
    Roster roster = SquadOffering(MemberOf(family, "Rifle"), MemberOf(family, "Carbine"));
    roster.combatGroups[0].units[1].options.push_back(MemberOf(family, "Carbine"));
    // Sarge's Carbine meets his minimum, but Trooper has none. The per-unit message has no closing
    // full stop, unlike the group message.
    EXPECT_EQ(roster.Validate(), Messages{"At least 1 Weapons for Trooper must be taken in Squad"});
}

TEST(RosterValidate, PerUnitMinimumSkipsUnitsTheOptionIsNotFor)
{
    const auto family = Family("minCountPerUnit", 1);
    // The representative is the family's last option: a leader option, which Trooper cannot take.
    Roster roster = SquadOffering(MemberOf(family, "Rifle"), MemberOf(family, "Pistol", "leader"));
    EXPECT_EQ(roster.Validate(), Messages{"At least 1 Weapons for Sarge must be taken in Squad"});
}

struct MinimumCase {
    const char* name;
    std::string attribute;
    int minimum;
    Messages expected;
};

class FamilyMinimum : public testing::TestWithParam<MinimumCase> {};

TEST_P(FamilyMinimum, CountsTheFamilyOverTheGroup)
{
    const MinimumCase& c = GetParam();
    const auto family = Family(c.attribute, c.minimum);
    Roster roster = SquadOffering(MemberOf(family, "Rifle"), MemberOf(family, "Carbine"));
    // One place of the family taken, by one unit.
    roster.combatGroups[0].units[0].options.push_back(MemberOf(family, "Rifle"));
    // Other belongs to a separate family object that is also named Weapons, so it does not count
    // toward Sarge's per-unit minimum: families are told apart by object, not by name.
    roster.combatGroups[0].units[1].options.push_back(MemberOf(Family("", 0), "Other"));
    EXPECT_EQ(roster.Validate(), c.expected);
}

// No attribute, or a minimum of zero or below, gives no message. With one Rifle taken across the
// group, a group minimum of 1 is met and a minimum of 2 falls one short.
INSTANTIATE_TEST_SUITE_P(
    Limits, FamilyMinimum,
    testing::Values(
        MinimumCase{"NoAttribute", "", 0, {}}, MinimumCase{"PerUnitZero", "minCountPerUnit", 0, {}},
        MinimumCase{"PerUnitMalformed", "minCountPerUnit", -1, {}},
        MinimumCase{
            "PerUnitOne", "minCountPerUnit", 1, {"At least 1 Weapons for Sarge must be taken in Squad"}},
        MinimumCase{"GroupOneMet", "minCount", 1, {}},
        MinimumCase{"GroupTwoShort", "minCount", 2, {"At least 2 Weapons must be taken in Squad."}}),
    [](const testing::TestParamInfo<MinimumCase>& info) { return std::string(info.param.name); });

TEST(RosterValidate, GroupMinimumOfAGroupFamilyCountsGroupAndUnitOptions)
{
    const auto family = Family("minCount", 3);
    Roster roster = SquadOffering(MemberOf(family, "Banner", "group"), MemberOf(family, "Drum", "group"));
    CombatGroup& squad = roster.combatGroups[0];
    squad.groupOptions.push_back(MemberOf(family, "Banner", "group"));
    // Only the group's own Banner counts so far: 1 of 3.
    EXPECT_EQ(roster.Validate(), Messages{"At least 3 Weapons must be taken in Squad."});
    // A unit's choice of the family counts too, with the places it takes.
    Option heavy = MemberOf(family, "Horn");
    // The option takes up 2 places, so it counts twice toward the minimum.
    heavy.takesUp = 2;
    squad.units[1].options.push_back(heavy);
    // Banner's 1 place plus Horn's 2 places reach the minimum of 3.
    EXPECT_TRUE(roster.Validate().empty());
}

TEST(RosterValidate, GroupMinimumOfAUnitFamilyLeavesGroupOptionsOut)
{
    // The family's last option decides: a unit option, so the group's own choice of the family is not
    // counted, while the units' choices are.
    const auto family = Family("minCount", 2);
    Roster roster = SquadOffering(MemberOf(family, "Banner", "group"), MemberOf(family, "Rifle"));
    CombatGroup& squad = roster.combatGroups[0];
    squad.groupOptions.push_back(MemberOf(family, "Banner", "group"));
    squad.units[0].options.push_back(MemberOf(family, "Rifle"));
    // The group's Banner is left out, so only Trooper's Rifle counts: 1 of 2. Sarge's Rifle then
    // brings the count to 2.
    EXPECT_EQ(roster.Validate(), Messages{"At least 2 Weapons must be taken in Squad."});
    squad.units[1].options.push_back(MemberOf(family, "Rifle"));
    EXPECT_TRUE(roster.Validate().empty());
}

TEST(RosterValidate, MinimumsOfTwoFamiliesComeInTheOrderTheFamiliesAreOffered)
{
    auto weapons = Family("minCountPerUnit", 1);
    auto kit = Family("minCountPerUnit", 2);
    kit->name = "Kit";
    Roster roster = SquadOffering(MemberOf(kit, "Rope"), MemberOf(weapons, "Rifle"));
    // Removing Sarge leaves only Trooper. Each family gives one message, and Kit comes first
    // because it is offered first.
    roster.combatGroups[0].units.pop_back();
    EXPECT_EQ(roster.Validate(), (Messages{"At least 2 Kit for Trooper must be taken in Squad",
                                           "At least 1 Weapons for Trooper must be taken in Squad"}));
}

TEST(RosterValidate, MandatoryGroupOption)
{
    Option banner;
    banner.text = "Banner";
    banner.scope = "group";
    banner.mandatory = true;
    // The second offered option is built by default and adds no message here.
    Roster roster = SquadOffering(banner, Option());
    EXPECT_EQ(roster.Validate(), Messages{"Option Banner is mandatory for Squad"});
    roster.combatGroups[0].groupOptions.push_back(banner);
    EXPECT_TRUE(roster.Validate().empty());
}

TEST(RosterValidate, MandatoryUnitOptionNamesEachUnitInOrder)
{
    Option armour;
    armour.text = "Armour";
    armour.mandatory = true;
    Option leaderOnly = armour;
    leaderOnly.text = "Radio";
    leaderOnly.scope = "leader";
    Roster roster = SquadOffering(armour, leaderOnly);
    // Messages follow the offered options in order, then the units within each option. Radio is
    // leader-scoped, so only Sarge must take it.
    EXPECT_EQ(roster.Validate(), (Messages{"Option Armour is mandatory for Trooper (in Squad)",
                                           "Option Armour is mandatory for Sarge (in Squad)",
                                           "Option Radio is mandatory for Sarge (in Squad)"}));
    roster.combatGroups[0].units[0].options.push_back(armour);
    roster.combatGroups[0].units[1].options.push_back(leaderOnly);
    // Sarge took only Radio, so he still lacks the mandatory Armour.
    EXPECT_EQ(roster.Validate(), Messages{"Option Armour is mandatory for Sarge (in Squad)"});
}

// ---- Order of the steps ----

TEST(RosterValidate, StepsComeInTheirOrder)
{
    Roster roster;
    roster.pl = 1;
    // Display order B then A: the option messages follow definition names (A first).
    CombatGroup beta = MakeGroupOfSize("Beta", "Elite", 1);
    Option banner;
    banner.text = "Banner";
    banner.scope = "group";
    banner.mandatory = true;
    beta.availableOptions = {banner};
    // Alpha is copied from Beta, so it is also a one-unit Elite group offering the mandatory
    // Banner.
    CombatGroup alpha = beta;
    alpha.currentDef.name = "Alpha";
    alpha.currentDef.min_size_before_another = 2;
    // The two Alpha groups add up to 2000 TV, which is enough for the TV message.
    alpha.currentDef.tv = 1000;
    roster.AddCombatGroup(beta);
    roster.AddCombatGroup(alpha);
    roster.AddCombatGroup(alpha);
    // Checked on every group: a group with fewer than 2 units fails, and the message names the
    // group.
    roster.fieldGuide.restrictions.push_back(MakeRestriction({{"scope", "group"},
                                                              {"variable", "unitCount"},
                                                              {"function", "min"},
                                                              {"value", "2"},
                                                              {"text", "Thin"}}));
    // Counts only Beta groups across the roster. One Beta is above the maximum of 0.
    roster.fieldGuide.restrictions.push_back(MakeRestriction({{"scope", "roster"},
                                                              {"variable", "cgCount"},
                                                              {"function", "max"},
                                                              {"value", "0"},
                                                              {"text", "No Beta"}},
                                                             {"Beta"}));

    // The order is table, command, TV, group sizes, group restrictions in display order, roster
    // restrictions, then mandatory options in definition-name order. The three Elite groups give a
    // single Elite message.
    EXPECT_EQ(roster.Validate(),
              (Messages{"At least 1 Core group required.", "NO Elite groups may be taken.", noCommand,
                        "Roster TV value is higher than the defined maximum.",
                        "Alpha must have at least 2 units before another can be taken.", "Thin (Beta)",
                        "Thin (Alpha)", "Thin (Alpha)", "No Beta", "Option Banner is mandatory for Alpha",
                        "Option Banner is mandatory for Alpha", "Option Banner is mandatory for Beta"}));
}

TEST(RosterValidate, ChangesNothing)
{
    const auto family = Family("minCountPerUnit", 1);
    const Roster roster = SquadOffering(MemberOf(family, "Rifle"), MemberOf(family, "Carbine"));
    // Validate runs on a const roster. Two calls return the same list, and the flags, unit ids and
    // options still match the copy taken before.
    const Roster before = roster;
    EXPECT_EQ(roster.Validate(), roster.Validate());
    ASSERT_EQ(roster.combatGroups.size(), before.combatGroups.size());
    EXPECT_EQ(roster.combatGroups[0].flags, before.combatGroups[0].flags);
    EXPECT_EQ(roster.combatGroups[0].units[0].id, before.combatGroups[0].units[0].id);
    EXPECT_TRUE(roster.combatGroups[0].units[0].options.empty());
}

} // namespace
