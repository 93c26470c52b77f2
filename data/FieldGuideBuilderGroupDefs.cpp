#include "data/FieldGuideBuilder.h"
#include "data/OperationXmlReader.h"
#include "data/VHXmlReading.h"
#include "model/CombatGroup.h"
#include "model/Roster.h"
#include "model/VHText.h"
#include "platform/VHPlatform.h"

#include <cstring>

namespace {

bool Contains(const std::set<std::string>& names, const std::string& name)
{
    return names.count(name) != 0;
}

// A child of a `groupdef` element is also a rule. It holds when its `code` (if any) names the field
// guide being built, its `tag` (if any) is one of the roster's tags and its `notag` (if any) is not.
bool RuleHolds(pugi::xml_node rule, const std::string& fieldGuideCode,
               const std::set<std::string>& rosterTags)
{
    const std::string code = AttributeText(rule, "code");
    const std::string tag = AttributeText(rule, "tag");
    const std::string notag = AttributeText(rule, "notag");
    return (code.empty() || code == fieldGuideCode) && (tag.empty() || Contains(rosterTags, tag)) &&
           (notag.empty() || !Contains(rosterTags, notag));
}

// The effects of a holding rule, in the order the data relies on. Every holding rule writes the type,
// so units and sections (rules that always hold and carry no type) reset it: the data puts the rules
// that give the type last. The switches only move away from their defaults.
void ApplyRule(pugi::xml_node rule, GroupDef& definition, const std::set<std::string>& optionFiles)
{
    definition.type = AttributeText(rule, "type");
    if (AttributeText(rule, GroupDef::AlwaysVeteranFlag) == "true")
        definition.flags[GroupDef::AlwaysVeteranFlag] = true;
    if (AttributeText(rule, GroupDef::CanBeArmycommanderFlag) == "false")
        definition.flags[GroupDef::CanBeArmycommanderFlag] = false;
    if (AttributeText(rule, GroupDef::CanBeVeteranFlag) == "false")
        definition.flags[GroupDef::CanBeVeteranFlag] = false;
    if (AttributeText(rule, GroupDef::CountAsVeteranFlag) == "true")
        definition.flags[GroupDef::CountAsVeteranFlag] = true;
    if (AttributeText(rule, GroupDef::CountForRequirementsFlag) == "false")
        definition.flags[GroupDef::CountForRequirementsFlag] = false;
    if (const std::string slots = AttributeText(rule, GroupDef::CgsPerVeteranSlotFlag); !slots.empty())
        definition.cgsPerVeteranSlot = StrToIntDef(slots, 1);
    if (const std::string cost = AttributeText(rule, GroupDef::AdditionalVeteranSlotCostFlag); !cost.empty())
        definition.additionalVeteranSlotCost = StrToIntDef(cost, 0);
    if (AttributeText(rule, GroupDef::UseVeteranSlotFlag) == "false")
        definition.flags[GroupDef::UseVeteranSlotFlag] = false;
    if (const std::string flag = AttributeText(rule, "flag"); !flag.empty())
        definition.flags[flag] = true;
    // A definition that depends on an extension's file exists only while that file is in use.
    if (const std::string file = AttributeText(rule, "extension_file");
        !file.empty() && !Contains(optionFiles, file))
        definition.type.clear();
}

} // namespace

