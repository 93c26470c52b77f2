#include "data/VHXMLTranslator.h"
#include "data/VHXmlReading.h"
#include "model/VHHelpers.h"
#include "platform/VHPlatform.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>

namespace {

// Files per worker below which another worker does not pay for its start.
constexpr std::size_t kFilesPerWorker = 64;
constexpr unsigned kMostWorkers = 8;

} // namespace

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
    const std::vector<std::string> fileNames = ListFiles(datacardDir, "xml");
    std::vector<CardFileReading> readings(fileNames.size());
    for (std::size_t index = 0; index < fileNames.size(); ++index) {
        readings[index].path = datacardDir + fileNames[index];
        // ListFiles matched the extension ignoring case, so the last four characters are it.
        readings[index].cardName = fileNames[index].substr(0, fileNames[index].size() - 4);
    }

    // The card files are independent of each other: they are read side by side, and what
    // they give is taken over below in the order of the listing, as if read one by one.
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t index = next++; index < readings.size(); index = next++)
            LoadDatacardFile(readings[index]);
    };
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t wanted =
        std::min<std::size_t>({cores, kMostWorkers, readings.size() / kFilesPerWorker});
    std::vector<std::thread> workers;
    for (std::size_t count = 1; count < wanted; ++count) {
        try {
            workers.emplace_back(work);
        } catch (const std::system_error&) {
            break; // fewer workers: this thread reads the rest
        }
    }
    work();
    for (std::thread& worker : workers)
        worker.join();

    std::vector<PendingVariant> variants;
    for (CardFileReading& reading : readings) {
        for (const std::string& line : reading.debugLines)
            Platform().DebugOutput(line);
        for (VHLoadEntry& entry : reading.entries)
            report.Add(entry.file, entry.element, entry.reason);
        if (!reading.loaded)
            continue;
        datacardMap[reading.cardName] = std::move(reading.card);
        std::move(reading.variants.begin(), reading.variants.end(), std::back_inserter(variants));
    }
    // Every base card is in now, so a variant may name the card of any file as its base.
    BuildVariants(variants);
}

void VHXMLTranslator::LoadDatacardFile(CardFileReading& reading) const
{
    if (reading.cardName.empty()) {
        reading.Report("", "a card file needs a name before its extension; skipped");
        return;
    }
    VHXmlDocument document;
    if (!document.Load(reading.path)) {
        reading.Report("", document.Reason() + "; card skipped");
        return;
    }
    reading.loaded = ReadDatacard(document.Root(), reading);
}

bool VHXMLTranslator::ReadDatacard(pugi::xml_node root, CardFileReading& reading) const
{
    Datacard& card = reading.card;
    std::string name;
    if (!ElementText(FirstChildElement(root, "name"), name) || name.empty()) {
        reading.Report("name", "a card needs a name text; card skipped");
        return false;
    }
    if (!ElementText(FirstChildElement(root, "type"), card.type) || card.type.empty()) {
        reading.Report("type", "a card needs a type text; card skipped");
        return false;
    }
    card.SetName(name);
    card.baseName = name;
    card.cardName = reading.cardName;
    reading.debugLines.push_back("   Loading datacard: " + reading.cardName);

    ReadStats(card, FirstChildElement(root, "stats"), reading);
    std::string faction;
    if (ElementText(FirstChildElement(root, "faction"), faction) && !faction.empty())
        card.SetStat("faction", faction);
    else
        reading.debugLines.push_back("No faction found in " + card.GetName());
    ReadWeaponRefs(card, FirstChildElement(root, "weapons"), reading);

    for (pugi::xml_node element : ChildElements(FirstChildElement(root, "variants"))) {
        PendingVariant variant;
        variant.name = AttributeText(element, "name");
        variant.base = AttributeText(element, "base");
        variant.file = reading.path;
        if (variant.base == "*")
            continue;
        if (variant.name.empty()) {
            reading.Report(element.name(), "a variant needs a name; skipped");
            continue;
        }
        reading.debugLines.push_back("     Variant found: " + variant.name + ", based on: " + variant.base);
        for (pugi::xml_node operation : ChildElements(element))
            variant.operations.push_back(ReadOperation(operation));
        reading.variants.push_back(std::move(variant));
    }
    return true;
}
