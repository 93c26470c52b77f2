/*
 * Turns the reader's three catalogues into text tables for the data-file browser, one row per
 * entry in the map's key order, every cell passed through fromModelText. The weapon and perk
 * headers are fixed lists. The data-card columns depend on the data, so that table takes two
 * passes: the first collects each card's stats and the union of their keys, the second writes each
 * card's row against that key set. The perk table skips an entry equal to one already shown under
 * the same code.
 */
#include "shell/CatalogueTables.h"

#include "document/QtText.h"
#include "model/Datacard.h"
#include "model/Perk.h"
#include "model/Weapon.h"

#include <set>
#include <vector>

namespace {

QString flag(bool on)
{
    // A set flag shows as "1" and an unset one as an empty cell.
    return on ? QStringLiteral("1") : QString();
}

QString rangeBand(const Weapon& weapon, const char* band)
{
    // A band the weapon does not list leaves its cell empty.
    const auto found = weapon.ranges.find(band);
    return found == weapon.ranges.end() ? QString() : fromModelText(found->second);
}

} // namespace

namespace CatalogueTables {

CatalogueTable datacards(const std::map<std::string, Datacard>& catalogue)
{
    // Each card's stats are fetched once and kept in catalogue order, so the second pass reuses
    // them by position instead of calling GetAllStats again.
    std::vector<std::map<std::string, std::string>> stats;
    stats.reserve(catalogue.size());
    // The set lists each key once, however many cards share it, sorted by its bytes, which fixes
    // the column order.
    std::set<std::string> keys;
    for (const auto& [name, card] : catalogue) {
        stats.push_back(card.GetAllStats());
        for (const auto& stat : stats.back())
            keys.insert(stat.first);
    }

    CatalogueTable table;
    table.headers << QStringLiteral("Name") << QStringLiteral("Type");
    for (const std::string& key : keys)
        table.headers << fromModelText(key);

    table.rows.reserve(catalogue.size());
    std::size_t cardIndex = 0;
    for (const auto& [name, card] : catalogue) {
        // Indexing by position holds because both loops walk the same map in the same order: the
        // n-th card of this pass is the n-th stats entry.
        const auto& cardStats = stats[cardIndex++];
        QStringList row;
        row.reserve(table.headers.size());
        row << fromModelText(card.GetName()) << fromModelText(card.type);
        for (const std::string& key : keys) {
            const auto found = cardStats.find(key);
            // A card without a stat gets an empty cell, so every row has exactly as many cells as
            // there are headers.
            row << (found == cardStats.end() ? QString() : fromModelText(found->second));
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

CatalogueTable weapons(const std::map<std::string, Weapon>& catalogue)
{
    CatalogueTable table;
    table.headers =
        QStringList{QStringLiteral("Name"),       QStringLiteral("Long Name"), QStringLiteral("AsString"),
                    QStringLiteral("Type"),       QStringLiteral("Acc"),       QStringLiteral("Optimal"),
                    QStringLiteral("SubOptimal"), QStringLiteral("Extreme"),   QStringLiteral("Damage"),
                    QStringLiteral("RoF"),        QStringLiteral("Traits")};
    table.rows.reserve(catalogue.size());
    for (const auto& [key, weapon] : catalogue) {
        table.rows.push_back(QStringList{
            fromModelText(weapon.name), fromModelText(weapon.longName), fromModelText(weapon.AsString()),
            fromModelText(weapon.type), fromModelText(weapon.GetAccuracyText()), rangeBand(weapon, "Optimal"),
            rangeBand(weapon, "SubOptimal"), rangeBand(weapon, "Extreme"),
            fromModelText(weapon.GetDamageText()), fromModelText(weapon.GetRoFText()),
            fromModelText(weapon.GetTraitsText())});
    }
    return table;
}

CatalogueTable perks(const std::map<std::string, Perk>& catalogue)
{
    CatalogueTable table;
    table.headers = QStringList{
        QStringLiteral("Default Label"), QStringLiteral("Label"),     QStringLiteral("Short Label"),
        QStringLiteral("code"),          QStringLiteral("type"),      QStringLiteral("short name"),
        QStringLiteral("name"),          QStringLiteral("use value"), QStringLiteral("value"),
        QStringLiteral("use arc"),       QStringLiteral("arc"),       QStringLiteral("use valtype"),
        QStringLiteral("valtype"),       QStringLiteral("rules")};

    // A perk is entered under up to three keys; the rows it would give are identical, so one is shown.
    // The copies of one perk share its code, so only perks of the same code are compared.
    std::map<std::string, std::vector<const Perk*>> shownByCode;
    for (const auto& [key, perk] : catalogue) {
        // operator[] creates an empty list for a code met for the first time, so the first perk of
        // each code is always shown.
        std::vector<const Perk*>& sameCode = shownByCode[perk.code];
        bool seen = false;
        // The whole perk is compared, not just the code, so different perks that share a code each
        // get a row.
        for (const Perk* earlier : sameCode)
            seen = seen || *earlier == perk;
        if (seen)
            continue;
        sameCode.push_back(&perk);
        table.rows.push_back(QStringList{
            fromModelText(perk.GetDefaultLabel()), fromModelText(perk.GetLabel()),
            fromModelText(perk.GetShortLabel()), fromModelText(perk.code), fromModelText(perk.GetTypeName()),
            fromModelText(perk.shortName), fromModelText(perk.name), flag(perk.useValue),
            fromModelText(perk.value), flag(perk.useArc), fromModelText(perk.arc), flag(perk.useValueType),
            fromModelText(perk.valueType), fromModelText(perk.rules)});
    }
    return table;
}

} // namespace CatalogueTables
