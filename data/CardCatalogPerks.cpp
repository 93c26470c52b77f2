/*
 * Reads perks.xml into perkList and indexes every entry by its code, short name and name, both as
 * written and ignoring case, so that lookups never touch the file. FindPerk serves GetPerk and the
 * card readers from those indexes. AllPerks builds perkMap from perkIndex on first use, and each
 * new reading clears it so the next call rebuilds it.
 */
#include "data/CardCatalog.h"
#include "data/VHXmlReading.h"
#include "model/VHText.h"

#include <cstring>

namespace {

// Any element name but these three, "perk" or otherwise, reads as an ordinary perk.
int PerkKind(const char* elementName)
{
    if (std::strcmp(elementName, "flaw") == 0)
        return Perk::kFlaw;
    if (std::strcmp(elementName, "aux") == 0)
        return Perk::kAux;
    if (std::strcmp(elementName, "armor") == 0)
        return Perk::kArmor;
    return Perk::kPerk;
}
} // namespace

void CardCatalog::ReadPerkCatalogue(pugi::xml_node root, const std::string& file)
{
    // Every reading starts from an empty catalogue.
    perkList.clear();
    perkIndex.clear();
    perkIndexIgnoringCase.clear();
    perkMap.clear();
    if (std::strcmp(root.name(), "perklist") != 0) {
        report.Add(file, root.name(), "the root element must be perklist; no perks read");
        return;
    }
    for (pugi::xml_node element : ChildElements(root)) {
        // The entry is read in place and dropped if it fails, so no gap is left and each stored
        // number stays the entry's place in perkList.
        Perk& perk = perkList.emplace_back();
        if (!ReadPerk(element, file, perk)) {
            perkList.pop_back();
            continue;
        }
        // Cards name a perk by its code, short name or name; the name wins a key that
        // several spellings share, the same order Perk::Matches looks in.
        const std::size_t number = perkList.size() - 1;
        for (const std::string* key : {&perk.code, &perk.shortName, &perk.name}) {
            if (key->empty())
                continue;
            // Across entries the later one in file order takes a shared key, since
            // insert_or_assign overwrites.
            perkIndex.insert_or_assign(*key, number);
            perkIndexIgnoringCase.insert_or_assign(*key, number);
        }
    }
}

bool CardCatalog::ReadPerk(pugi::xml_node element, const std::string& file, Perk& perk)
{
    static const char* const kAttributes[] = {"code", "useValue", "useValueType", "useArc", "alwaysShort"};
    const char* attributes[std::size(kAttributes)];
    AttributeValues(element, kAttributes, attributes);
    perk.type = PerkKind(element.name());
    perk.code.assign(TrimmedView(attributes[0]));
    // Only the exact text "true" sets a flag; "True" or "1" leaves it false.
    perk.useValue = std::strcmp(attributes[1], "true") == 0;
    perk.useValueType = std::strcmp(attributes[2], "true") == 0;
    perk.useArc = std::strcmp(attributes[3], "true") == 0;
    perk.alwaysShort = std::strcmp(attributes[4], "true") == 0;
    static const char* const kChildren[] = {"name", "short", "rules", "value", "arc", "valueType"};
    std::string* const fields[] = {&perk.name,  &perk.shortName, &perk.rules,
                                   &perk.value, &perk.arc,       &perk.valueType};
    pugi::xml_node children[std::size(kChildren)];
    FirstChildElements(element, kChildren, children);
    std::string buffer;
    for (std::size_t index = 0; index < std::size(kChildren); ++index) {
        // One child holding elements skips the whole entry, and the caller's pop_back discards the
        // fields already assigned.
        if (!ElementText(children[index], buffer)) {
            report.Add(file, std::string(element.name()) + " " + perk.code,
                       std::string(kChildren[index]) + " holds elements where a text was expected; skipped");
            return false;
        }
        fields[index]->assign(TrimmedView(buffer));
    }
    // For example, an entry with only rules and a value has no key to be found by, so it is
    // dropped.
    if (perk.code.empty() && perk.shortName.empty() && perk.name.empty()) {
        report.Add(file, element.name(), "an entry needs a code, short name or name; skipped");
        return false;
    }
    return true;
}

const Perk* CardCatalog::FindPerk(std::string_view key) const
{
    // The key as written first: two perks whose keys differ in letter case only stay apart.
    if (const auto exact = perkIndex.find(key); exact != perkIndex.end())
        return &perkList[exact->second];
    // Among keys differing only in case, the entry entered last wins this index.
    const auto found = perkIndexIgnoringCase.find(key);
    return found == perkIndexIgnoringCase.end() ? nullptr : &perkList[found->second];
}

Perk CardCatalog::GetPerk(const std::string& key)
{
    if (const Perk* perk = FindPerk(key))
        return *perk;
    return Perk();
}

const std::map<std::string, Perk>& CardCatalog::AllPerks()
{
    // An empty catalogue leaves perkMap empty, so it is rebuilt, to nothing, on every call.
    if (perkMap.empty()) {
        for (const auto& [key, number] : perkIndex)
            perkMap.emplace(key, perkList[number]);
    }
    return perkMap;
}
