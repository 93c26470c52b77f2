#pragma once

#include "data/VHXMLTranslator.h"
#include "files/VHRosterGameData.h"

#include <map>
#include <set>
#include <string>
#include <tuple>

class FuzzTempFolder;

// The bundled data set (gamedata/xml), read once per fuzz process, serving the roster file and link
// readers. Building a field guide reads its faction and option files, which would cost most of each run:
// the field guides built are kept, as the data does not change while the process runs.
class FuzzGameData : public VHRosterGameData {
public:
    FuzzGameData();

    // The data folder, ending with a separator.
    static std::string Folder();
    // Copies the data set into the folder, for readers that read files of the fuzzer's beside it; the
    // folder's path.
    static std::string CopyInto(const FuzzTempFolder& folder);

    std::vector<std::string> GetRulesetNames() override;
    std::vector<std::string> GetExtensionNames(const std::string& ruleset) override;
    bool BuildFieldGuide(const std::string& ruleset, const std::string& code,
                         const std::set<std::string>& extensions, const std::set<std::string>& tags,
                         FieldGuide& fieldGuide) override;

private:
    using Key = std::tuple<std::string, std::string, std::set<std::string>, std::set<std::string>>;
    // Inputs name ever new tags: the cache is emptied when it holds this many.
    static constexpr std::size_t kMaxKept = 256;

    VHXMLTranslator reader;
    std::map<Key, std::pair<bool, FieldGuide>> built;
};
