#include "data/CardCatalog.h"
#include "data/CardCatalogCardReader.h"
#include "data/VHXmlReading.h"
#include "model/VHText.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <numeric>

void CardCatalog::CardReader::ReadStats(Datacard& card, pugi::xml_node stats, const std::string& name,
                                        const std::string& faction)
{
    statSources.clear();
    bool sameNames = true;
    auto add = [this, &sameNames](const StatSource& source) {
        const std::size_t index = statSources.size();
        sameNames =
            sameNames && index < statNames.size() && std::strcmp(statNames[index].c_str(), source.key) == 0;
        statSources.push_back(source);
    };
    // Of stats sharing a key the last one counts: the card's name comes before the stats, so that
    // a "name" stat wins over it, and its faction after them, winning over a "faction" stat.
    add({"name", {}, &name});
    for (pugi::xml_node child = stats.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        const char* key = child.name();
        if (key[0] == 'p' && std::strcmp(key, "perks") == 0) {
            ReadPerkRefs(card, child);
            continue;
        }
        add({key, child, nullptr});
    }
    if (!faction.empty())
        add({"faction", {}, &faction});

    if (!sameNames || statSources.size() != statNames.size()) {
        statNames.resize(statSources.size());
        for (std::size_t index = 0; index < statSources.size(); ++index)
            statNames[index].assign(statSources[index].key);
        statOrder.resize(statNames.size());
        std::iota(statOrder.begin(), statOrder.end(), std::size_t{0});
        std::stable_sort(statOrder.begin(), statOrder.end(), [this](std::size_t left, std::size_t right) {
            return statNames[left] < statNames[right];
        });
        const auto last =
            std::unique(statOrder.rbegin(), statOrder.rend(), [this](std::size_t left, std::size_t right) {
                return statNames[left] == statNames[right];
            });
        statOrder.erase(statOrder.begin(), last.base());
    }

    // In key order every stat goes in at the end, found without a search.
    VHStatMap& map = card.stats;
    map.reserve(map.size() + statOrder.size());
    std::string buffer;
    for (const std::size_t index : statOrder) {
        const StatSource& source = statSources[index];
        // A stat that holds elements instead of a text reads as empty.
        map.insert_or_assign(statNames[index], source.text ? std::string_view(*source.text)
                                                           : ElementTextView(source.element, buffer));
    }
}

void CardCatalog::CardReader::ReadPerkRefs(Datacard& card, pugi::xml_node perks)
{
    // One pass gathers the references, so that the card's list is sized once.
    ChildElements(perks, perkReferences);
    card.perks.reserve(card.perks.size() + perkReferences.size());
    static const char* const kAttributes[] = {"code", "value", "valueType", "arc"};
    const char* attributes[std::size(kAttributes)];
    std::string text;
    for (const pugi::xml_node reference : perkReferences) {
        AttributeValues(reference, kAttributes, attributes);
        const char* code = attributes[0];
        const Perk* found = catalog.FindPerk(code);
        // Datacard::AddPerk without the extra copy
        Perk& perk = found != nullptr ? card.perks.emplace_back(*found) : card.perks.emplace_back();
        if (found == nullptr)
            Report(std::string(reference.name()) + " " + code, "no such entry in perks.xml");
        std::string* const fields[] = {&perk.value, &perk.valueType, &perk.arc};
        for (std::size_t index = 0; index < std::size(fields); ++index) {
            if (*attributes[index + 1] != '\0')
                fields[index]->assign(attributes[index + 1]);
        }
        // Child elements are the longer spelling of the same overrides and win over them.
        if (!reference.first_child())
            continue;
        for (std::size_t index = 0; index < std::size(fields); ++index) {
            if (ElementText(FirstChildElement(reference, kAttributes[index + 1]), text) && !text.empty())
                fields[index]->swap(text);
        }
    }
}
