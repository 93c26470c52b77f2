#include "data/CardCatalog.h"

#include "data/CardCatalogCardReader.h"
#include "data/OperationXmlReader.h"
#include "data/VHXmlReading.h"
#include "platform/VHPlatform.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <iterator>
#include <system_error>
#include <thread>

void CardCatalog::Clear()
{
    datacardMap.clear();
    datacardFiles.clear();
    weaponIndex.clear();
    perkList.clear();
    perkIndex.clear();
    perkIndexIgnoringCase.clear();
    perkMap.clear();
}

Datacard CardCatalog::GetDatacard(const std::string& name)
{
    if (name.empty())
        return Datacard();
    const auto found = datacardMap.find(name);
    if (found != datacardMap.end())
        return found->second;
    Platform().DebugOutput("    Card not found: " + name);
    return Datacard();
}

bool CardCatalog::CardFilesChanged() const
{
    const std::vector<std::string> fileNames = VHDataFolder(datacardDir).ListFiles("xml");
    Platform().DebugOutput("Datacards size = " + std::to_string(datacardMap.size()) +
                           " Filenames size = " + std::to_string(fileNames.size()));
    // Variants have no files of their own, so the two numbers differ as a rule: the folder is
    // read again when its card files are no longer those it was read from. Nothing is removed,
    // so the card of a deleted file stays.
    return fileNames != datacardFiles;
}

void CardCatalog::ReadCards()
{
    const VHDataFolder folder(datacardDir);
    datacardFiles = folder.ListFiles("xml");
    std::vector<CardFile> files(datacardFiles.size());
    ReadCardFiles(folder, files);

    VHPlatform& platform = Platform();
    std::vector<PendingVariant> variants;
    for (CardFile& file : files) {
        for (const std::string& line : file.debugLines)
            platform.DebugOutput(line);
        report.Append(std::move(file.report));
        std::move(file.variants.begin(), file.variants.end(), std::back_inserter(variants));
        // A card of that name may be there already (from a file whose name differs in the letter
        // case of its extension, or from the reading before): only a card that reads replaces it.
        // The files are listed in byte order, which is nearly always the order of their names, so
        // the card nearly always goes in at the catalogue's end.
        if (file.read)
            datacardMap.insert_or_assign(datacardMap.end(), std::move(file.name), std::move(file.card));
    }
    // Every base card is in now, so a variant may name the card of any file as its base.
    BuildVariants(variants);
}

unsigned CardCatalog::ReadingThreads(std::size_t fileCount) const
{
    // Starting a thread costs about as much as reading a few files, so a small folder is read on
    // fewer threads, down to the calling one alone.
    constexpr std::size_t kFilesPerThread = 8;
    unsigned threads = readingThreads;
    if (threads == 0)
        threads = std::min(std::max(std::thread::hardware_concurrency(), 1U), kMaxReadingThreads);
    return static_cast<unsigned>(std::clamp<std::size_t>(fileCount / kFilesPerThread, 1, threads));
}

void CardCatalog::ReadCardFiles(const VHDataFolder& folder, std::vector<CardFile>& files) const
{
    const bool debug = Platform().DebugEnabled();
    std::atomic<std::size_t> next{0};
    // Each thread takes the next file not yet taken, until none is left.
    auto readFiles = [this, &folder, &files, &next, debug] {
        CardReader reader(*this, folder, debug);
        for (std::size_t index = next++; index < files.size(); index = next++)
            reader.ReadFile(datacardFiles[index], files[index]);
    };

    const unsigned threadCount = ReadingThreads(files.size());
    std::vector<std::exception_ptr> faults(threadCount);
    {
        std::vector<std::jthread> threads;
        threads.reserve(threadCount - 1);
        for (unsigned helper = 1; helper < threadCount; ++helper) {
            try {
                threads.emplace_back([&readFiles, &fault = faults[helper]] {
                    try {
                        readFiles();
                    } catch (...) {
                        fault = std::current_exception();
                    }
                });
            } catch (const std::system_error&) {
                break; // no more threads to be had: those there are, this one included, read it all
            }
        }
        try {
            readFiles();
        } catch (...) {
            faults[0] = std::current_exception();
        }
    } // the threads are joined here
    for (const std::exception_ptr& fault : faults)
        if (fault)
            std::rethrow_exception(fault);
}

void CardCatalog::CardReader::ReadFile(const std::string& fileName, CardFile& result)
{
    file = &result;
    path.assign(catalog.datacardDir).append(fileName);
    // The listing matched the extension ignoring case, so the last four characters are it.
    result.name = fileName.substr(0, fileName.size() - 4);
    if (result.name.empty()) {
        Report("", "a card file needs a name before its extension; skipped");
        return;
    }
    if (!document.Load(folder, fileName, path)) {
        Report("", document.Reason() + "; card skipped");
        return;
    }
    result.read = ReadDatacard(document.Root(), result.card);
}

bool CardCatalog::CardReader::ReadDatacard(pugi::xml_node root, Datacard& card)
{
    static const char* const kParts[] = {"name", "type", "stats", "faction", "weapons", "variants"};
    pugi::xml_node parts[std::size(kParts)];
    FirstChildElements(root, kParts, parts);
    const auto& [nameNode, typeNode, statsNode, factionNode, weaponsNode, variantsNode] = parts;

    std::string name;
    if (!ElementText(nameNode, name) || name.empty()) {
        Report("name", "a card needs a name text; card skipped");
        return false;
    }
    if (!ElementText(typeNode, card.type) || card.type.empty()) {
        Report("type", "a card needs a type text; card skipped");
        return false;
    }
    card.cardName = file->name;
    if (debug)
        Debug("   Loading datacard: " + card.cardName);

    // A faction element that holds elements reads as empty.
    std::string faction;
    ElementText(factionNode, faction);
    ReadStats(card, statsNode, name, faction);
    if (faction.empty() && debug)
        Debug("No faction found in " + card.GetName());
    card.code = name;
    card.baseName = std::move(name);
    ReadWeaponRefs(card, weaponsNode);

    for (pugi::xml_node element = variantsNode.first_child(); element; element = element.next_sibling()) {
        if (element.type() != pugi::node_element)
            continue;
        PendingVariant variant;
        variant.base = AttributeText(element, "base");
        if (variant.base == "*")
            continue;
        variant.name = AttributeText(element, "name");
        if (variant.name.empty()) {
            Report(element.name(), "a variant needs a name; skipped");
            continue;
        }
        variant.file = path;
        if (debug)
            Debug("     Variant found: " + variant.name + ", based on: " + variant.base);
        for (pugi::xml_node operation = element.first_child(); operation;
             operation = operation.next_sibling())
            if (operation.type() == pugi::node_element)
                variant.operations.push_back(OperationXmlReader::ReadOperation(operation));
        file->variants.push_back(std::move(variant));
    }
    return true;
}
