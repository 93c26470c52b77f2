#pragma once

#include <string>

class GroupDef;

// The texts of the group-definition browser, built from the model alone.
namespace GroupDefTexts {

// The four fixed categories with the force-composition limit at the PL: "Core (At least 1)". Other
// types: "Veteran" for Veteran, else the type text, "Unknown category" when that is empty.
std::string categoryCaption(int groupType, const std::string& typeText, int pl);
// " (army)" for a definition of another army than the field guide's faction, else empty.
std::string armySuffix(const GroupDef& definition, const std::string& faction);
// "350TV name" and the army suffix.
std::string entryCaption(const GroupDef& definition, const std::string& faction);
// The sub-group heading: the definition's group text and the army suffix.
std::string subGroupCaption(const GroupDef& definition, const std::string& faction);
// The army, then a line per unit: two blanks, its name, " - " and the codes of its first four weapons.
std::string previewText(const GroupDef& definition);

} // namespace GroupDefTexts
