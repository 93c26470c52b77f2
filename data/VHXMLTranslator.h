#pragma once

#include "data/DataEntry.h"
#include "data/VHDataFolder.h"
#include "data/VHImageFolders.h"
#include "data/VHLoadReport.h"
#include "model/Datacard.h"
#include "model/Extension.h"
#include "model/FieldGuide.h"
#include "model/Operation.h"
#include "model/Perk.h"
#include "model/Restriction.h"
#include "model/Target.h"
#include "model/VHDataCatalog.h"
#include "model/VHTag.h"
#include "model/VHText.h"
#include "model/Weapon.h"
#include "model/WeaponRef.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class CardCatalog;
class FieldGuideBuilder;
class RulesetIndex;
class VHXmlDocument;

// The game data reader: reads a data folder (rulesets.xml, weapons.xml, perks.xml, the
// files rulesets.xml names and the card files in "datacards/"), keeps the data-card, weapon
// and perk catalogues, and answers the rule-set, faction, field-guide and extension queries.
// Every result is a copy the caller owns. It shows nothing itself and never holds the busy
// cursor: every file or entry it skips goes to the load report, those the user is to be told
// of at once (a base, faction or option file that cannot be read) with their message text
// (VHLoadReport::Messages), and diagnostics to Platform().DebugOutput.
class VHXMLTranslator : public VHDataCatalog {
public:
    // Nothing is opened until the first query or a change of folder.
    explicit VHXMLTranslator(const std::string& dataFolder);
    ~VHXMLTranslator() override;
    VHXMLTranslator(const VHXMLTranslator&) = delete;
    VHXMLTranslator& operator=(const VHXMLTranslator&) = delete;

    // --- Data folder and loading ---

    // Changes the data folder (a different text, letter case included, is a change):
    // empties every catalogue and loads the new folder at once.
    void SetDataPath(const std::string& dataFolder);
    // The data folder with "/" separators, ending with "/".
    const std::string& GetDataPath() const { return xmlDir; }
    // Reads rulesets.xml, weapons.xml, perks.xml and every card file, once per folder.
    // A failure is remembered: later calls return false at once, without a new message,
    // until the folder changes or Reload is called.
    bool LoadBaseFiles();
    // Empties every catalogue and reads the current folder again.
    bool Reload();
    // Where unit pictures are looked for when a variant's own picture is checked.
    void SetImageFolders(const VHImageFolders& folders);
    // How many threads may read card files at once: 0 (the default) for as many as the machine
    // runs at once, up to kMaxReadingThreads. Whatever the number, a load gives the same result.
    void SetReadingThreads(unsigned count);
    static constexpr unsigned kMaxReadingThreads = 8;
    // How many loads of a data folder were started (a failed one too): whoever keeps copies of the
    // catalogues compares it to know whether they are stale.
    unsigned GetLoadCount() const { return loadCount; }
    // What the loads and queries so far skipped; emptied when a load starts.
    const VHLoadReport& GetLoadReport() const { return report; }
    void ClearLoadReport() { report.Clear(); }

    // --- Rule sets (rulesets.xml) ---
    // A name that matches nothing is not found, the empty name included: the queries then
    // give their empty results.

    // The names of the rule sets, in document order.
    std::vector<std::string> GetRulesetNames();
    // The rule set whose short hash id is the link value; empty when none.
    std::string FindRulesetByLinkName(const std::string& linkValue);
    // The faction names of the rule set; appends each faction's picture file to images.
    std::vector<std::string> GetFactionNames(const std::string& ruleset, std::vector<std::string>& images);
    std::vector<std::string> GetExtensionNames(const std::string& ruleset);
    // The extension of the rule set whose short hash id is the link value; empty when none.
    std::string FindExtensionByLinkName(const std::string& linkValue, const std::string& ruleset);
    std::vector<Extension> GetExtensions(const std::string& ruleset);
    // The description in the file of the extension (the last extension of that name).
    std::string GetExtensionFileInfo(const std::string& ruleset, const std::string& extension);
    std::string GetRulesetInfo(const std::string& ruleset);
    // The field guides of the faction (of every faction for the empty name); images and
    // codes are refilled, one entry per field guide.
    std::vector<std::string> GetFieldGuideNames(const std::string& ruleset, const std::string& faction,
                                                std::vector<std::string>& images,
                                                std::vector<std::string>& codes);
    // The priority levels of the field guide ("1,2,3,4" when it names none), its note and
    // tags. The field guide is the first whose name or code matches, as the field-guide
    // builder picks it. Not found: the empty text, note and tags untouched.
    std::string GetFieldGuideDetails(const std::string& ruleset, const std::string& faction,
                                     const std::string& fieldGuide, std::string& note,
                                     std::vector<VHTag>& tags);
    // The same as values: the factions (no code) and the field guides of the faction, each with its
    // name and picture, in the order of the data; and the field guide's PLs as numbers (none when the
    // field guide is not found).
    std::vector<DataEntry> GetFactionEntries(const std::string& ruleset);
    std::vector<DataEntry> GetFieldGuideEntries(const std::string& ruleset, const std::string& faction);
    std::vector<int> GetFieldGuidePLs(const std::string& ruleset, const std::string& faction,
                                      const std::string& fieldGuide);

