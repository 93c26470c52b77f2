/*
 * Declares an adapter that serves the roster readers through the VHRosterGameData interface by
 * holding a reference to a VHXMLTranslator. The translator is not owned, so it must outlive the
 * adapter.
 */
#pragma once

#include "files/VHRosterGameData.h"

class VHXMLTranslator;

// The game data reader serving the roster file and link readers.
class VHTranslatorGameData : public VHRosterGameData {
public:
    explicit VHTranslatorGameData(VHXMLTranslator& reader) : reader(reader) {}

    std::vector<std::string> GetRulesetNames() override;
    std::vector<std::string> GetExtensionNames(const std::string& ruleset) override;
    bool BuildFieldGuide(const std::string& ruleset, const std::string& code,
                         const std::set<std::string>& extensions, const std::set<std::string>& tags,
                         FieldGuide& fieldGuide) override;

private:
    VHXMLTranslator& reader;
};
