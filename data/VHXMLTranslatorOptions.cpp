/*
 * Reads option files, which are the lists of options that apply to a group definition.
 * OpenOptionFile resolves and parses a file. While building is set it keeps each result in
 * buildOptionFiles, a failed one as null, so a file is parsed and reported at most once per build.
 * LoadOptionFile walks the file's combatgroup elements and keeps those that Admits accepts. It
 * then flattens their nested optiongroups with ReadOptionList, which gives each option the limits
 * of its nearest limited group. ReadOption and ReadOptionGroup turn single elements into an Option
 * and a shared OptionGroup.
 */
#include "data/VHSafePath.h"
#include "data/VHXMLTranslator.h"
#include "data/VHXmlReading.h"
#include "model/VHText.h"

#include <cstring>
#include <filesystem>
#include <sstream>
#include <system_error>

namespace {

// The attributes of an `optiongroup` (or `option`) element that make it a limited family.
constexpr const char* kLimitAttributes[] = {"maxPerUnit",   "maxCount", "maxVeteranCount", "maxPerTV",
                                            "maxPerFullTV", "maxPerPL", "minCount",        "veteran"};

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
    return (allowArmy.empty() || allowArmy == army) && (allowName.empty() || allowName == definition.name) &&
           (allowGroup.empty() || allowGroup == definition.group) &&
           (allowTag.empty() || tags.count(allowTag) != 0);
}

// Whether a `combatgroup` element's options belong to the definition.
bool Admits(pugi::xml_node combatgroup, const GroupDef& definition, const std::string& army,
            const std::string& faction, const std::set<std::string>& tags)
{
    // One matching allow element admits the group outright; the combatgroup's own attributes
    // decide only when none matches.
    for (pugi::xml_node allow : ChildElements(combatgroup, "allow"))
        if (Allows(allow, definition, army, tags))
            return true;
    const std::string groupFaction = AttributeText(combatgroup, "faction");
    const std::string groupArmy = AttributeText(combatgroup, "army");
    const std::string groupName = AttributeText(combatgroup, "name");
    // An empty attribute matches anything, and an empty faction argument skips the faction test.
    // For example, name="Strike" admits a definition whose name or group heading is Strike.
    const bool factionHolds = faction.empty() || groupFaction.empty() || groupFaction == faction;
    const bool nameHolds = groupName.empty() || groupName == definition.name || groupName == definition.group;
    // The army argument may match any one of army, army2, army3 or army4.
    const bool armyHolds =
        groupArmy.empty() || army == groupArmy || army == AttributeText(combatgroup, "army2") ||
        army == AttributeText(combatgroup, "army3") || army == AttributeText(combatgroup, "army4");
    return factionHolds && nameHolds && armyHolds;
}

} // namespace

std::shared_ptr<const VHXmlDocument> VHXMLTranslator::OpenOptionFile(const std::string& fileName)
{
    // Outside a build nothing is cached, so each call parses the file anew and reports its faults
    // again.
    if (building) {
        const auto cached = buildOptionFiles.find(fileName);
        if (cached != buildOptionFiles.end())
            return cached->second;
    }
    auto document = std::make_shared<VHXmlDocument>();
    std::string path;
    std::string reason;
    std::error_code error;
    // Resolve fills reason only when it fails, so an empty reason below means the file is missing
    // or did not parse.
    if (!VHSafePath::Resolve(xmlDir, fileName, path, reason) ||
        !std::filesystem::is_regular_file(path, error) || !document->Load(path)) {
        // The second is_regular_file check tells a missing file apart from one that is there but
        // did not parse.
        if (reason.empty())
            reason = std::filesystem::is_regular_file(path, error) ? document->Reason() : "file not found";
        report.Add(xmlDir + fileName, "option file", reason + "; its options are left out",
                   "Exception opening file: " + fileName + "\n" + reason);
        // A null document tells the caller that the file gives no options.
        document.reset();
    }
    // Within a build a file that failed stays failed, so it is reported once.
    if (building)
        buildOptionFiles[fileName] = document;
    return document;
}

std::vector<Option> VHXMLTranslator::LoadOptionFile(const std::string& fileName, const GroupDef& definition,
                                                    const std::string& army, const std::string& faction,
                                                    const std::set<std::string>& tags)
{
    std::vector<Option> options;
    if (fileName.empty())
        return options;
    const std::shared_ptr<const VHXmlDocument> document = OpenOptionFile(fileName);
    if (document == nullptr)
        return options;
    // Any nesting level that reaches kMaxOptionGroupDepth sets this flag, across all admitted
    // combatgroups of the file.
    bool tooDeep = false;
    for (pugi::xml_node combatgroup : ChildElements(document->Root(), "combatgroup")) {
        if (!Admits(combatgroup, definition, army, faction, tags))
            continue;
        // Depth starts again at 0 for each combatgroup, and every option is tagged with the file
        // it came from.
        for (Option& option : ReadOptionList(combatgroup, army, 0, tooDeep)) {
            option.fileName = fileName;
            options.push_back(std::move(option));
        }
    }
    // Within a build the file is reported once, however many definitions read it.
    if (tooDeep && (!building || buildDeepOptionFiles.insert(fileName).second))
        report.Add(document->Path(), "optiongroup",
                   "nested deeper than " + std::to_string(kMaxOptionGroupDepth) +
                       " levels; the deeper groups and their options are left out");
    return options;
}

