#include "data/CardCatalog.h"
#include "data/FieldGuideBuilder.h"
#include "data/VHXMLTranslator.h"

// The field-guide calls: the base files are read first where the build needs the catalogue, then a
// builder of their own does the work. Only BuildFieldGuide parses each option file once.

FieldGuideBuilder VHXMLTranslator::MakeFieldGuideBuilder()
{
    return FieldGuideBuilder(
        xmlDir, rulesetsPath, *this, [this](const std::string& name) { return catalog->HasDatacard(name); },
        report);
}

bool VHXMLTranslator::BuildFieldGuide(const std::string& rulesetName, const std::string& requestedCode,
                                      const std::set<std::string>& selectedExtensions,
                                      const std::set<std::string>& rosterTags, FieldGuide& fieldGuide)
{
    fieldGuide = FieldGuide();
    if (!LoadBaseFiles()) {
        report.Add(rulesetsPath, "field guide " + requestedCode, "the data folder could not be read");
        return false;
    }
    return MakeFieldGuideBuilder().Build(*rulesets, rulesetName, requestedCode, selectedExtensions,
                                         rosterTags, fieldGuide);
}

std::vector<GroupDef> VHXMLTranslator::LoadFactionFile(const std::string& factionFile,
                                                       const std::string& fieldGuideCode,
                                                       const std::set<std::string>& optionFiles,
                                                       const std::set<std::string>& rosterTags)
{
    // A faction without a file names none: there is nothing to open.
    if (factionFile.empty() || !LoadBaseFiles())
        return {};
    return MakeFieldGuideBuilder().LoadFactionFile(factionFile, fieldGuideCode, optionFiles, rosterTags);
}

std::vector<Option> VHXMLTranslator::LoadOptionFile(const std::string& fileName, const GroupDef& definition,
                                                    const std::string& army, const std::string& faction,
                                                    const std::set<std::string>& tags)
{
    return MakeFieldGuideBuilder().LoadOptionFile(fileName, definition, army, faction, tags);
}
