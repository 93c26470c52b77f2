#pragma once

#include "data/VHLoadReport.h"
#include "data/VHXmlDocument.h"
#include "model/FieldGuide.h"
#include "model/VHDataCatalog.h"

#include <functional>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

class RulesetIndex;

// Builds field guides from a rule set: its faction files, their group definitions and units, and
// the option files of the rule set and the selected extensions. It reads those files when asked;
// a data fault costs only its own place (a unit, a restriction, an option file, ...) and is added
// to the report given with its file and where in it. The definitions it reads point to the catalog.
class FieldGuideBuilder {
public:
    // knowsCard tells whether the catalog holds a data card of that name; rulesetsFile names
    // rulesets.xml in reports.
    FieldGuideBuilder(const std::string& dataFolder, const std::string& rulesetsFile, VHDataCatalog& catalog,
                      std::function<bool(const std::string&)> knowsCard, VHLoadReport& report);

    // Builds the field guide whose army name, or else code, is requestedCode in the rule set, with
    // the option files of the selected extensions and the roster's tags. False, with a report entry
    // saying why, when the rule set or the field guide is not found; fieldGuide is then a default
    // field guide. Each option file is parsed once per build however many definitions read it.
    bool Build(const RulesetIndex& rulesets, const std::string& rulesetName, const std::string& requestedCode,
               const std::set<std::string>& selectedExtensions, const std::set<std::string>& rosterTags,
               FieldGuide& fieldGuide);
    // The group definitions of one faction file (relative to the data folder) that exist in the
    // field guide of that code; optionFiles are the rule set's and the extensions' option files.
    std::vector<GroupDef> LoadFactionFile(const std::string& factionFile, const std::string& fieldGuideCode,
                                          const std::set<std::string>& optionFiles,
                                          const std::set<std::string>& rosterTags);
    // One `groupdef` element for the field guide; a definition that a tag forbids or that no rule
    // gives a type comes back with an empty type. file names the faction file in reports.
    GroupDef ReadGroupDef(std::set<std::string> optionFiles, const std::string& fieldGuideCode,
                          pugi::xml_node element, const std::string& army,
                          const std::set<std::string>& rosterTags, const std::string& file);
    // One `unit` element with its operations applied. False, reported against file and where, when
    // a skill is missing or not a number: the unit is then skipped by its caller.
    bool ReadUnit(pugi::xml_node element, const std::string& file, const std::string& where, Unit& unit);
    // The options of the option file (relative to the data folder) that apply to the definition
    // in the field guide army of faction; a file that cannot be read gives none.
    std::vector<Option> LoadOptionFile(const std::string& fileName, const GroupDef& definition,
                                       const std::string& army, const std::string& faction,
                                       const std::set<std::string>& tags);

private:
    // The option file parsed once per build (null for a file that could not be read, so that it is
    // reported once).
    std::shared_ptr<const VHXmlDocument> OpenOptionFile(const std::string& fileName);

    const std::string dataFolder;
    const std::string rulesetsFile;
    VHDataCatalog& catalog;
    const std::function<bool(const std::string&)> knowsCard;
    VHLoadReport& report;
    // Set while Build runs: option files are then kept, and their faults told once.
    bool building = false;
    std::map<std::string, std::shared_ptr<const VHXmlDocument>> buildOptionFiles;
    // The option files of the build whose too deep nesting has been reported.
    std::set<std::string> buildDeepOptionFiles;
};
