#include "data/VHXMLTranslator.h"
#include "data/VHXmlReading.h"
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
    if (!LoadBaseFiles())
        return datacardMap;
    const std::vector<std::string> fileNames = VHDataFolder(datacardDir).ListFiles("xml");
    Platform().DebugOutput("Datacards size = " + std::to_string(datacardMap.size()) +
                           " Filenames size = " + std::to_string(fileNames.size()));
    // Variants have no files of their own, so the two numbers differ as a rule: the folder is
    // read again when its card files are no longer those it was read from. Nothing is removed,
    // so the card of a deleted file stays.
    if (fileNames != datacardFiles)
        LoadAllDatacards();
    return datacardMap;
}

void VHXMLTranslator::LoadAllDatacards()
{
    if (state == LoadState::Unloaded) {
        LoadBaseFiles(); // which reads the cards once the weapons and perks are in
        return;
    }
    if (state == LoadState::Failed)
        return;

    const VHDataFolder folder(datacardDir);
    datacardFiles = folder.ListFiles("xml");
    std::vector<PendingVariant> variants;
    // One document for every file, so that its buffer is reused.
    VHXmlDocument document;
    std::string path;
    for (const std::string& fileName : datacardFiles)
        LoadDatacardFile(folder, fileName, document, path, variants);
    // Every base card is in now, so a variant may name the card of any file as its base.
    BuildVariants(variants);
}

void VHXMLTranslator::LoadDatacardFile(const VHDataFolder& folder, const std::string& fileName,
                                       VHXmlDocument& document, std::string& path,
                                       std::vector<PendingVariant>& variants)
{
    path.assign(datacardDir).append(fileName);
    // The listing matched the extension ignoring case, so the last four characters are it.
    const std::string cardName = fileName.substr(0, fileName.size() - 4);
    if (cardName.empty()) {
        report.Add(path, "", "a card file needs a name before its extension; skipped");
        return;
    }
    if (!document.Load(folder, fileName, path)) {
        report.Add(path, "", document.Reason() + "; card skipped");
        return;
    }
    // The files are listed in byte order, which is nearly always the order of their names: a new
    // card is read straight into its place at the catalogue's end, and taken out again when it
    // cannot be read.
    const std::size_t size = datacardMap.size();
    const auto entry = datacardMap.try_emplace(datacardMap.end(), cardName);
    if (datacardMap.size() != size) {
        if (!ReadDatacard(document.Root(), path, cardName, entry->second, variants))
            datacardMap.erase(entry);
        return;
    }
    // A card of that name is there already (from a file whose name differs in the letter case of
    // its extension, or from the reading before): only a card that reads replaces it.
    Datacard card;
    if (ReadDatacard(document.Root(), path, cardName, card, variants))
        entry->second = std::move(card);
}

bool VHXMLTranslator::ReadDatacard(pugi::xml_node root, const std::string& path, const std::string& cardName,
                                   Datacard& card, std::vector<PendingVariant>& variants)
{
    static const char* const kParts[] = {"name", "type", "stats", "faction", "weapons", "variants"};
    pugi::xml_node parts[std::size(kParts)];
    FirstChildElements(root, kParts, parts);
    const auto& [nameNode, typeNode, statsNode, factionNode, weaponsNode, variantsNode] = parts;

    std::string name;
    if (!ElementText(nameNode, name) || name.empty()) {
        report.Add(path, "name", "a card needs a name text; card skipped");
        return false;
    }
    if (!ElementText(typeNode, card.type) || card.type.empty()) {
        report.Add(path, "type", "a card needs a type text; card skipped");
        return false;
    }
    card.cardName = cardName;
    VHPlatform& platform = Platform();
    const bool debug = platform.DebugEnabled();
    if (debug)
        platform.DebugOutput("   Loading datacard: " + cardName);

    // A faction element that holds elements reads as empty.
    std::string faction;
    ElementText(factionNode, faction);
    ReadStats(card, statsNode, path, name, faction);
    if (faction.empty() && debug)
        platform.DebugOutput("No faction found in " + card.GetName());
    card.code = name;
    card.baseName = std::move(name);
    ReadWeaponRefs(card, weaponsNode, path);

    for (pugi::xml_node element = variantsNode.first_child(); element; element = element.next_sibling()) {
        if (element.type() != pugi::node_element)
            continue;
        PendingVariant variant;
        variant.base = AttributeText(element, "base");
        if (variant.base == "*")
            continue;
        variant.name = AttributeText(element, "name");
        if (variant.name.empty()) {
            report.Add(path, element.name(), "a variant needs a name; skipped");
            continue;
        }
        variant.file = path;
        if (debug)
            platform.DebugOutput("     Variant found: " + variant.name + ", based on: " + variant.base);
        for (pugi::xml_node operation = element.first_child(); operation;
             operation = operation.next_sibling())
            if (operation.type() == pugi::node_element)
                variant.operations.push_back(ReadOperation(operation));
        variants.push_back(std::move(variant));
    }
    return true;
}
