/*
 * Each call runs the matching translator query with local out-lists and joins them by index into
 * DataEntry values of name, code and picture.
 */
#include "data/VHXMLTranslator.h"

// The rule-set queries of the properties dialog as values: entries instead of parallel lists, PLs as
// numbers.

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
    // Names, codes and pictures are paired by index, so the three lists returned by the query are
    // read as one.
    for (std::size_t index = 0; index < names.size(); ++index)
        entries.push_back({names[index], codes[index], pictures[index]});
    return entries;
}

std::vector<int> VHXMLTranslator::GetFieldGuidePLs(const std::string& ruleset, const std::string& faction,
                                                   const std::string& fieldGuide)
{
    // The details query also fills a note and tags, which are not used here; only the returned
    // details text is parsed into PLs.
    std::string note;
    std::vector<VHTag> tags;
    return FieldGuide::ParsePLs(GetFieldGuideDetails(ruleset, faction, fieldGuide, note, tags));
}
