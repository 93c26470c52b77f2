/*
 * Answers queries on the rulesets document the index owns. Each `armies` child of the root is a
 * rule set, and it holds `faction` elements with `army` field guides plus an `extensions` list.
 * Lookups start at FindRuleset, which yields an empty node for an unknown or empty name, so the
 * queries built on it come back empty. Link names are matched by comparing MakeHashId of each name
 * with the given value. Texts read through TagXmlReader report elements found where text was
 * expected, against File().
 */
#include "data/RulesetIndex.h"

#include "data/TagXmlReader.h"
#include "data/VHXmlReading.h"
#include "model/VHHelpers.h"
#include "platform/VHPlatform.h"

#include <cstring>

namespace {

// The rule set's first `extensions` element's `extension` children.
std::vector<pugi::xml_node> ExtensionElements(pugi::xml_node rulesetNode)
{
    // Only the first `extensions` element is used; any later one is ignored.
    return ChildElements(FirstChildElement(rulesetNode, "extensions"), "extension");
}

// The `faction` elements of the rule set that the faction name takes: every one for the
// empty name, else those of exactly that name.
std::vector<pugi::xml_node> TakenFactions(pugi::xml_node rulesetNode, const std::string& faction)
{
    std::vector<pugi::xml_node> factions;
    // The empty faction name takes every faction.
    for (pugi::xml_node element : ChildElements(rulesetNode, "faction"))
        if (faction.empty() || AttributeText(element, "name") == faction)
            factions.push_back(element);
    return factions;
}

} // namespace

RulesetIndex::RulesetIndex(std::unique_ptr<VHXmlDocument> rulesets) : document(std::move(rulesets)) {}

pugi::xml_node RulesetIndex::FindRuleset(const std::string& ruleset) const
{
    if (ruleset.empty())
        return {};
    // When names repeat, the first rule set of that name wins.
    for (pugi::xml_node element : ChildElements(document->Root(), "armies"))
        if (AttributeText(element, "name") == ruleset)
            return element;
    return {};
}

pugi::xml_node RulesetIndex::FindFieldGuide(pugi::xml_node rulesetNode, const std::string& faction,
                                            const std::string& key)
{
    if (!rulesetNode || key.empty())
        return {};
    // Factions and their armies are tried in document order and the first hit returns, so an army
    // matching by code comes before a later one matching by name.
    for (pugi::xml_node factionNode : TakenFactions(rulesetNode, faction))
        for (pugi::xml_node army : ChildElements(factionNode, "army"))
            if (AttributeText(army, "name") == key || AttributeText(army, "code") == key)
                return army;
    return {};
}

std::vector<std::string> RulesetIndex::RulesetNames() const
{
    std::vector<std::string> names;
    for (pugi::xml_node element : ChildElements(document->Root(), "armies")) {
        std::string name = AttributeText(element, "name");
        // Rule sets without a name are skipped.
        if (!name.empty())
            names.push_back(std::move(name));
    }
    return names;
}

std::string RulesetIndex::FindRulesetByLinkName(const std::string& linkValue) const
{
    if (linkValue.empty())
        return {};
    for (pugi::xml_node element : ChildElements(document->Root(), "armies")) {
        const std::string name = AttributeText(element, "name");
        // The first named rule set whose hash id equals the link value wins.
        if (!name.empty() && MakeHashId(name) == linkValue)
            return name;
    }
    return {};
}

std::vector<std::string> RulesetIndex::FactionNames(const std::string& ruleset,
                                                    std::vector<std::string>& images,
                                                    VHLoadReport& report) const
{
    std::vector<std::string> names;
    // Images are appended, not cleared, with one entry per faction, including factions without a
    // name.
    for (pugi::xml_node faction : ChildElements(FindRuleset(ruleset), "faction")) {
        names.push_back(AttributeText(faction, "name"));
        images.push_back(TagXmlReader::ReadText(FirstChildElement(faction, "image"), File(), report));
    }
    return names;
}

std::vector<std::string> RulesetIndex::ExtensionNames(const std::string& ruleset) const
{
    std::vector<std::string> names;
    for (pugi::xml_node extension : ExtensionElements(FindRuleset(ruleset)))
        names.push_back(AttributeText(extension, "name"));
    return names;
}

