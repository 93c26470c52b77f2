/*
 * Builds the plain texts of the definition browser: category captions, entry and sub-group
 * captions with an army suffix, and the preview.
 */
#include "views/GroupDefTexts.h"

#include "model/FieldGuide.h"
#include "model/GroupDef.h"

namespace GroupDefTexts {

std::string categoryCaption(int groupType, const std::string& typeText, int pl)
{
    static const char* const fixedPrefixes[] = {"Core (", "Auxiliary (", "Specialist (", "Elite ("};
    // The four fixed types index the prefixes by their own value and add the type's limit at this
    // PL.
    if (groupType >= cgtCore && groupType <= cgtElite)
        return fixedPrefixes[groupType] +
               FieldGuide::GetGroupLimitText(static_cast<TdCombatGroupTypes>(groupType), pl) + ")";
    if (groupType == cgtVeteran)
        return "Veteran";
    return typeText.empty() ? "Unknown category" : typeText;
}

std::string armySuffix(const GroupDef& definition, const std::string& faction)
{
    // A definition of another army gets its army in brackets; one of the faction's own army gets
    // nothing.
    return definition.army != faction ? " (" + definition.army + ")" : "";
}

std::string entryCaption(const GroupDef& definition, const std::string& faction)
{
    // A TV of 12 and the name X give "12TV X", before any army suffix.
    return std::to_string(definition.GetTV()) + "TV " + definition.name + armySuffix(definition, faction);
}

std::string subGroupCaption(const GroupDef& definition, const std::string& faction)
{
    return definition.group + armySuffix(definition, faction);
}

std::string previewText(const GroupDef& definition)
{
    std::string text = definition.army + "\n";
    for (const Unit& unit : definition.units)
        text += "  " + unit.GetName() + " - " + unit.datacard.GetWeaponsText(4) + "\n";
    return text;
}

} // namespace GroupDefTexts
