/*
 * Tests CatalogueTables, which turns the datacard, weapon and perk catalogues (std::maps keyed by
 * string) into a CatalogueTable of header captions and rows of QStrings. The card, row and perk
 * helpers build inputs and expected rows tersely. The tests pin each table's column layout, check
 * that rows follow the map's key order, and check that missing values show as empty cells. For
 * perks, one perk entered under several keys must give a single row, while distinct perks that
 * share a code each keep their own row.
 */
#include "shell/CatalogueTables.h"

#include "model/Datacard.h"
#include "model/Perk.h"
#include "model/Weapon.h"

#include <gtest/gtest.h>

namespace {

// Sets the name both through SetName and through cardName, then sets each stat under its key.
Datacard card(const std::string& name, std::initializer_list<std::pair<const char*, const char*>> stats)
{
    Datacard result;
    result.SetName(name);
    result.cardName = name;
    for (const auto& [key, value] : stats)
        result.SetStat(key, value);
    return result;
}

// Converts UTF-8 literals to a QStringList, the type of both headers and rows.
QStringList row(std::initializer_list<const char*> cells)
{
    QStringList result;
    for (const char* cell : cells)
        result << QString::fromUtf8(cell);
    return result;
}

TEST(CatalogueTablesDatacards, ColumnsAreTheUnionOfEveryCardsStatsAndMissingStatsStayEmpty)
{
    std::map<std::string, Datacard> catalogue;
    catalogue["Brakk"] = card("Brakk", {{"armor", "6"}, {"speed", "4"}});
    catalogue["Gale"] = card("Gale", {{"armor", "3"}, {"jump", "8"}});
    catalogue["Gale"].type = "Walker";

    // Expected: the fixed Name and Type, then every stat key of any card in sorted order. Brakk
    // has no jump and Gale no speed, so those cells are empty; only Gale has a type.
    const CatalogueTable table = CatalogueTables::datacards(catalogue);

    // Every card has "name" and a computed "overkill"; no card lacks a column it was not given.
    EXPECT_EQ(table.headers, row({"Name", "Type", "armor", "jump", "name", "overkill", "speed"}));
    // Stops the test before rows[1] is indexed if rows are missing.
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[0], row({"Brakk", "", "6", "", "Brakk", "0", "4"}));
    EXPECT_EQ(table.rows[1], row({"Gale", "Walker", "3", "8", "Gale", "0", ""}));
}

// Even with no cards, the two fixed columns remain.
TEST(CatalogueTablesDatacards, EmptyCatalogueGivesNameAndTypeWithoutRows)
{
    const CatalogueTable table = CatalogueTables::datacards({});
    EXPECT_EQ(table.headers, row({"Name", "Type"}));
    EXPECT_TRUE(table.rows.empty());
}

TEST(CatalogueTablesWeapons, OneRowPerWeaponInKeyOrderWithEmptyMissingBands)
{
    std::map<std::string, Weapon> catalogue;
    Weapon lance;
    lance.name = "Lance";
    lance.longName = "Arc Lance";
    lance.type = "energy";
    lance.accuracy = 1;
    // No SubOptimal band is given, so columns 5 to 7 read 6, empty and 18.
    lance.ranges = {{"Optimal", "6"}, {"Extreme", "18"}};
    lance.damage = 8;
    lance.rateOfFire = 2;
    catalogue["lance"] = lance;
    Weapon axe;
    axe.name = "Axe";
    catalogue["axe"] = axe;

    // The map orders "axe" before "lance", so Axe comes first although it was inserted second.
    const CatalogueTable table = CatalogueTables::weapons(catalogue);

    EXPECT_EQ(table.headers, row({"Name", "Long Name", "AsString", "Type", "Acc", "Optimal", "SubOptimal",
                                  "Extreme", "Damage", "RoF", "Traits"}));
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[0][0], QStringLiteral("Axe"));
    const QStringList& lanceRow = table.rows[1];
    EXPECT_EQ(lanceRow[0], QStringLiteral("Lance"));
    EXPECT_EQ(lanceRow[1], QStringLiteral("Arc Lance"));
    // Compares with Weapon's own formatting rather than a literal, so the test fixes only where
    // the text goes, not what it says.
    EXPECT_EQ(lanceRow[2], QString::fromStdString(lance.AsString()));
    EXPECT_EQ(lanceRow[3], QStringLiteral("energy"));
    EXPECT_EQ(lanceRow[4], QString::fromStdString(lance.GetAccuracyText()));
    EXPECT_EQ(lanceRow.mid(5, 3), row({"6", "", "18"}));
    EXPECT_EQ(lanceRow[8], QString::fromStdString(lance.GetDamageText()));
    EXPECT_EQ(lanceRow[9], QStringLiteral("2"));
}

Perk perk(const std::string& code, const std::string& shortName, const std::string& name)
{
    Perk result;
    result.code = code;
    result.shortName = shortName;
    result.name = name;
    return result;
}

TEST(CatalogueTablesPerks, EachPerkShowsInOneRowAtItsFirstKey)
{
    // As the reader enters them: every perk under its code, short name and name.
    std::map<std::string, Perk> catalogue;
    const Perk nerve = perk("IN1", "IN", "Iron Nerve");
    Perk jets = perk("JJ1", "JJ", "Jump Jets");
    jets.useValue = true;
    jets.value = "6";
    jets.type = Perk::kAux;
    for (const Perk& entry : {nerve, jets}) {
        catalogue[entry.code] = entry;
        catalogue[entry.shortName] = entry;
        catalogue[entry.name] = entry;
    }
    // A perk whose code is its name is entered under two keys.
    const Perk same = perk("Rugged", "Rug", "Rugged");
    // "Rug" sorts before "Rugged", so this perk's first key is Rug.
    catalogue["Rugged"] = same;
    catalogue["Rug"] = same;

    const CatalogueTable table = CatalogueTables::perks(catalogue);

    // Eight keys hold three distinct perks, hence three rows; the perk table has 14 columns.
    ASSERT_EQ(table.headers.size(), 14);
    ASSERT_EQ(table.rows.size(), 3u);
    // Key order: "IN" < "IN1" < "Iron Nerve" < "JJ" < ... < "Rug".
    EXPECT_EQ(table.rows[0][3], QStringLiteral("IN1"));
    EXPECT_EQ(table.rows[1][3], QStringLiteral("JJ1"));
    EXPECT_EQ(table.rows[2][3], QStringLiteral("Rugged"));
    // Columns 4 to 8 of Jump Jets: its type, short name, name, "1" for useValue, and its value 6.
    EXPECT_EQ(table.rows[1].mid(4, 5), row({"aux", "JJ", "Jump Jets", "1", "6"}));
    // The switches show "1" or nothing, never "0".
    EXPECT_EQ(table.rows[0][7], QString());
    EXPECT_EQ(table.rows[0][9], QString());
    EXPECT_EQ(table.rows[0][11], QString());
}

// Both perks have code X but differ in short name and name, so rows are not merged by code alone.
TEST(CatalogueTablesPerks, TwoPerksOfOneCodeThatDifferBothShow)
{
    std::map<std::string, Perk> catalogue;
    catalogue["A"] = perk("X", "A", "Alpha");
    catalogue["B"] = perk("X", "B", "Beta");
    EXPECT_EQ(CatalogueTables::perks(catalogue).rows.size(), 2u);
}

} // namespace
