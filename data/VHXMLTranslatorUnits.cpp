#include "data/VHXMLTranslator.h"
#include "data/VHXmlReading.h"
#include "model/CombatGroup.h"
#include "model/Roster.h"
#include "model/VHText.h"
#include "platform/VHPlatform.h"

bool VHXMLTranslator::ReadUnit(pugi::xml_node element, const std::string& file, const std::string& where,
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

    if (datacardMap.count(unit.datacardName) == 0)
        report.Add(file, where + ", unit " + unit.datacardName,
                   "names no data card; the unit has an empty card");
    unit.datacard = GetDatacard(unit.datacardName);

    // The unit's operations change the unit and its own card at once, applied as a unit option on
    // scratch objects; whatever they do to the scratch group or roster is dropped with them.
    for (pugi::xml_node child : ChildElements(element)) {
        const Operation operation = ReadOperation(child);
        CombatGroup group;
        group.currentDef.reader = this;
        const Option option;
        Roster roster;
        operation.Apply(&unit, &group, &option, &roster);
    }
    return true;
}
