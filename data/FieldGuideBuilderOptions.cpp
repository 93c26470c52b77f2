/*
 * Reads the options that option files offer a field-guide definition. LoadOptionFile gets the
 * parsed file from OpenOptionFile, which resolves the name under dataFolder and loads it. While
 * `building` is set, OpenOptionFile caches each result by file name, and a failed load is cached
 * as null. Each top-level `combatgroup` must pass Admits, which accepts it on any matching `allow`
 * child or else on its faction, name and army attributes. OptionXmlReader reads the admitted
 * groups' options, and each is tagged with its file. Open failures and over-deep nesting go to the
 * report, once per file while building.
 */
#include "data/FieldGuideBuilder.h"
#include "data/OptionXmlReader.h"
#include "data/VHSafePath.h"
#include "data/VHXmlReading.h"
#include "model/VHText.h"

#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

// An `allow` element admits the definition when each of its attributes that is not empty holds:
// `army` names the field guide, `combatgroup` the definition, `basegroup` its group heading, and
// `tag` is one of the roster's tags.
bool Allows(pugi::xml_node allow, const GroupDef& definition, const std::string& army,
            const std::set<std::string>& tags)
{
    const std::string allowArmy = AttributeText(allow, "army");
    const std::string allowName = AttributeText(allow, "combatgroup");
    const std::string allowGroup = AttributeText(allow, "basegroup");
    const std::string allowTag = AttributeText(allow, "tag");
    // For example, an `allow` with army="X" and tag="T" admits only when the field guide is X and
    // the roster has tag T; an `allow` with no attributes admits every definition.
    return (allowArmy.empty() || allowArmy == army) && (allowName.empty() || allowName == definition.name) &&
           (allowGroup.empty() || allowGroup == definition.group) &&
           (allowTag.empty() || tags.count(allowTag) != 0);
}

// Whether a `combatgroup` element's options belong to the definition.
bool Admits(pugi::xml_node combatgroup, const GroupDef& definition, const std::string& army,
            const std::string& faction, const std::set<std::string>& tags)
{
    for (pugi::xml_node allow : ChildElements(combatgroup, "allow"))
        if (Allows(allow, definition, army, tags))
            return true;
    // With no matching `allow`, the group's own attributes decide; an empty attribute matches
    // anything.
    const std::string groupFaction = AttributeText(combatgroup, "faction");
    const std::string groupArmy = AttributeText(combatgroup, "army");
    const std::string groupName = AttributeText(combatgroup, "name");
    // An empty faction argument also passes, whatever the group names.
    const bool factionHolds = faction.empty() || groupFaction.empty() || groupFaction == faction;
    // The name may match either the definition itself or its group heading.
    const bool nameHolds = groupName.empty() || groupName == definition.name || groupName == definition.group;
    // Any of four army attributes may match: with army="A" and army2="B", field guides A and B are
    // both admitted.
    const bool armyHolds =
        groupArmy.empty() || army == groupArmy || army == AttributeText(combatgroup, "army2") ||
        army == AttributeText(combatgroup, "army3") || army == AttributeText(combatgroup, "army4");
    return factionHolds && nameHolds && armyHolds;
}

} // namespace

std::shared_ptr<const VHXmlDocument> FieldGuideBuilder::OpenOptionFile(const std::string& fileName)
{
    // Outside a build nothing is cached or looked up, so each call loads the file again.
    if (building) {
        const auto cached = buildOptionFiles.find(fileName);
        if (cached != buildOptionFiles.end())
            return cached->second;
    }
    auto document = std::make_shared<VHXmlDocument>();
    std::string path;
    std::string reason;
    std::error_code error;
    // The error_code overload of is_regular_file reports through `error` instead of throwing;
    // Resolve fills `reason` when it refuses the name.
    if (!VHSafePath::Resolve(dataFolder, fileName, path, reason) ||
        !std::filesystem::is_regular_file(path, error) || !document->Load(path)) {
        // An empty reason means Resolve succeeded, so the file is checked again to tell a missing
        // file from one that failed to parse.
        if (reason.empty())
            reason = std::filesystem::is_regular_file(path, error) ? document->Reason() : "file not found";
        report.Add(dataFolder + fileName, "option file", reason + "; its options are left out",
                   "Exception opening file: " + fileName + "\n" + reason);
        // A null document tells LoadOptionFile that the file failed, and it has already been
        // reported.
        document.reset();
    }
    // Within a build a file that failed stays failed, so it is reported once.
    if (building)
        buildOptionFiles[fileName] = document;
    return document;
}

std::vector<Option> FieldGuideBuilder::LoadOptionFile(const std::string& fileName, const GroupDef& definition,
                                                      const std::string& army, const std::string& faction,
                                                      const std::set<std::string>& tags)
{
    std::vector<Option> options;
    // No file name means no options and no report.
    if (fileName.empty())
        return options;
    const std::shared_ptr<const VHXmlDocument> document = OpenOptionFile(fileName);
    if (document == nullptr)
        return options;
    // One flag serves every admitted `combatgroup`, so a too-deep group in any of them gives a
    // single report.
    bool tooDeep = false;
    for (pugi::xml_node combatgroup : ChildElements(document->Root(), "combatgroup")) {
        if (!Admits(combatgroup, definition, army, faction, tags))
            continue;
        for (Option& option : OptionXmlReader::ReadOptionList(combatgroup, army, tooDeep)) {
            // Each option records the file it came from.
            option.fileName = fileName;
            options.push_back(std::move(option));
        }
    }
    // Within a build the file is reported once, however many definitions read it.
    if (tooDeep && (!building || buildDeepOptionFiles.insert(fileName).second))
        report.Add(document->Path(), "optiongroup",
                   "nested deeper than " + std::to_string(OptionXmlReader::kMaxOptionGroupDepth) +
                       " levels; the deeper groups and their options are left out");
    return options;
}