    // --- Data cards ---

    // A copy of the card of exactly that name; a default card when there is none.
    Datacard GetDatacard(const std::string& name) override;
    // A copy of the whole catalogue, keyed by card and variant names. The folder is read again
    // first when its card files are no longer those the catalogue was read from.
    std::map<std::string, Datacard> GetAllDatacards();
    // Reads every card file of the data folder, then builds the variants they define.
    void LoadAllDatacards();

    // --- Weapons and perks ---

    // A copy of the weapon whose name equals the code ignoring case; a default weapon when
    // there is none (nothing is stored for it).
    Weapon GetWeapon(const std::string& code) override;
    // The weapon catalogue, keyed by weapon names in lower case.
    std::map<std::string, Weapon> GetAllWeapons();
    // A copy of the perk whose code, short name or name is the key: as written if one is, else
    // ignoring case; a default perk when there is none (nothing is stored for it).
    Perk GetPerk(const std::string& key) override;
    // The perk catalogue: every perk under its code, short name and name (non-empty ones).
    std::map<std::string, Perk> GetAllPerks();
    // The traits of a weapons.xml Traits text: comma-separated, trimmed, empty pieces skipped.
    static VHWeaponTraitVector ReadWeaponTraits(std::string_view text);

    // --- Field guides (faction files, group definitions, units, option files) ---
    // A data fault costs only its own place (a unit, a restriction, an option file, ...) and is
    // added to the load report with its file and where in it; the report is not emptied here.

    // Builds the field guide whose army name, or else code, is requestedCode in the rule set, with
    // the option files of the selected extensions and the roster's tags. False, with a report
    // entry saying why, when the base files cannot be read or the rule set or the field guide is
    // not found; fieldGuide is then a default field guide. Each option file is parsed once per
    // build however many definitions read it.
    bool BuildFieldGuide(const std::string& rulesetName, const std::string& requestedCode,
                         const std::set<std::string>& selectedExtensions,
                         const std::set<std::string>& rosterTags, FieldGuide& fieldGuide);
    // The group definitions of one faction file (relative to the data folder) that exist in the
    // field guide of that code; optionFiles are the rule set's and the extensions' option files.
    std::vector<GroupDef> LoadFactionFile(const std::string& factionFile, const std::string& fieldGuideCode,
                                          const std::set<std::string>& optionFiles,
                                          const std::set<std::string>& rosterTags);
    // The options of the option file (relative to the data folder) that apply to the definition
    // in the field guide army of faction; a file that cannot be read gives none.
    std::vector<Option> LoadOptionFile(const std::string& fileName, const GroupDef& definition,
                                       const std::string& army, const std::string& faction,
                                       const std::set<std::string>& tags);
    // A field-guide builder over this folder, these catalogues and this report, for reading single
    // elements of the data (the base files are not read first).
    FieldGuideBuilder MakeFieldGuideBuilder();

private:
    enum class LoadState { Unloaded, Loading, Loaded, Failed };
    unsigned loadCount = 0;

    void ResetCatalogues();
    // Opens one of the three base files; on failure shows the message and reports it.
    bool OpenBaseFile(const char* fileName, VHXmlDocument& document);
    const std::string& RulesetsFile() const { return rulesetsPath; }

    std::string xmlDir;
    std::string datacardDir;
    std::string rulesetsPath;
    LoadState state = LoadState::Unloaded;
    VHLoadReport report;
    // The rule sets of rulesets.xml, once it is read.
    std::unique_ptr<RulesetIndex> rulesets;
    // The data-card, weapon and perk catalogues; their faults go to the report.
    std::unique_ptr<CardCatalog> catalog;
};
