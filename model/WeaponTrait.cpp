/*
 * Stores weapon traits as a code with an optional number, and renders them singly and as a
 * comma-joined list.
 */
#include "model/WeaponTrait.h"

#include "model/VHText.h"

WeaponTrait::WeaponTrait(const std::string& code) : code(code) {}

void WeaponTrait::SetCode(const std::string& text)
{
    code = Trim(text);
}

std::string WeaponTrait::GetText() const
{
    std::string text = code;
    if (hasValue)
        text += std::to_string(value);
    // The text is trimmed after the number is appended, so a code of " Blast" with value 2 gives
    // "Blast2".
    return Trim(text);
}

void WeaponTrait::AppendTexts(std::string& result, const std::vector<WeaponTrait>& traits)
{
    for (const WeaponTrait& trait : traits) {
        if (!result.empty())
            result += ", ";
        result += trait.GetText();
    }
}
