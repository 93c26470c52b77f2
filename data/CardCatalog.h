#pragma once

#include "data/VHDataFolder.h"
#include "data/VHImageFolders.h"
#include "data/VHLoadReport.h"
#include "model/Datacard.h"
#include "model/Operation.h"
#include "model/Perk.h"
#include "model/VHDataCatalog.h"
#include "model/VHText.h"
#include "model/Weapon.h"

#include <functional>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The data-card, weapon and perk catalogues of a data folder: read from weapons.xml, perks.xml and
// the card files of "datacards/" when asked to, then looked up without reading any file. Whatever
// it skips goes to the report it is given, in the order it was met.
class CardCatalog : public VHDataCatalog {
public:
    explicit CardCatalog(VHLoadReport& report) : report(report) {}
    CardCatalog(const CardCatalog&) = delete;
    CardCatalog& operator=(const CardCatalog&) = delete;

    // The folder the card files are read from, ending with "/".
    void SetCardFolder(const std::string& folder) { datacardDir = folder; }
    void SetImageFolders(const VHImageFolders& folders) { imageFolders = folders; }
    void SetReadingThreads(unsigned count) { readingThreads = count; }
    static constexpr unsigned kMaxReadingThreads = 8;
    // Empties every catalogue.
    void Clear();

    // Catalogues of weapons.xml and perks.xml; cards name their weapons and perks, so both are read
    // before the cards.
    void ReadWeaponCatalogue(pugi::xml_node root, const std::string& file);
    void ReadPerkCatalogue(pugi::xml_node root, const std::string& file);
    // Reads every card file of the folder, then builds the variants they define.
    void ReadCards();
    // Whether the folder's card files are no longer those the catalogue was read from.
    bool CardFilesChanged() const;

    // The card of exactly that name; a default card when there is none.
    Datacard GetDatacard(const std::string& name) override;
    bool HasDatacard(const std::string& name) const { return datacardMap.count(name) != 0; }
    const std::map<std::string, Datacard>& Datacards() const { return datacardMap; }
    // The weapon whose name equals the code ignoring case; a default weapon when there is none.
    Weapon GetWeapon(const std::string& code) override;
    // The weapon catalogue, keyed by weapon names in lower case.
    std::map<std::string, Weapon> AllWeapons() const;
    // The perk whose code, short name or name is the key: as written if one is, else ignoring case;
    // a default perk when there is none.
    Perk GetPerk(const std::string& key) override;
    // The perk catalogue: every perk under its code, short name and name (non-empty ones).
    const std::map<std::string, Perk>& AllPerks();
    // The traits of a weapons.xml Traits text: comma-separated, trimmed, empty pieces skipped.
    static VHWeaponTraitVector ReadWeaponTraits(std::string_view text);

private:
    // A variant read from a card file, built once every base card is in the catalogue.
    struct PendingVariant {
        std::string name;
        std::string base;
        std::string file;
        std::vector<Operation> operations;
    };

    // Card files are read on several threads at once, each thread with a CardReader of its own that
    // only looks weapons and perks up. What a file gives, its faults and debug texts included, is
    // kept in the file's CardFile and taken into the catalogue in file order, so that the catalogue,
    // the report and the debug texts are those of reading the files one after another.
    class CardReader;
    struct CardFile;
    void ReadCardFiles(const VHDataFolder& folder, std::vector<CardFile>& files) const;
    // The threads for reading that many card files.
    unsigned ReadingThreads(std::size_t fileCount) const;
    // The objects a variant's operations are applied with, made once per reading.
    struct VariantScratch;
    void BuildVariants(std::vector<PendingVariant>& variants);
    // Builds the variant from its base's catalogue entry and stores it; the stored entry.
    std::map<std::string, Datacard>::iterator BuildVariant(const PendingVariant& variant,
                                                           std::map<std::string, Datacard>::iterator base,
                                                           VariantScratch& scratch);

    bool ReadWeapon(pugi::xml_node element, const std::string& file, Weapon& weapon);
    bool ReadPerk(pugi::xml_node element, const std::string& file, Perk& perk);
    // The weapon whose name equals the code ignoring case; null when there is none.
    const std::shared_ptr<const Weapon>* FindWeapon(std::string_view code) const;
    // The catalogue's perk under the key: as written if one is, else ignoring case.
    const Perk* FindPerk(std::string_view key) const;

    // Hashes std::string and std::string_view alike, so that a lookup by an attribute's text
    // makes no string of its own.
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const noexcept
        {
            return std::hash<std::string_view>{}(text);
        }
    };

    VHLoadReport& report;
    std::string datacardDir;
    std::map<std::string, Datacard> datacardMap;
    // The card files the catalogue was last read from, as listed then.
    std::vector<std::string> datacardFiles;
    // The weapon catalogue by weapon names in lower case, looked up ignoring case, so that a card's
    // weapon code finds its weapon without a lower-cased copy. Every card mounting a weapon shares
    // the one object with it.
    std::unordered_map<std::string, std::shared_ptr<const Weapon>, TextHashIgnoringCase,
                       TextEqualIgnoringCase>
        weaponIndex;
    // The perk catalogue: every entry of perks.xml that could be read, once, in file order.
    std::vector<Perk> perkList;
    // Its entries (places in perkList) by their codes, short names and names, as written and
    // ignoring case; the entry entered last under a key wins it.
    std::unordered_map<std::string, std::size_t, TextHash, std::equal_to<>> perkIndex;
    std::unordered_map<std::string, std::size_t, TextHashIgnoringCase, TextEqualIgnoringCase>
        perkIndexIgnoringCase;
    // What AllPerks hands out, made on its first call: every entry under each of its keys.
    std::map<std::string, Perk> perkMap;
    // How many threads read the card files; 0 for as many as the machine runs at once.
    unsigned readingThreads = 0;
    VHImageFolders imageFolders;
};