// This overload does not track depth for the caller: the too-deep flag is dropped, so nothing is
// reported.
std::vector<Option> VHXMLTranslator::ReadOptionList(pugi::xml_node element, const std::string& army)
{
    bool tooDeep = false;
    return ReadOptionList(element, army, 0, tooDeep);
}

std::vector<Option> VHXMLTranslator::ReadOptionList(pugi::xml_node element, const std::string& army,
                                                    int depth, bool& tooDeep)
{
    std::vector<Option> options;
    for (pugi::xml_node child : ChildElements(element)) {
        if (std::strcmp(child.name(), "optiongroup") == 0) {
            // A group at the limit is skipped with everything it holds. With a limit of N,
            // optiongroups nested N levels inside the element are read and the next level is not.
            if (depth >= kMaxOptionGroupDepth) {
                tooDeep = true;
                continue;
            }
            // An option takes the limits of the innermost enclosing group that has any; a group
            // without limits hands its options on to the one around it.
            const std::shared_ptr<OptionGroup> group = ReadOptionGroup(child);
            // The inner call returns options whose limits from deeper groups are already set, so
            // this loop overwrites only those still without limits.
            for (Option& option : ReadOptionList(child, army, depth + 1, tooDeep)) {
                if (!option.groupLimits->hasLimits)
                    option.groupLimits = group;
                options.push_back(std::move(option));
            }
        } else if (std::strcmp(child.name(), "option") == 0) {
            // An option for another army is dropped; one with no army attribute is kept for every
            // army.
            const std::string optionArmy = AttributeText(child, "army");
            if (optionArmy.empty() || optionArmy == army)
                options.push_back(ReadOption(child));
        }
    }
    return options;
}

Option VHXMLTranslator::ReadOption(pugi::xml_node element)
{
    Option option;
    // The element's raw XML, printed without indentation, is kept as the option's source.
    std::ostringstream source;
    element.print(source, "", pugi::format_raw);
    option.source = source.str();
    option.text = AttributeText(element, "text");
    option.scope = AttributeText(element, "scope");
    // Missing or unreadable numbers fall back to defaults: tv to 0, fmtv to -99 and takesUp to 1.
    option.tv = StrToIntDef(AttributeText(element, "tv"), 0);
    option.fmtv = StrToIntDef(AttributeText(element, "fmtv"), -99);
    option.takesUp = StrToIntDef(AttributeText(element, "takesUp"), 1);
    option.veteran = AttributeText(element, "veteran") == "true";
    option.applyLast = AttributeText(element, "applyLast") == "true";
    option.mandatory = AttributeText(element, "mandatory") == "true";
    // The option's own limit attributes form its local group, read by the same rules as an
    // optiongroup.
    option.localLimits = ReadOptionGroup(element);
    for (pugi::xml_node child : ChildElements(element)) {
        // Every child element becomes an operation, and a condition is copied into conditions as
        // well, so it sits in both lists.
        Operation operation = ReadOperation(child);
        if (operation.IsCondition())
            option.conditions.push_back(operation);
        option.operations.push_back(std::move(operation));
    }
    return option;
}

std::shared_ptr<OptionGroup> VHXMLTranslator::ReadOptionGroup(pugi::xml_node element)
{
    auto group = std::make_shared<OptionGroup>();
    std::string key;
    // Every attribute, limit or not, goes into key and values; a value that is not a number is
    // stored as -1.
    for (pugi::xml_attribute attribute : element.attributes()) {
        if (!key.empty())
            key += ", ";
        key += std::string(attribute.name()) + "=" + attribute.value();
        group->values[attribute.name()] = StrToIntDef(attribute.value(), -1);
    }
    // For example, <optiongroup name="A" maxCount="2"> gives the key {name=A, maxCount=2}. Groups
    // with the same attributes in the same order therefore share a key.
    group->key = "{" + key + "}";
    group->name = AttributeText(element, "name");
    // Any one limit attribute that is not empty, veteran included, marks the group as limited.
    for (const char* limit : kLimitAttributes)
        if (!AttributeText(element, limit).empty())
            group->hasLimits = true;
    // A limit the element lacks reads as -1. A group with no limits at all keeps OptionGroup's
    // defaults for these fields.
    if (group->hasLimits) {
        group->maxPerUnit = StrToIntDef(AttributeText(element, "maxPerUnit"), -1);
        group->maxCount = StrToIntDef(AttributeText(element, "maxCount"), -1);
        group->maxVeteranCount = StrToIntDef(AttributeText(element, "maxVeteranCount"), -1);
        group->maxPerTV = StrToIntDef(AttributeText(element, "maxPerTV"), -1);
        group->maxPerFullTV = StrToIntDef(AttributeText(element, "maxPerFullTV"), -1);
        group->maxPerPL = StrToIntDef(AttributeText(element, "maxPerPL"), -1);
        group->veteran = AttributeText(element, "veteran") == "true";
    }
    return group;
}
