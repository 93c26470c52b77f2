/*
 * Builds the perk catalogue from a perklist root and answers lookups in it. Each child element
 * becomes a Perk whose kind comes from the element name. It is stored in perkMap under each of its
 * code, short name and name that is not empty. Two indexes point into perkMap, one by exact key
 * and one by lower-cased key. FindPerk tries the exact index before the lower-cased one, and
 * GetPerk and GetAllPerks read the base files first.
 */
#include "data/VHXMLTranslator.h"
#include "data/VHXmlReading.h"
#include "model/VHText.h"

#include <cstring>

namespace {

// Any element name other than flaw, aux or armor, including perk itself, reads as an ordinary
// perk.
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

void VHXMLTranslator::ReadPerkCatalogue(pugi::xml_node root, const std::string& file)
{
    if (std::strcmp(root.name(), "perklist") != 0) {
        report.Add(file, root.name(), "the root element must be perklist; no perks read");
        return;
    }
    // An entry that fails to read is skipped on its own, and the entries after it are still read.
    for (pugi::xml_node element : ChildElements(root)) {
        Perk perk;
        if (!ReadPerk(element, file, perk))
            continue;
        // Cards name a perk by its code, short name or name; the name wins a key that
        // several spellings share, the same order Perk::Matches looks in.
        for (const std::string* key : {&perk.code, &perk.shortName, &perk.name}) {
            if (key->empty())
                continue;
            // perkMap holds one copy for each key, and both indexes point at the copy under the
            // same key. A later perk with that key is assigned over the copy in place, so the
            // pointers stay valid.
            const auto entry = perkMap.insert_or_assign(*key, perk).first;
            perkIndex.insert_or_assign(*key, &entry->second);
            perkIndexIgnoringCase.insert_or_assign(LowerCase(*key), &entry->second);
        }
    }
}

bool VHXMLTranslator::ReadPerk(pugi::xml_node element, const std::string& file, Perk& perk)
{
    perk.type = PerkKind(element.name());
    perk.code = TrimControls(AttributeText(element, "code"));
    perk.useValue = AttributeText(element, "useValue") == "true";
    perk.useValueType = AttributeText(element, "useValueType") == "true";
    perk.useArc = AttributeText(element, "useArc") == "true";
    perk.alwaysShort = AttributeText(element, "alwaysShort") == "true";
    const std::pair<const char*, std::string*> children[] = {
        {"name", &perk.name},   {"short", &perk.shortName}, {"rules", &perk.rules},
        {"value", &perk.value}, {"arc", &perk.arc},         {"valueType", &perk.valueType}};
    for (const auto& [name, field] : children) {
        // If any one of the six children fails to read as text, the whole entry is rejected and
        // nothing is stored.
        if (!ElementText(FirstChildElement(element, name), *field)) {
            report.Add(file, std::string(element.name()) + " " + perk.code,
                       std::string(name) + " holds elements where a text was expected; skipped");
            return false;
        }
        *field = TrimControls(*field);
    }
    // An entry with none of the three has no key to be found by.
    if (perk.code.empty() && perk.shortName.empty() && perk.name.empty()) {
        report.Add(file, element.name(), "an entry needs a code, short name or name; skipped");
        return false;
    }
    return true;
}

const Perk* VHXMLTranslator::FindPerk(std::string_view key) const
{
    // The key as written first: two perks whose keys differ in letter case only stay apart.
    const auto exact = perkIndex.find(key);
    if (exact != perkIndex.end())
        return exact->second;
    // This is the fallback to the lower-cased index. Where several perks share a key in lower
    // case, the last one stored wins.
    const auto found = perkIndexIgnoringCase.find(LowerCase(std::string(key)));
    return found == perkIndexIgnoringCase.end() ? nullptr : found->second;
}

Perk VHXMLTranslator::GetPerk(const std::string& key)
{
    LoadBaseFiles();
    // An unknown key gives a default Perk, not an error.
    if (const Perk* perk = FindPerk(key))
        return *perk;
    return Perk();
}

std::map<std::string, Perk> VHXMLTranslator::GetAllPerks()
{
    LoadBaseFiles();
    // The copy is keyed by every spelling, so one perk can appear under up to three keys.
    return perkMap;
}
