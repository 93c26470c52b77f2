#include "data/VHXMLTranslator.h"
#include "data/VHXmlReading.h"
#include "model/VHText.h"

#include <cstring>
#include <exception>

namespace {

// An `allySpec` element: its first `army` child and every element after it are the allied armies.
AllySpec ReadAllySpec(pugi::xml_node element)
{
    AllySpec allySpec;
    allySpec.parentCode = AttributeText(element, "parentCode");
    allySpec.parentTag = AttributeText(element, "parentTag");
    allySpec.allyMaxRatio = AttributeText(element, "allyMaxRatio");
    for (pugi::xml_node army = FirstChildElement(element, "army"); army; army = army.next_sibling()) {
        if (army.type() != pugi::node_element)
            continue;
        AllyArmy ally;
        ally.code = AttributeText(army, "code");
        ally.tag = AttributeText(army, "tag");
        ally.plMaxEqual = AttributeText(army, "plMaxEqual") == "true";
        allySpec.allyArmies.push_back(std::move(ally));
    }
    return allySpec;
}

// Adds a file name the data gives; an empty name names no file and is left out.
void AddFileName(std::set<std::string>& names, const std::string& name)
{
    if (!name.empty())
        names.insert(name);
}

} // namespace

bool VHXMLTranslator::BuildFieldGuide(const std::string& rulesetName, const std::string& requestedCode,
                                      const std::set<std::string>& selectedExtensions,
                                      const std::set<std::string>& rosterTags, FieldGuide& fieldGuide)
{
    fieldGuide = FieldGuide();
    if (!LoadBaseFiles()) {
        report.Add(rulesetsPath, "field guide " + requestedCode, "the data folder could not be read");
        return false;
    }
    const pugi::xml_node rulesetNode = FindRulesetNode(rulesetName);
    if (!rulesetNode) {
        report.Add(rulesetsPath, "rule set " + rulesetName, "not found; no field guide built");
        return false;
    }
    const auto notFound = [&] {
        report.Add(rulesetsPath, "field guide " + requestedCode, "not found in rule set " + rulesetName);
        return false;
    };
    // An empty request names no field guide, not the first army whose name or code is missing.
    if (requestedCode.empty())
        return notFound();

    // Option files are parsed once for the whole build; a later build reads them afresh.
    struct BuildScope {
        VHXMLTranslator& reader;
        explicit BuildScope(VHXMLTranslator& translator) : reader(translator)
        {
            reader.buildOptionFiles.clear();
            reader.buildDeepOptionFiles.clear();
            reader.building = true;
        }
        ~BuildScope()
        {
            reader.building = false;
            reader.buildOptionFiles.clear();
            reader.buildDeepOptionFiles.clear();
        }
    } scope(*this);

    try {
        std::set<std::string> optionFiles;
        for (pugi::xml_node optionFile :
             ChildElements(FirstChildElement(rulesetNode, "commonFiles"), "optionFile"))
            AddFileName(optionFiles, AttributeText(optionFile, "file"));

        FieldGuide built;
        for (const Extension& extension : GetExtensions(rulesetName))
            if (selectedExtensions.count(extension.name) != 0)
                for (const ExtensionFile& file : extension.files)
                    AddFileName(optionFiles, file.path);

        for (pugi::xml_node faction : ChildElements(rulesetNode, "faction")) {
            // Only the faction that holds the field guide names its allies, and only in the
            // `allySpec` elements before its `army`.
            std::vector<AllySpec> allies;
            std::set<std::string> factionFiles;
            AddFileName(factionFiles, AttributeText(faction, "file"));
            for (pugi::xml_node child : ChildElements(faction)) {
                const char* name = child.name();
                if (std::strcmp(name, "file") == 0) {
                    AddFileName(factionFiles, AttributeText(child, "file"));
                } else if (std::strcmp(name, "allySpec") == 0) {
                    allies.push_back(ReadAllySpec(child));
                } else if (std::strcmp(name, "army") == 0 &&
                           (AttributeText(child, "name") == requestedCode ||
                            AttributeText(child, "code") == requestedCode)) {
                    built.name = AttributeText(child, "name");
                    built.code = AttributeText(child, "code");
                    built.image = AttributeText(child, "image");
                    built.faction = AttributeText(faction, "name");
                    built.ruleset = rulesetName;
                    built.period = ReadText(FirstChildElement(rulesetNode, "period"), rulesetsPath);
                    if (built.period.empty())
                        report.Add(rulesetsPath, "rule set " + rulesetName, "has no period; read as empty");
                    built.note = ReadText(FirstChildElement(child, "note"), rulesetsPath);
                    built.pls = "1,2,3,4";
                    if (const pugi::xml_node pls = FirstChildElement(child, "pls"))
                        built.pls = ReadText(pls, rulesetsPath);
                    if (const pugi::xml_node extra = FirstChildElement(child, "extra_cp_per_pl"))
                        built.extraCpPerPl = StrToIntDef(ReadText(extra, rulesetsPath), 0);
                    built.restrictions = ReadValidation(FirstChildElement(child, "validation"), rulesetsPath);
                    for (Restriction& restriction :
                         ReadValidation(FirstChildElement(faction, "validation"), rulesetsPath))
                        built.restrictions.push_back(std::move(restriction));
                    built.tags = ReadTags(FirstChildElement(child, "tags"), rulesetsPath);
                    built.allies = std::move(allies);
                    // The definitions are read for the army's code, which the request may not be.
                    for (const std::string& factionFile : factionFiles)
                        for (GroupDef& definition :
                             LoadFactionFile(factionFile, built.code, optionFiles, rosterTags))
                            built.groupDefs.push_back(std::move(definition));
                    fieldGuide = std::move(built);
                    return true;
                }
            }
        }
    } catch (const std::exception& error) {
        report.Add(rulesetsPath, "field guide " + requestedCode,
                   std::string("the build failed: ") + error.what());
        return false;
    }
    return notFound();
}
