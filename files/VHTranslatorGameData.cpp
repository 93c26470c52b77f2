/*
 * Implements the game data interface by passing each call unchanged to the VHXMLTranslator given
 * at construction, so rule sets, extensions and field guides come straight from that reader.
 */
#include "files/VHTranslatorGameData.h"

#include "data/VHXMLTranslator.h"

std::vector<std::string> VHTranslatorGameData::GetRulesetNames()
{
    return reader.GetRulesetNames();
}

std::vector<std::string> VHTranslatorGameData::GetExtensionNames(const std::string& ruleset)
{
    return reader.GetExtensionNames(ruleset);
}

bool VHTranslatorGameData::BuildFieldGuide(const std::string& ruleset, const std::string& code,
                                           const std::set<std::string>& extensions,
                                           const std::set<std::string>& tags, FieldGuide& fieldGuide)
{
    return reader.BuildFieldGuide(ruleset, code, extensions, tags, fieldGuide);
}
