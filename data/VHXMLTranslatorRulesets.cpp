#include "data/VHXMLTranslator.h"
#include "data/VHXmlReading.h"
#include "model/VHHelpers.h"
#include "platform/VHPlatform.h"

#include <cstring>

namespace {

// The rule set's first `extensions` element's `extension` children.
std::vector<pugi::xml_node> ExtensionElements(pugi::xml_node rulesetNode)
{
    return ChildElements(FirstChildElement(rulesetNode, "extensions"), "extension");
}

// The `faction` elements of the rule set that the faction name takes: every one for the
// empty name, else those of exactly that name.
std::vector<pugi::xml_node> TakenFactions(pugi::xml_node rulesetNode, const std::string& faction)
{
    std::vector<pugi::xml_node> factions;
    for (pugi::xml_node element : ChildElements(rulesetNode, "faction"))
        if (faction.empty() || AttributeText(element, "name") == faction)
            factions.push_back(element);
    return factions;
}

} // namespace

pugi::xml_node VHXMLTranslator::FindRulesetNode(const std::string& ruleset)
{
    if (ruleset.empty() || !LoadBaseFiles())
        return {};
    for (pugi::xml_node element : ChildElements(rulesetsDoc->Root(), "armies"))
        if (AttributeText(element, "name") == ruleset)
            return element;
    return {};
}

pugi::xml_node VHXMLTranslator::FindFieldGuideNode(pugi::xml_node rulesetNode, const std::string& faction,
                                                   const std::string& key)
{
    if (!rulesetNode || key.empty())
        return {};
    for (pugi::xml_node factionNode : TakenFactions(rulesetNode, faction))
        for (pugi::xml_node army : ChildElements(factionNode, "army"))
            if (AttributeText(army, "name") == key || AttributeText(army, "code") == key)
                return army;
    return {};
}

std::vector<std::string> VHXMLTranslator::GetRulesetNames()
{
    std::vector<std::string> names;
    if (!LoadBaseFiles())
        return names;
    for (pugi::xml_node element : ChildElements(rulesetsDoc->Root(), "armies")) {
        std::string name = AttributeText(element, "name");
        if (!name.empty())
            names.push_back(std::move(name));
    }
    return names;
}

std::string VHXMLTranslator::FindRulesetByLinkName(const std::string& linkValue)
{
    if (linkValue.empty() || !LoadBaseFiles())
        return {};
    for (pugi::xml_node element : ChildElements(rulesetsDoc->Root(), "armies")) {
        const std::string name = AttributeText(element, "name");
        if (!name.empty() && MakeHashId(name) == linkValue)
            return name;
    }
    return {};
}

std::vector<std::string> VHXMLTranslator::GetFactionNames(const std::string& ruleset,
                                                          std::vector<std::string>& images)
{
    std::vector<std::string> names;
    const pugi::xml_node rulesetNode = FindRulesetNode(ruleset);
    for (pugi::xml_node faction : ChildElements(rulesetNode, "faction")) {
        names.push_back(AttributeText(faction, "name"));
        images.push_back(ReadText(FirstChildElement(faction, "image"), RulesetsFile()));
    }
    return names;
}

std::vector<std::string> VHXMLTranslator::GetExtensionNames(const std::string& ruleset)
{
    std::vector<std::string> names;
    for (pugi::xml_node extension : ExtensionElements(FindRulesetNode(ruleset)))
        names.push_back(AttributeText(extension, "name"));
    return names;
}

std::string VHXMLTranslator::FindExtensionByLinkName(const std::string& linkValue, const std::string& ruleset)
{
    if (linkValue.empty())
        return {};
    for (pugi::xml_node extension : ExtensionElements(FindRulesetNode(ruleset))) {
        const std::string name = AttributeText(extension, "name");
        if (!name.empty() && MakeHashId(name) == linkValue)
            return name;
    }
    return {};
}

std::vector<Extension> VHXMLTranslator::GetExtensions(const std::string& ruleset)
{
    std::vector<Extension> extensions;
    for (pugi::xml_node element : ExtensionElements(FindRulesetNode(ruleset))) {
        Extension extension;
        extension.name = AttributeText(element, "name");
        extension.selected = AttributeText(element, "selected") == "true";
        extension.id = AttributeText(element, "id");
        extension.exclude_ids = AttributeText(element, "exclude_ids");
        for (pugi::xml_node fileElement : ChildElements(element, "file")) {
            ExtensionFile file;
            file.path = ReadText(fileElement, RulesetsFile());
            file.type = AttributeText(fileElement, "type");
            extension.files.push_back(std::move(file));
        }
        extensions.push_back(std::move(extension));
    }
    return extensions;
}

std::string VHXMLTranslator::GetExtensionFileInfo(const std::string& ruleset, const std::string& extension)
{
    if (extension.empty())
        return {};
    std::string path;
    for (pugi::xml_node element : ExtensionElements(FindRulesetNode(ruleset)))
        if (AttributeText(element, "name") == extension)
            path = AttributeText(element, "file");
    if (path.empty())
        return {};
    VHXmlDocument document;
    if (!OpenDataFile(path, RulesetsFile(), document))
        return {};
    const pugi::xml_node info = FirstChildElement(document.Root(), "file_info");
    if (!info) {
        report.Add(document.Path(), "file_info", "the description file holds no description");
        return {};
    }
    return ReadText(info, document.Path());
}

std::string VHXMLTranslator::GetRulesetInfo(const std::string& ruleset)
{
    return ReadText(FirstChildElement(FindRulesetNode(ruleset), "info"), RulesetsFile());
}

std::vector<std::string> VHXMLTranslator::GetFieldGuideNames(const std::string& ruleset,
                                                             const std::string& faction,
                                                             std::vector<std::string>& images,
                                                             std::vector<std::string>& codes)
{
    std::vector<std::string> names;
    if (!LoadBaseFiles())
        return names;
    images.clear();
    codes.clear();
    for (pugi::xml_node factionNode : TakenFactions(FindRulesetNode(ruleset), faction)) {
        int index = 0;
        for (pugi::xml_node child : ChildElements(factionNode)) {
            if (std::strcmp(child.name(), "army") == 0) {
                const std::string code = AttributeText(child, "code");
                std::string image = AttributeText(child, "image");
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

std::string VHXMLTranslator::GetFieldGuideDetails(const std::string& ruleset, const std::string& faction,
                                                  const std::string& fieldGuide, std::string& note,
                                                  std::vector<VHTag>& tags)
{
    const pugi::xml_node army = FindFieldGuideNode(FindRulesetNode(ruleset), faction, fieldGuide);
    if (!army)
        return {};
    std::string pls = "1,2,3,4";
    if (const pugi::xml_node plsNode = FirstChildElement(army, "pls"))
        pls = ReadText(plsNode, RulesetsFile());
    note = ReadText(FirstChildElement(army, "note"), RulesetsFile());
    tags = ReadTags(FirstChildElement(army, "tags"), RulesetsFile());
    return pls;
}
