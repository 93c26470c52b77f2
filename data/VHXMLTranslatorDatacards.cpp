#include "data/VHXMLTranslator.h"
#include "data/VHXmlReading.h"
#include "model/VHHelpers.h"
#include "platform/VHPlatform.h"

Datacard VHXMLTranslator::GetDatacard(const std::string& name)
{
    if (name.empty())
        return Datacard();
    LoadBaseFiles();
    const auto found = datacardMap.find(name);
    if (found != datacardMap.end())
        return found->second;
    Platform().DebugOutput("    Card not found: " + name);
    return Datacard();
}

std::map<std::string, Datacard> VHXMLTranslator::GetAllDatacards()
{
    LoadBaseFiles();
    return datacardMap;
}

void VHXMLTranslator::LoadAllDatacards()
{
    std::vector<PendingVariant> variants;
    for (const std::string& fileName : ListFiles(datacardDir, "xml")) {
        // ListFiles matched the extension ignoring case, so the last four characters are it.
        const std::string cardName = fileName.substr(0, fileName.size() - 4);
        if (cardName.empty()) {
            report.Add(datacardDir + fileName, "", "a card file needs a name before its extension; skipped");
            continue;
        }
        LoadDatacardFile(datacardDir, cardName, variants);
    }
    // Every base card is in now, so a variant may name the card of any file as its base.
    BuildVariants(variants);
}

bool VHXMLTranslator::LoadDatacardFile(const std::string& folder, const std::string& cardName,
                                       std::vector<PendingVariant>& variants)
{
    VHXmlDocument document;
    if (!document.Load(folder + cardName + ".xml")) {
        report.Add(document.Path(), "", document.Error() + "; card skipped");
        return false;
    }
    return ReadDatacard(document.Root(), cardName, document.Path(), variants);
}

bool VHXMLTranslator::ReadDatacard(pugi::xml_node root, const std::string& cardName, const std::string& file,
                                   std::vector<PendingVariant>& variants)
{
    Datacard card;
    std::string name;
    if (!ElementText(FirstChildElement(root, "name"), name) || name.empty()) {
        report.Add(file, "name", "a card needs a name text; card skipped");
        return false;
    }
    if (!ElementText(FirstChildElement(root, "type"), card.type) || card.type.empty()) {
        report.Add(file, "type", "a card needs a type text; card skipped");
        return false;
    }
    card.SetName(name);
    card.baseName = name;
    card.cardName = cardName;
    Platform().DebugOutput("   Loading datacard: " + cardName);

    ReadStats(card, FirstChildElement(root, "stats"), file);
    std::string faction;
    if (ElementText(FirstChildElement(root, "faction"), faction) && !faction.empty())
        card.SetStat("faction", faction);
    else
        Platform().DebugOutput("No faction found in " + card.GetName());
    ReadWeaponRefs(card, FirstChildElement(root, "weapons"), file);
    datacardMap[cardName] = std::move(card);

    for (pugi::xml_node element : ChildElements(FirstChildElement(root, "variants"))) {
        PendingVariant variant;
        variant.name = AttributeText(element, "name");
        variant.base = AttributeText(element, "base");
        variant.file = file;
        if (variant.base == "*")
            continue;
        if (variant.name.empty()) {
            report.Add(file, element.name(), "a variant needs a name; skipped");
            continue;
        }
        Platform().DebugOutput("     Variant found: " + variant.name + ", based on: " + variant.base);
        for (pugi::xml_node operation : ChildElements(element))
            variant.operations.push_back(ReadOperation(operation));
        variants.push_back(std::move(variant));
    }
    return true;
}
