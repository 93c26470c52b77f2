/*
 * Serves the bundled game data to the fuzzed roster readers from one VHXMLTranslator, loaded in
 * the constructor; the process exits with status 2 when the data cannot be read. BuildFieldGuide
 * keeps each result, failures included, keyed by rule set, code, extensions and tags, and answers
 * repeats from that map.
 */
#include "FuzzGameData.h"

#include "FuzzTempFolder.h"

#include <cstdio>
#include <cstdlib>

FuzzGameData::FuzzGameData() : reader(Folder())
{
    reader.SetReadingThreads(1);
    if (!reader.LoadBaseFiles()) {
        std::fprintf(stderr, "The data set in %s cannot be read\n", Folder().c_str());
        std::exit(2);
    }
}

std::string FuzzGameData::Folder()
{
    return VH_SOURCE_DIR "/gamedata/xml/";
}

std::string FuzzGameData::CopyInto(const FuzzTempFolder& folder)
{
    folder.CopyContents(Folder());
    return folder.Path().string();
}

std::vector<std::string> FuzzGameData::GetRulesetNames()
{
    return reader.GetRulesetNames();
}

std::vector<std::string> FuzzGameData::GetExtensionNames(const std::string& ruleset)
{
    return reader.GetExtensionNames(ruleset);
}

bool FuzzGameData::BuildFieldGuide(const std::string& ruleset, const std::string& code,
                                   const std::set<std::string>& extensions, const std::set<std::string>& tags,
                                   FieldGuide& fieldGuide)
{
    Key key{ruleset, code, extensions, tags};
    auto found = built.find(key);
    if (found == built.end()) {
        // When the map is full, every kept guide is dropped at once, which holds memory to at most
        // kMaxKept field guides.
        if (built.size() >= kMaxKept)
            built.clear();
        FieldGuide made;
        const bool ok = reader.BuildFieldGuide(ruleset, code, extensions, tags, made);
        reader.ClearLoadReport();
        // The success flag is kept beside the guide, so a key that failed once answers false again
        // without another build.
        found = built.emplace(std::move(key), std::make_pair(ok, std::move(made))).first;
    }
    fieldGuide = found->second.second;
    return found->second.first;
}
