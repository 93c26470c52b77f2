/*
 * Reads one faction file from the data folder and turns it into the group definitions of a field
 * guide. The name is resolved inside xmlDir, then checked to be a regular file, then parsed; each
 * step that fails adds its own report entry and returns no definitions. Option files build up in
 * document order: the caller's set and the root's optionFile attribute come first, and each
 * groupdef is read with the set as it stands at that point.
 */
#include "data/VHSafePath.h"
#include "data/VHXMLTranslator.h"
#include "data/VHXmlReading.h"

#include <cstring>
#include <filesystem>
#include <system_error>

std::vector<GroupDef> VHXMLTranslator::LoadFactionFile(const std::string& factionFile,
                                                       const std::string& fieldGuideCode,
                                                       const std::set<std::string>& optionFiles,
                                                       const std::set<std::string>& rosterTags)
{
    std::vector<GroupDef> definitions;
    // A faction without a file names none: there is nothing to open.
    if (factionFile.empty() || !LoadBaseFiles())
        return definitions;

    std::string path;
    std::string reason;
    VHXmlDocument document;
    if (!VHSafePath::Resolve(xmlDir, factionFile, path, reason)) {
        report.Add(rulesetsPath, "faction file " + factionFile,
                   reason + "; its group definitions are left out",
                   "Cannot read faction file: " + factionFile + "\n" + reason);
        return definitions;
    }
    std::error_code error;
    // The error_code overload keeps a filesystem error from throwing; such an error counts as a
    // missing file.
    if (!std::filesystem::is_regular_file(path, error)) {
        report.Add(rulesetsPath, "faction file " + factionFile,
                   "file not found; its group definitions are left out", "File not found: " + factionFile);
        return definitions;
    }
    if (!document.Load(path)) {
        // A file that is there but cannot be parsed is a different fault from a missing one.
        report.Add(path, "", document.Reason() + "; its group definitions are left out",
                   "Cannot read faction file: " + factionFile + "\n" + document.Reason());
        return definitions;
    }

    const pugi::xml_node root = document.Root();
    const std::string army = AttributeText(root, "faction");
    // The set is copied so that option files named inside this file never reach the caller's set.
    std::set<std::string> names = optionFiles;
    if (const std::string rootOptionFile = AttributeText(root, "optionFile"); !rootOptionFile.empty())
        names.insert(rootOptionFile);
    // Children other than groupdef and optionFile are passed over.
    for (pugi::xml_node child : ChildElements(root)) {
        if (std::strcmp(child.name(), "groupdef") == 0) {
            GroupDef definition = ReadGroupDef(names, fieldGuideCode, child, army, rosterTags, path);
            // A definition that comes back with an empty type is dropped.
            if (!definition.type.empty())
                definitions.push_back(std::move(definition));
        } else if (std::strcmp(child.name(), "optionFile") == 0) {
            // It applies to the definitions after it, not to those before.
            if (const std::string name = AttributeText(child, "file"); !name.empty())
                names.insert(name);
        }
    }
    return definitions;
}