std::string RulesetIndex::FindExtensionByLinkName(const std::string& linkValue,
                                                  const std::string& ruleset) const
{
    if (linkValue.empty())
        return {};
    for (pugi::xml_node extension : ExtensionElements(FindRuleset(ruleset))) {
        const std::string name = AttributeText(extension, "name");
        if (!name.empty() && MakeHashId(name) == linkValue)
            return name;
    }
    return {};
}

std::vector<Extension> RulesetIndex::Extensions(const std::string& ruleset, VHLoadReport& report) const
{
    std::vector<Extension> extensions;
    for (pugi::xml_node element : ExtensionElements(FindRuleset(ruleset))) {
        Extension extension;
        extension.name = AttributeText(element, "name");
        // Only the exact text "true" marks an extension as selected.
        extension.selected = AttributeText(element, "selected") == "true";
        extension.id = AttributeText(element, "id");
        extension.exclude_ids = AttributeText(element, "exclude_ids");
        // Each `file` child gives its text as the path and its type attribute as the type.
        for (pugi::xml_node fileElement : ChildElements(element, "file")) {
            ExtensionFile file;
            file.path = TagXmlReader::ReadText(fileElement, File(), report);
            file.type = AttributeText(fileElement, "type");
            extension.files.push_back(std::move(file));
        }
        extensions.push_back(std::move(extension));
    }
    return extensions;
}

std::string RulesetIndex::ExtensionInfoFile(const std::string& ruleset, const std::string& extension) const
{
    std::string path;
    if (extension.empty())
        return path;
    // The loop does not stop at a match, so the last extension of that name gives the path.
    for (pugi::xml_node element : ExtensionElements(FindRuleset(ruleset)))
        if (AttributeText(element, "name") == extension)
            path = AttributeText(element, "file");
    return path;
}

std::string RulesetIndex::RulesetInfo(const std::string& ruleset, VHLoadReport& report) const
{
    return TagXmlReader::ReadText(FirstChildElement(FindRuleset(ruleset), "info"), File(), report);
}

std::vector<std::string> RulesetIndex::FieldGuideNames(const std::string& ruleset, const std::string& faction,
                                                       std::vector<std::string>& images,
                                                       std::vector<std::string>& codes) const
{
    std::vector<std::string> names;
    images.clear();
    codes.clear();
    for (pugi::xml_node factionNode : TakenFactions(FindRuleset(ruleset), faction)) {
        // The index counts every child element, not only `army`, and restarts for each faction: a
        // `note` before two armies numbers them 1 and 2.
        int index = 0;
        for (pugi::xml_node child : ChildElements(factionNode)) {
            if (std::strcmp(child.name(), "army") == 0) {
                const std::string code = AttributeText(child, "code");
                std::string image = AttributeText(child, "image");
                // With neither image nor code, the picture becomes ".jpg".
                if (image.empty())
                    image = code + ".jpg";
                Platform().DebugOutput("Adding image nbr: " + std::to_string(index) + " name: " + image);
                names.push_back(AttributeText(child, "name"));
                codes.push_back(code);
                images.push_back(std::move(image));
            }
            ++index;
        }
    }
    return names;
}

std::string RulesetIndex::FieldGuideDetails(const std::string& ruleset, const std::string& faction,
                                            const std::string& fieldGuide, std::string& note,
                                            std::vector<VHTag>& tags, VHLoadReport& report) const
{
    const pugi::xml_node army = FindFieldGuide(FindRuleset(ruleset), faction, fieldGuide);
    // A field guide that is not found leaves note and tags untouched.
    if (!army)
        return {};
    // These priority levels stand when the field guide has no `pls` element.
    std::string pls = "1,2,3,4";
    if (const pugi::xml_node plsNode = FirstChildElement(army, "pls"))
        pls = TagXmlReader::ReadText(plsNode, File(), report);
    note = TagXmlReader::ReadText(FirstChildElement(army, "note"), File(), report);
    tags = TagXmlReader::ReadTags(FirstChildElement(army, "tags"), File(), report);
    return pls;
}
