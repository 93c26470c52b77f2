#pragma once

#include "data/VHXMLTranslator.h"

#include <set>
#include <string>
#include <vector>

// One way to set a field guide of a data set up: its rule set and code, with extensions and roster options.
struct FieldGuideChoice {
    std::string ruleset;
    std::string code;
    std::set<std::string> extensions;
    std::set<std::string> tags;
};

// Every field guide of the reader's data set: with no extension, with each extension alone and with all of
// them together, with no roster option and with each.
inline std::vector<FieldGuideChoice> EveryFieldGuideChoice(VHXMLTranslator& reader)
{
    std::vector<FieldGuideChoice> choices;
    for (const std::string& ruleset : reader.GetRulesetNames()) {
        std::vector<std::set<std::string>> extensionChoices{{}};
        std::set<std::string> allExtensions;
        for (const std::string& extension : reader.GetExtensionNames(ruleset)) {
            extensionChoices.push_back({extension});
            allExtensions.insert(extension);
        }
        extensionChoices.push_back(allExtensions);
        std::vector<std::string> images;
        std::vector<std::string> codes;
        reader.GetFieldGuideNames(ruleset, "", images, codes);
        for (const std::string& code : codes) {
            std::string note;
            std::vector<VHTag> tags;
            reader.GetFieldGuideDetails(ruleset, "", code, note, tags);
            std::vector<std::set<std::string>> tagChoices{{}};
            for (const VHTag& tag : tags)
                tagChoices.push_back({tag.name});
            for (const std::set<std::string>& extensions : extensionChoices) {
                for (const std::set<std::string>& rosterTags : tagChoices)
                    choices.push_back({ruleset, code, extensions, rosterTags});
            }
        }
    }
    return choices;
}
