#include "model/Perk.h"

#include "model/VHText.h"

namespace {

const char* const kTypeNames[] = {"perk", "flaw", "aux", "armor"};

std::string Trimmed(const std::string& text)
{
    size_t first = 0;
    size_t last = text.size();
    while (first < last && static_cast<unsigned char>(text[first]) <= 32)
        ++first;
    while (last > first && static_cast<unsigned char>(text[last - 1]) <= 32)
        --last;
    return text.substr(first, last - first);
}

} // namespace

std::string Perk::GetDetails() const
{
    std::string details;
    auto appendPart = [&details](const std::string& part) {
        if (!details.empty())
            details += " ";
        details += part;
    };
    if (useArc)
        details += arc;
    if (useValue)
        appendPart(value);
    if (useValueType)
        appendPart(valueType);
    if (details.empty())
        return {};
    return " (" + Trimmed(details) + ")";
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
    if (type < kPerk || type > kArmor)
        return {};
    return kTypeNames[type];
}

void Perk::SetType(const std::string& typeName)
{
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
