/*
 * Passes each rule-set, faction, extension and field-guide query to the rulesets index once
 * LoadBaseFiles succeeds. It returns an empty value when loading fails or a required name is
 * empty, and the queries that can meet bad data pass the translator's report down. Only
 * GetExtensionFileInfo opens a file itself: it goes through OpenDataFile and reads the text of the
 * file_info element. The entry wrappers at the end join the parallel lists into DataEntry values
 * and parse the field guide's details text into PLs.
 */
#include "data/RulesetIndex.h"
#include "data/TagXmlReader.h"
#include "data/VHSafePath.h"
#include "data/VHXMLTranslator.h"
#include "data/VHXmlDocument.h"
#include "data/VHXmlReading.h"

// The rule-set queries: the base files are read on the first one, then the index answers. A query
// for the empty rule set name reads nothing.

namespace {

// Opens a data file named by the data (relative to the data folder); a path leading out of the
// folder, a missing or malformed file is reported against referrer.
bool OpenDataFile(const std::string& dataFolder, const std::string& relativePath, const std::string& referrer,
                  VHXmlDocument& document, VHLoadReport& report)
{
    std::string path;
    std::string reason;
    // Resolve refuses a path that leads out of the folder and gives the reason. The entry names
    // the referring file and the relative path.
    if (!VHSafePath::Resolve(dataFolder, relativePath, path, reason)) {
        report.Add(referrer, relativePath, reason);
        return false;
    }
    // No existence check comes first, so a missing file is reported with the reason that Load
    // gives.
    if (!document.Load(path)) {
        report.Add(referrer, relativePath, document.Reason());
        return false;
    }
    return true;
}

} // namespace

std::vector<std::string> VHXMLTranslator::GetRulesetNames()
{
    // No name is needed here: a data folder that cannot be read just gives no rule sets.
    if (!LoadBaseFiles())
        return {};
    return rulesets->RulesetNames();
}

std::string VHXMLTranslator::FindRulesetByLinkName(const std::string& linkValue)
{
    if (linkValue.empty() || !LoadBaseFiles())
        return {};
    return rulesets->FindRulesetByLinkName(linkValue);
}

std::vector<std::string> VHXMLTranslator::GetFactionNames(const std::string& ruleset,
                                                          std::vector<std::string>& images)
{
    if (ruleset.empty() || !LoadBaseFiles())
        return {};
    // images is an out-list filled by the index, and faults found while listing go into the
    // report.
    return rulesets->FactionNames(ruleset, images, report);
}

std::vector<std::string> VHXMLTranslator::GetExtensionNames(const std::string& ruleset)
{
    if (ruleset.empty() || !LoadBaseFiles())
        return {};
    return rulesets->ExtensionNames(ruleset);
}

std::string VHXMLTranslator::FindExtensionByLinkName(const std::string& linkValue, const std::string& ruleset)
{
    if (linkValue.empty() || ruleset.empty() || !LoadBaseFiles())
        return {};
    return rulesets->FindExtensionByLinkName(linkValue, ruleset);
}

std::vector<Extension> VHXMLTranslator::GetExtensions(const std::string& ruleset)
{
    if (ruleset.empty() || !LoadBaseFiles())
        return {};
    return rulesets->Extensions(ruleset, report);
}

std::string VHXMLTranslator::GetExtensionFileInfo(const std::string& ruleset, const std::string& extension)
{
    if (extension.empty() || ruleset.empty() || !LoadBaseFiles())
        return {};
    // An extension without a description file gives an empty path and so an empty text, with
    // nothing reported.
    const std::string path = rulesets->ExtensionInfoFile(ruleset, extension);
    if (path.empty())
        return {};
    // The description lives in a file of its own, read when asked for.
    VHXmlDocument document;
    // Faults opening the file are reported against the rule-sets file, which is the one that names
    // it.
    if (!OpenDataFile(xmlDir, path, RulesetsFile(), document, report))
        return {};
    // Only the first file_info child of the root is read.
    const pugi::xml_node info = FirstChildElement(document.Root(), "file_info");
    if (!info) {
        report.Add(document.Path(), "file_info", "the description file holds no description");
        return {};
    }
    // TagXmlReader turns the element's content into text and reports its faults against the
    // description file's path.
    return TagXmlReader::ReadText(info, document.Path(), report);
}

std::string VHXMLTranslator::GetRulesetInfo(const std::string& ruleset)
{
    if (ruleset.empty() || !LoadBaseFiles())
        return {};
    return rulesets->RulesetInfo(ruleset, report);
}

std::vector<std::string> VHXMLTranslator::GetFieldGuideNames(const std::string& ruleset,
                                                             const std::string& faction,
                                                             std::vector<std::string>& images,
                                                             std::vector<std::string>& codes)
{
    // This query does not test the rule set name, so an empty name is passed on to the index.
    if (!LoadBaseFiles())
        return {};
    return rulesets->FieldGuideNames(ruleset, faction, images, codes);
}

std::string VHXMLTranslator::GetFieldGuideDetails(const std::string& ruleset, const std::string& faction,
                                                  const std::string& fieldGuide, std::string& note,
                                                  std::vector<VHTag>& tags)
{
    // note and tags are out-values that the index fills alongside the details text.
    if (ruleset.empty() || !LoadBaseFiles())
        return {};
    return rulesets->FieldGuideDetails(ruleset, faction, fieldGuide, note, tags, report);
}

// The same queries as values: entries instead of parallel lists, PLs as numbers.

std::vector<DataEntry> VHXMLTranslator::GetFactionEntries(const std::string& ruleset)
{
    std::vector<std::string> pictures;
    const std::vector<std::string> names = GetFactionNames(ruleset, pictures);
    std::vector<DataEntry> entries;
    entries.reserve(names.size());
    // A faction with no picture at its index gets an empty one, and faction entries carry no code.
    for (std::size_t index = 0; index < names.size(); ++index)
        entries.push_back(
            {names[index], std::string(), index < pictures.size() ? pictures[index] : std::string()});
    return entries;
}

std::vector<DataEntry> VHXMLTranslator::GetFieldGuideEntries(const std::string& ruleset,
                                                             const std::string& faction)
{
    std::vector<std::string> pictures;
    std::vector<std::string> codes;
    const std::vector<std::string> names = GetFieldGuideNames(ruleset, faction, pictures, codes);
    std::vector<DataEntry> entries;
    entries.reserve(names.size());
    // Names, codes and pictures are paired by index.
    for (std::size_t index = 0; index < names.size(); ++index)
        entries.push_back({names[index], codes[index], pictures[index]});
    return entries;
}

std::vector<int> VHXMLTranslator::GetFieldGuidePLs(const std::string& ruleset, const std::string& faction,
                                                   const std::string& fieldGuide)
{
    // Only the details text is parsed; the note and tags filled by the query are not used.
    std::string note;
    std::vector<VHTag> tags;
    return FieldGuide::ParsePLs(GetFieldGuideDetails(ruleset, faction, fieldGuide, note, tags));
}
