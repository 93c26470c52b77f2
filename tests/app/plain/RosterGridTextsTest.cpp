// The roster grid's column table, rows and cell texts, measured with a fake font of 6 pixels a character.
#include "views/RosterGridTexts.h"

#include "GameDataBuilders.h"
#include "model/CombatGroup.h"
#include "model/Roster.h"
#include "views/RosterGridColumns.h"
#include "views/RosterGridRow.h"

#include <gtest/gtest.h>

namespace {

using Key = RosterGridColumnKey;
using Lines = std::vector<std::string>;

// The fake measure gives 6 pixels a character, so "#12,L" is 30 pixels.
int sixPerCharacter(const std::string& text)
{
    return static_cast<int>(text.size()) * 6;
}

// Skills 4, 5, 3 and 2 read "4 / 5 / 3 / 2" in the skills cell. The card name goes into all three
// name fields, and the caller sets the TV.
Unit makeUnit(const std::string& cardName, int tv)
{
    Unit unit;
    unit.datacard.SetName(cardName);
    unit.datacard.cardName = cardName;
    unit.datacardName = cardName;
    unit.tv = tv;
    unit.skills = {{"att", 4}, {"def", 5}, {"ew", 3}, {"ld", 2}};
    return unit;
}

// Type Core and TV 120 give the "120TV (Core)" in groupTitle; every unit is a 10-TV Trooper.
CombatGroup makeGroup(const std::string& name, int unitCount)
{
    CombatGroup group;
    group.currentDef.name = name;
    group.type = "Core";
    group.currentDef.tv = 120;
    for (int index = 0; index < unitCount; ++index)
        group.units.push_back(makeUnit("Trooper", 10));
    return group;
}

// The default table gives each column a caption, a second caption, a width in pixels and a key.
// The keys run 0, 2, 1, 8, 5, 6, 3, 4, so a key is not a column index, and lookups go through
// keyAt.
TEST(RosterGridColumns, NewGridHasTheEightColumnsInOrder)
{
    const RosterGridColumns columns;
    struct Expected {
        const char* caption;
        const char* caption2;
        int width;
        int key;
    };
    const Expected expected[] = {
        {"Cmd", "TV", 25, 0},           {"Att/Def/EW/Ld", "Det/Sen/Com/AuC", 120, 2},
        {"Options", "Options", 110, 1}, {"Size", "Act", 24, 8},
        {"Armor", "DMG", 45, 5},        {"Movement Modes", "", 100, 6},
        {"Weapons", "", 120, 3},        {"Perks, Flaws & Aux", "", 200, 4},
    };
    ASSERT_EQ(columns.count(), 8);
    for (int column = 0; column < 8; ++column) {
        SCOPED_TRACE(column);
        EXPECT_EQ(columns.at(column)->caption, expected[column].caption);
        EXPECT_EQ(columns.at(column)->caption2, expected[column].caption2);
        EXPECT_EQ(columns.at(column)->width, expected[column].width);
        EXPECT_EQ(columns.keyAt(column), expected[column].key);
    }
    // One past the end and -1 both give key -1, and at returns nullptr past the end.
    EXPECT_EQ(columns.keyAt(8), -1);
    EXPECT_EQ(columns.keyAt(-1), -1);
    EXPECT_EQ(columns.at(8), nullptr);
}

// For each fake font, fitToFont must widen the columns at least in proportion to the 6-pixel
// layout. It must also make the longest sample cell texts fit.
TEST(RosterGridColumns, FittedToAFontTheWidestCellTextsShowWhole)
{
    struct Case {
        const char* name;
        int pixelsPerCharacter;
    };
    const Case cases[] = {{"the font the widths were laid out for", 6},
                          {"a somewhat wider font", 7},
                          {"a much wider font", 11}};
    for (const Case& fontCase : cases) {
        SCOPED_TRACE(fontCase.name);
        const int perCharacter = fontCase.pixelsPerCharacter;
        const FontScale::Measure measure = [perCharacter](const std::string& text) {
            return static_cast<int>(text.size()) * perCharacter;
        };
        // An unfitted table, kept as the reference for the proportional bound.
        const RosterGridColumns layout;
        RosterGridColumns columns;
        columns.fitToFont(measure);
        const auto widthOf = [&columns](Key key) {
            for (int column = 0; column < columns.count(); ++column) {
                if (columns.keyAt(column) == static_cast<int>(key))
                    return columns.at(column)->width;
            }
            return -1;
        };
        for (int column = 0; column < columns.count(); ++column)
            EXPECT_GE(columns.at(column)->width, layout.at(column)->width * perCharacter / 6);
        // Text starts 3 pixels into a cell; the picture covers the skills cell's right end.
        EXPECT_GE(widthOf(Key::CmdTV), measure("L,AC") + 3);
        EXPECT_GE(widthOf(Key::Skills), measure("8 / 8 / 8 / 8,20 / +2 / 3 / 2") + 3 + kUnitPictureSize);
        EXPECT_GE(widthOf(Key::Skills), measure("Section = Household") + 3 + kUnitPictureSize);
        EXPECT_GE(widthOf(Key::Weapons), measure("Keel Harpoon(2,Winch, Barbed)") + 3);
        EXPECT_GE(widthOf(Key::Size), measure("8    3") + 3);
        EXPECT_GE(widthOf(Key::Armor), measure("9  SSLHC") + 3);
    }
}

// A group row precedes its units' rows, and a collapsed group keeps only its own row: A with 2
// units gives 3 rows and collapsed B gives 1, so 4 in all. Unit rows carry their index within the
// group and the group's id; group rows carry the group's index.
TEST(RosterGridRow, CollapsedGroupsHideTheirUnits)
{
    Roster roster;
    roster.combatGroups.push_back(makeGroup("A", 2));
    roster.combatGroups.push_back(makeGroup("B", 3));
    roster.combatGroups.back().collapsed = true;
    const std::vector<RosterGridRow> rows = RosterGridRow::rowsOf(roster);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_TRUE(rows[0].isGroup());
    EXPECT_EQ(rows[1].unitIndex, 0);
    EXPECT_EQ(rows[2].unitIndex, 1);
    EXPECT_EQ(rows[2].groupId, roster.combatGroups[0].id);
    EXPECT_TRUE(rows[3].isGroup());
    EXPECT_EQ(rows[3].groupId, roster.combatGroups[1].id);
    EXPECT_EQ(rows[3].groupIndex, 1);
    // An empty roster gives no rows.
    EXPECT_TRUE(RosterGridRow::rowsOf(Roster()).empty());
}

// Holds the items to pack, the number of lines to fill, the width in pixels and the lines
// expected.
struct PackingCase {
    const char* name;
    std::vector<std::string> items;
    int lineCount;
    int width;
    Lines expected;
};

class FitItemsIntoLines : public testing::TestWithParam<PackingCase> {};

TEST_P(FitItemsIntoLines, PacksAsDrawn)
{
    const PackingCase& testCase = GetParam();
    Lines lines(static_cast<std::size_t>(testCase.lineCount));
    // Items join with ",", and a line takes the next item only while its text plus the 3-pixel
    // indent stays within the width. An item that fits nowhere still takes a line of its own, and
    // the last line takes all that remain. At width 33, "#12,L" is 30 + 3 and fits; adding ",AC"
    // would not, so "AC,85" follows. At width 32: "#12" alone, then "L,AC" at 27, then "85".
    // "Alpha,Beta" is 60 + 3, exactly 63.
    RosterGridTexts::fitItemsIntoLines(testCase.items, lines, sixPerCharacter, testCase.width);
    EXPECT_EQ(lines, testCase.expected);
}

// Widths: "#12,L" is 5 characters, 30 pixels, plus the indent of 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, FitItemsIntoLines,
    testing::Values(
        PackingCase{"NoItems", {}, 3, 100, {"", "", ""}},
        PackingCase{"OneItemPerLineWhenTheyAreFew", {"a", "b"}, 3, 1, {"a", "b", ""}},
        PackingCase{"AsManyItemsAsLines", {"a", "b", "c"}, 3, 1, {"a", "b", "c"}},
        PackingCase{"FourItemsFitTogether", {"#12", "L", "AC", "85"}, 3, 200, {"#12,L,AC,85", "", ""}},
        PackingCase{
            "ItemThatDoesNotFitStartsTheNextLine", {"#12", "L", "AC", "85"}, 3, 33, {"#12,L", "AC,85", ""}},
        PackingCase{"WidthPlusIndentExactlyFits", {"#12", "L", "AC", "85"}, 3, 32, {"#12", "L,AC", "85"}},
        PackingCase{"RestStaysOnTheLastLine",
                    {"aaaa", "bbbb", "cccc", "dddd", "eeee"},
                    3,
                    10,
                    {"aaaa", "bbbb", "cccc,dddd,eeee"}},
        PackingCase{"EmptyItemAddsItsSeparator", {"a", "", "b", "c"}, 3, 100, {"a,,b,c", "", ""}},
        PackingCase{"TwoLinesOfOptions", {"Alpha", "Beta", "Gamma"}, 2, 63, {"Alpha,Beta", "Gamma"}}),
    [](const testing::TestParamInfo<PackingCase>& info) { return info.param.name; });

