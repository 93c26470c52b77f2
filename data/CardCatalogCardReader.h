#pragma once

#include "data/CardCatalog.h"
#include "data/VHXmlDocument.h"

#include <string>
#include <vector>

// What one card file gave: its card when it could be read, the variants it defines, what it
// skipped and the debug texts of reading it.
struct CardCatalog::CardFile {
    // The card's name: the file's name less its extension.
    std::string name;
    bool read = false;
    Datacard card;
    std::vector<PendingVariant> variants;
    VHLoadReport report;
    std::vector<std::string> debugLines;
};

// Reads card files one at a time, on whichever thread it is given. It only looks things up in the
// reader's weapon and perk catalogues, which stay as they are while cards are read; all else it
// keeps is its own memory from file to file.
class CardCatalog::CardReader {
public:
    CardReader(const CardCatalog& catalog, const VHDataFolder& folder, bool debug)
        : catalog(catalog), folder(folder), debug(debug)
    {}

    // Reads the folder's file of that name into result, whose `read` tells whether it gave a card.
    void ReadFile(const std::string& fileName, CardFile& result);

private:
    bool ReadDatacard(pugi::xml_node root, Datacard& card);
    // The card's stats with its name (unless a stat gives its own) and its faction (when not
    // empty, over a stat of that name).
    void ReadStats(Datacard& card, pugi::xml_node stats, const std::string& name, const std::string& faction);
    void ReadPerkRefs(Datacard& card, pugi::xml_node perks);
    void ReadWeaponRefs(Datacard& card, pugi::xml_node weapons);
    void ReadWeaponRef(pugi::xml_node weapon, WeaponRef& mount);

    // Faults are reported against the path of the file being read.
    void Report(const std::string& element, const std::string& reason)
    {
        file->report.Add(path, element, reason);
    }
    void Debug(std::string text) { file->debugLines.push_back(std::move(text)); }

    const CardCatalog& catalog;
    const VHDataFolder& folder;
    // Whether debug texts are wanted; they are only made when they are.
    const bool debug;
    CardFile* file = nullptr;
    VHXmlDocument document;
    std::string path;
    // The weapon elements of a card and the references of its perks element.
    std::vector<pugi::xml_node> weaponRefNodes;
    std::vector<pugi::xml_node> perkReferences;
    // Card files list their stats in one order as a rule, and the map takes them in another: the
    // last card's stat names in file order and the order they went into its map (the last of
    // equal names only) serve every next card with the same names. A stat's text comes from its
    // element, or for the card's name and faction from text.
    struct StatSource {
        const char* key;
        pugi::xml_node element;
        const std::string* text;
    };
    std::vector<std::string> statNames;
    std::vector<std::size_t> statOrder;
    std::vector<StatSource> statSources;
};