GroupDef FieldGuideBuilder::ReadGroupDef(std::set<std::string> optionFiles, const std::string& fieldGuideCode,
                                         pugi::xml_node element, const std::string& army,
                                         const std::set<std::string>& rosterTags, const std::string& file)
{
    if (const std::string ownFile = AttributeText(element, "optionFile"); !ownFile.empty())
        optionFiles.insert(ownFile);

    GroupDef definition;
    definition.name = AttributeText(element, "name");
    definition.group = AttributeText(element, "group");
    definition.tv = StrToIntDef(AttributeText(element, "tv"), 0);
    definition.fmtv = StrToIntDef(AttributeText(element, "fmtv"), 0);
    definition.min_size_before_another = StrToIntDef(AttributeText(element, "min_size_before_another"), 0);
    definition.flags[GroupDef::AlwaysVeteranFlag] =
        AttributeText(element, GroupDef::AlwaysVeteranFlag) == "true";
    definition.flags[GroupDef::CanBeArmycommanderFlag] =
        AttributeText(element, GroupDef::CanBeArmycommanderFlag) != "false";
    definition.flags[GroupDef::CanBeVeteranFlag] =
        AttributeText(element, GroupDef::CanBeVeteranFlag) != "false";
    definition.flags[GroupDef::CountAsVeteranFlag] =
        AttributeText(element, GroupDef::CountAsVeteranFlag) == "true";
    definition.flags[GroupDef::UseVeteranSlotFlag] =
        AttributeText(element, GroupDef::UseVeteranSlotFlag) != "false";
    definition.additionalVeteranSlotCost =
        StrToIntDef(AttributeText(element, GroupDef::AdditionalVeteranSlotCostFlag), 0);
    definition.fieldGuideCode = fieldGuideCode;
    definition.army = army;
    definition.reader = &catalog;

    const std::string where = "groupdef " + definition.name;
    const auto readUnit = [&](pugi::xml_node unitElement, const std::string* section) {
        Unit unit;
        if (!ReadUnit(unitElement, file, where, unit))
            return;
        if (section != nullptr)
            unit.section = *section;
        definition.units.push_back(std::move(unit));
    };

    for (pugi::xml_node child : ChildElements(element)) {
        const char* name = child.name();
        if (std::strcmp(name, "forbid") == 0) {
            const std::string tag = AttributeText(child, "tag");
            if (!tag.empty() && Contains(rosterTags, tag))
                return GroupDef();
        } else if (std::strcmp(name, "section") == 0) {
            // Every element of a section is a unit of it, whatever the unit's own section says.
            const std::string section = AttributeText(child, "name");
            for (pugi::xml_node unitElement : ChildElements(child))
                readUnit(unitElement, &section);
        } else if (std::strcmp(name, "unit") == 0) {
            readUnit(child, nullptr);
        }
        if (RuleHolds(child, fieldGuideCode, rosterTags))
            ApplyRule(child, definition, optionFiles);
    }

    // A definition that does not exist in this field guide needs no options.
    if (definition.type.empty())
        return definition;
    for (const std::string& optionFile : optionFiles)
        for (Option& option : LoadOptionFile(optionFile, definition, fieldGuideCode, army, rosterTags))
            definition.options.push_back(std::move(option));
    return definition;
}

bool FieldGuideBuilder::ReadUnit(pugi::xml_node element, const std::string& file, const std::string& where,
                                 Unit& unit)
{
    unit = Unit();
    unit.datacardName = AttributeText(element, "name");
    Platform().DebugOutput("  Reading unit: " + unit.datacardName);
    unit.definedDatacardName = unit.datacardName;
    unit.leader = AttributeText(element, "leader") == "true";
    // The skills have no default: a unit without them cannot be fielded.
    for (const char* skill : {"att", "def", "ew", "ld"}) {
        const std::string text = AttributeText(element, skill);
        const std::optional<int> value = Target::ParseInteger(text);
        if (!value) {
            report.Add(file, where + ", unit " + unit.datacardName,
                       std::string("skill ") + skill +
                           (text.empty() ? " is missing" : " \"" + text + "\" is not a number") +
                           "; unit skipped");
            return false;
        }
        unit.skills[skill] = *value;
    }
    unit.section = AttributeText(element, "section");
    unit.tv = StrToIntDef(AttributeText(element, "tv"), 0);
    unit.fmtv = StrToIntDef(AttributeText(element, "fmtv"), 0);

    if (!knowsCard(unit.datacardName))
        report.Add(file, where + ", unit " + unit.datacardName,
                   "names no data card; the unit has an empty card");
    unit.datacard = catalog.GetDatacard(unit.datacardName);

    // The unit's operations change the unit and its own card at once, applied as a unit option on
    // scratch objects; whatever they do to the scratch group or roster is dropped with them.
    for (pugi::xml_node child : ChildElements(element)) {
        const Operation operation = OperationXmlReader::ReadOperation(child);
        CombatGroup group;
        group.currentDef.reader = &catalog;
        const Option option;
        Roster roster;
        operation.Apply(&unit, &group, &option, &roster);
    }
    return true;
}