// A plain group shows its name, its TV and its type in parentheses.
TEST(RosterGridTexts, GroupTitle)
{
    CombatGroup group = makeGroup("Strike Lance", 1);
    EXPECT_EQ(RosterGridTexts::groupTitle(group), "Strike Lance 120TV (Core)");
    // Now "Veteran " leads and the custom name replaces the definition's. "[Army Commander]"
    // follows the TV, and after two spaces the extra slot joins the type inside the parentheses.
    group.veteran = true;
    group.flags["canBeVeteran"] = true;
    group.armyCommandGroup = true;
    group.currentDef.additionalVeteranSlotCost = 1;
    group.customName = "Mine";
    EXPECT_EQ(RosterGridTexts::groupTitle(group),
              "Veteran Mine 120TV [Army Commander]  (Core + 1 Veteran slot)");
}

TEST(RosterGridTexts, GroupOptionsJoinedWithCommaAndBlank)
{
    CombatGroup group = makeGroup("A", 0);
    // No options give an empty string; option names join with ", ".
    EXPECT_EQ(RosterGridTexts::groupOptionsText(group), "");
    group.groupOptions = {MakeOption("Swap"), MakeOption("Upgrade")};
    EXPECT_EQ(RosterGridTexts::groupOptionsText(group), "Swap, Upgrade");
}

