/*
 * Builds one field guide from a rule set in the index. Build finds the rule set, gathers the
 * option files of its common files and of the selected extensions, then scans each faction's
 * children for the army whose name or code matches the request. File and allySpec elements met
 * before that army in the same faction are collected on the way. When the army matches, its texts,
 * validation, tags and allies are filled in, and each faction file is loaded through
 * LoadFactionFile, which opens the file under the data folder and turns its groupdef elements into
 * definitions. A std::exception during the build becomes a report entry.
 */
#include "data/FieldGuideBuilder.h"

#include "data/RulesetIndex.h"
#include "data/TagXmlReader.h"
#include "data/VHSafePath.h"
#include "data/VHXmlReading.h"
#include "model/VHText.h"

#include <cstring>
#include <exception>
#include <filesystem>
#include <system_error>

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
        // Only the exact text "true" sets the flag; anything else, a missing attribute included,
        // reads as false.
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

FieldGuideBuilder::FieldGuideBuilder(const std::string& dataFolder, const std::string& rulesetsFile,
                                     VHDataCatalog& catalog,
                                     std::function<bool(const std::string&)> knowsCard, VHLoadReport& report)
    : dataFolder(dataFolder), rulesetsFile(rulesetsFile), catalog(catalog), knowsCard(std::move(knowsCard)),
      report(report)
{}

