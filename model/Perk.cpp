/*
 * Builds a perk's display labels from its name or short name plus the parts its flags switch on,
 * and converts its kind between number and name through one table.
 */
#include "model/Perk.h"

#include "model/VHText.h"

namespace {

const char* const kTypeNames[] = {"perk", "flaw", "aux", "armor"};

} // namespace

std::string Perk::GetDetails() const
{
    std::string details;
    auto appendPart = [&details](const std::string& part) {
        if (!details.empty())
            details += " ";
        details += part;
    };
    // The arc comes first and is appended bare; appendPart adds a space only when earlier text
    // exists.
    if (useArc)
        details += arc;
    if (useValue)
        appendPart(value);
    if (useValueType)
        appendPart(valueType);
    if (details.empty())
        return {};
    // Trim removes the space an empty part leaves behind: arc "F" with an empty value builds "F ",
    // which returns " (F)".
    return " (" + Trim(details) + ")";
}

std::string Perk::GetLabel() const
{
    return name + GetDetails();
}

std::string Perk::GetShortLabel() const
{
    return shortName + GetDetails();
}

std::string Perk::GetDefaultLabel() const
{
    return alwaysShort ? GetShortLabel() : GetLabel();
}

std::string Perk::GetTypeName() const
{
    // The range check keeps kTypeNames from being indexed outside its four entries.
    if (type < kPerk || type > kArmor)
        return {};
    return kTypeNames[type];
}

void Perk::SetType(const std::string& typeName)
{
    // The loop relies on kPerk to kArmor matching the positions in kTypeNames.
    for (int kind = kPerk; kind <= kArmor; ++kind) {
        if (typeName == kTypeNames[kind]) {
            type = kind;
            return;
        }
    }
}

bool Perk::Matches(const std::string& text) const
{
    return SameTextIgnoringCase(text, name) || SameTextIgnoringCase(text, shortName) ||
           SameTextIgnoringCase(text, code);
}