struct MountCase {
    const char* name;
    WeaponRef mount;
    std::string arc;
    const char* expected;
};

class WeaponMountText : public testing::TestWithParam<MountCase> {};

// The code comes first, then in parentheses the arc, the rounds and the traits joined by ",",
// while the traits themselves join with ", ", as in "RP(T,6,Ind, AI)". An arc of F or empty and
// rounds of 0 or less are left out. With nothing to add, there are no parentheses.
TEST_P(WeaponMountText, ShowsArcRoundsAndTraits)
{
    WeaponRef mount = GetParam().mount;
    mount.arc = GetParam().arc;
    EXPECT_EQ(RosterGridTexts::weaponMountText(mount), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WeaponMountText,
    testing::Values(MountCase{"CodeAlone", MakeMount("LAC"), "", "LAC"},
                    MountCase{"FrontArcNotShown", MakeMount("LAC"), "F", "LAC"},
                    MountCase{"ArcRoundsTraits", MakeMount("RP", 6, 0, {}, {"Ind", "AI"}), "T",
                              "RP(T,6,Ind, AI)"},
                    MountCase{"ZeroRoundsNotShown", MakeMount("RP", 0), "R", "RP(R)"},
                    MountCase{"NegativeRoundsLikeZero", MakeMount("RP", -2), "", "RP"},
                    MountCase{"TraitsAlone", MakeMount("RP", 0, 0, {}, {"Ind"}), "F", "RP(Ind)"}),
    [](const testing::TestParamInfo<MountCase>& info) { return info.param.name; });

// key picks the cell, expected holds its three lines, and italic says whether they are drawn
// italic.
struct CellCase {
    const char* name;
    Key key;
    Lines expected;
    bool italic;
};

// A leading army commander with a number, a user name and a section, two options, two weapons,
// armour, movement and perks.
CombatGroup richGroup()
{
    // The unit is both leader and army commander. No sensors stat is set, so that slot of the
    // stats line stays empty.
    CombatGroup group = makeGroup("Lance", 1);
    group.armyCommandGroup = true;
    Unit& unit = group.units[0];
    unit.number = "7";
    unit.leader = true;
    unit.armycommander = true;
    unit.customName = "Hask";
    unit.section = "B";
    Option alpha = MakeOption("Alpha");
    alpha.tv = 5;
    unit.options = {alpha, MakeOption("Beta")};
    Datacard& card = unit.datacard;
    card.SetStat("detect", "2");
    card.SetStat("comm", "1");
    card.SetStat("autoComm", "0");
    card.SetStat("armor", "6");
    card.SetStat("damage1", "L");
    card.SetStat("damage2", "H");
    card.SetStat("size", "3");
    card.SetStat("actions", "2");
    card.SetStat("movement1Type", "W");
    card.SetStat("movement1Speed", "4/7");
    card.weapons = {MakeMount("LAC"), MakeMount("RP", 4)};
    card.perks = {MakePerk("amp", "Amphibious", "Amph"), MakePerk("sl", "Slow", "Sl", Perk::kFlaw)};
    return group;
}

class UnitCell : public testing::TestWithParam<CellCase> {};

TEST_P(UnitCell, LinesAsDrawn)
{
    // Always three lines, at a width of 200 with the fake font.
    const CombatGroup group = richGroup();
    const RosterGridTexts::UnitCell cell = RosterGridTexts::unitCell(static_cast<int>(GetParam().key), group,
                                                                     group.units[0], sixPerCharacter, 200);
    EXPECT_EQ(cell.lines, GetParam().expected);
    EXPECT_EQ(cell.italicLines, GetParam().italic);
}

// CmdTV gives the number, L for leader, AC and then the TV. For Skills at 150 pixels, "Hask,4 / 5
// / 3 / 2" is 18 characters, or 111 pixels with the indent. Adding ",2 /  / 1 / 0" would make 189,
// so the stats open line two, where ",Section = B" brings it to 147 and fits. Armor puts two
// spaces between the armor and the damage letters, Size four between size and actions. An unknown
// key gives three empty lines.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnitCell,
    testing::Values(
        // "AC" once, although the unit is both flagged commander and the command group's leader.
        CellCase{"CmdTVArmyCommanderOnce", Key::CmdTV, {"#7,L,AC,15", "", ""}, false},
        // Packed for the 150 pixels left of the picture: the stats do not fit beside name and skills.
        CellCase{"SkillsWithNameAndSection",
                 Key::Skills,
                 {"Hask,4 / 5 / 3 / 2", "2 /  / 1 / 0,Section = B", ""},
                 false},
        CellCase{"OptionsTitleThenItalicOptions", Key::Options, {"Trooper", "Alpha", "Beta"}, true},
        CellCase{"Weapons", Key::Weapons, {"LAC", "RP(4)", ""}, false},
        CellCase{"Perks", Key::Perks, {"Amphibious", "Slow", ""}, false},
        CellCase{"ArmorAndDamage", Key::Armor, {"6  LH", "", ""}, false},
        CellCase{"SizeAndActions", Key::Size, {"3    2", "", ""}, false},
        CellCase{"Damage", Key::Damage, {"LH", "", ""}, false},
        CellCase{"Detect", Key::Detect, {"2", "", ""}, false},
        CellCase{"Sensors", Key::Sensors, {"", "", ""}, false},
        CellCase{"UnknownKeyDrawsNothing", static_cast<Key>(99), {"", "", ""}, false}),
    [](const testing::TestParamInfo<CellCase>& info) { return info.param.name; });