bool FieldGuideBuilder::Build(const RulesetIndex& rulesets, const std::string& rulesetName,
                              const std::string& requestedCode,
                              const std::set<std::string>& selectedExtensions,
                              const std::set<std::string>& rosterTags, FieldGuide& fieldGuide)
{
    // Reset first, so every path that returns false leaves a default field guide behind.
    fieldGuide = FieldGuide();
    const pugi::xml_node rulesetNode = rulesets.FindRuleset(rulesetName);
    if (!rulesetNode) {
        report.Add(rulesetsFile, "rule set " + rulesetName, "not found; no field guide built");
        return false;
    }
    // Used both for an empty request and for a request that no faction matches.
    const auto notFound = [&] {
        report.Add(rulesetsFile, "field guide " + requestedCode, "not found in rule set " + rulesetName);
        return false;
    };
    // An empty request names no field guide, not the first army whose name or code is missing.
    if (requestedCode.empty())
        return notFound();

    // Option files are parsed once for the whole build; a later build reads them afresh.
    struct BuildScope {
        FieldGuideBuilder& builder;
        // The cache is cleared on entry and on exit, and building is true only while the scope
        // lives, so option files never carry from one build to another, even when the build
        // throws.
        explicit BuildScope(FieldGuideBuilder& owner) : builder(owner)
        {
            builder.buildOptionFiles.clear();
            builder.buildDeepOptionFiles.clear();
            builder.building = true;
        }
        ~BuildScope()
        {
            builder.building = false;
            builder.buildOptionFiles.clear();
            builder.buildDeepOptionFiles.clear();
        }
    } scope(*this);

    try {
        // A set, so a file named by both the common files and an extension appears once, and the
        // files come in name order.
        std::set<std::string> optionFiles;
        for (pugi::xml_node optionFile :
             ChildElements(FirstChildElement(rulesetNode, "commonFiles"), "optionFile"))
            AddFileName(optionFiles, AttributeText(optionFile, "file"));

        FieldGuide built;
        for (const Extension& extension : rulesets.Extensions(rulesetName, report))
            if (selectedExtensions.count(extension.name) != 0)
                for (const ExtensionFile& file : extension.files)
                    AddFileName(optionFiles, file.path);

        for (pugi::xml_node faction : ChildElements(rulesetNode, "faction")) {
            // Only the faction that holds the field guide names its allies, and only in the
            // `allySpec` elements before its `army`.
            std::vector<AllySpec> allies;
            // Begins with the faction's own file attribute and gains each file child met before
            // the matching army; file children after that army are never read.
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
                    // The first matching army in document order returns at once; any later match,
                    // in this faction or another, is never examined.
                    built.name = AttributeText(child, "name");
                    built.code = AttributeText(child, "code");
                    built.image = AttributeText(child, "image");
                    built.faction = AttributeText(faction, "name");
                    built.ruleset = rulesetName;
                    built.period = TagXmlReader::ReadText(FirstChildElement(rulesetNode, "period"),
                                                          rulesetsFile, report);
                    if (built.period.empty())
                        report.Add(rulesetsFile, "rule set " + rulesetName, "has no period; read as empty");
                    built.note =
                        TagXmlReader::ReadText(FirstChildElement(child, "note"), rulesetsFile, report);
                    // The default point levels hold only when the army has no pls element; a pls
                    // element replaces them with its text.
                    built.pls = "1,2,3,4";
                    if (const pugi::xml_node pls = FirstChildElement(child, "pls"))
                        built.pls = TagXmlReader::ReadText(pls, rulesetsFile, report);
                    // Without the element, extraCpPerPl keeps its default; text that is not a
                    // number gives 0.
                    if (const pugi::xml_node extra = FirstChildElement(child, "extra_cp_per_pl"))
                        built.extraCpPerPl =
                            StrToIntDef(TagXmlReader::ReadText(extra, rulesetsFile, report), 0);
                    built.restrictions = TagXmlReader::ReadValidation(FirstChildElement(child, "validation"),
                                                                      rulesetsFile, report);
                    // The faction-wide validation is appended after the army's own, so the army's
                    // restrictions come first.
                    for (Restriction& restriction : TagXmlReader::ReadValidation(
                             FirstChildElement(faction, "validation"), rulesetsFile, report))
                        built.restrictions.push_back(std::move(restriction));
                    built.tags =
                        TagXmlReader::ReadTags(FirstChildElement(child, "tags"), rulesetsFile, report);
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
        // built is moved into fieldGuide only on success, so after an exception fieldGuide stays
        // the default set at the start.
        report.Add(rulesetsFile, "field guide " + requestedCode,
                   std::string("the build failed: ") + error.what());
        return false;
    }
    // Reached when no faction holds an army whose name or code matches.
    return notFound();
}

std::vector<GroupDef> FieldGuideBuilder::LoadFactionFile(const std::string& factionFile,
                                                         const std::string& fieldGuideCode,
                                                         const std::set<std::string>& optionFiles,
                                                         const std::set<std::string>& rosterTags)
{
    std::vector<GroupDef> definitions;
    // A faction without a file names none: there is nothing to open.
    if (factionFile.empty())
        return definitions;

    std::string path;
    std::string reason;
    VHXmlDocument document;
    if (!VHSafePath::Resolve(dataFolder, factionFile, path, reason)) {
        report.Add(rulesetsFile, "faction file " + factionFile,
                   reason + "; its group definitions are left out",
                   "Cannot read faction file: " + factionFile + "\n" + reason);
        return definitions;
    }
    std::error_code error;
    // The error_code overload keeps a filesystem error from throwing, and such an error reads as a
    // file not found.
    if (!std::filesystem::is_regular_file(path, error)) {
        report.Add(rulesetsFile, "faction file " + factionFile,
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
    // A copy, so option files named in this faction file stay with it and do not reach the next
    // faction file.
    std::set<std::string> names = optionFiles;
    if (const std::string rootOptionFile = AttributeText(root, "optionFile"); !rootOptionFile.empty())
        names.insert(rootOptionFile);
    for (pugi::xml_node child : ChildElements(root)) {
        if (std::strcmp(child.name(), "groupdef") == 0) {
            // ReadGroupDef takes the set by value, so a groupdef's own optionFile does not reach
            // the definitions after it.
            GroupDef definition = ReadGroupDef(names, fieldGuideCode, child, army, rosterTags, path);
            // An empty type means the definition is forbidden by a roster tag or has no type in
            // this field guide, so it is dropped.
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