TEST(RosterGridTexts, UnitWithoutOptionsShowsTheCardNameOnly)
{
    const CombatGroup group = makeGroup("A", 1);
    const RosterGridTexts::UnitCell cell = RosterGridTexts::unitCell(static_cast<int>(Key::Options), group,
                                                                     group.units[0], sixPerCharacter, 110);
    // Without options, the cell is the card name alone and not italic.
    EXPECT_EQ(cell.lines, (Lines{"Trooper", "", ""}));
    EXPECT_FALSE(cell.italicLines);
}

TEST(RosterGridTexts, SkillsWithoutNameAndSectionAreTwoLines)
{
    const CombatGroup group = makeGroup("A", 1);
    const RosterGridTexts::UnitCell cell =
        RosterGridTexts::unitCell(static_cast<int>(Key::Skills), group, group.units[0], sixPerCharacter, 120);
    // With no name or section, the cell holds the skills, then the stats with every slot empty,
    // leaving " /  /  / ".
    EXPECT_EQ(cell.lines, (Lines{"4 / 5 / 3 / 2", " /  /  / ", ""}));
}

TEST(RosterGridTexts, MovementAlwaysThreeItems)
{
    const CombatGroup group = richGroup();
    const RosterGridTexts::UnitItems items =
        RosterGridTexts::unitItems(static_cast<int>(Key::Movement), group, group.units[0]);
    ASSERT_EQ(items.items.size(), 3u);
    EXPECT_EQ(items.items[0], group.units[0].datacard.GetMovementLine(0));
    EXPECT_EQ(items.items[1], "");
}

} // namespace
