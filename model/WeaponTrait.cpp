#include "model/WeaponTrait.h"

namespace {

bool IsBlank(char c)
{
    return static_cast<unsigned char>(c) <= 32;
}

std::string Trimmed(const std::string& text)
{
    size_t first = 0;
    size_t last = text.size();
    while (first < last && IsBlank(text[first]))
        ++first;
    while (last > first && IsBlank(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

} // namespace

WeaponTrait::WeaponTrait(const std::string& code) : code(code) {}

void WeaponTrait::SetCode(const std::string& text)
{
    code = Trimmed(text);
}

std::string WeaponTrait::GetText() const
{
    std::string text = code;
    if (hasValue)
        text += std::to_string(value);
    return Trimmed(text);
}

void WeaponTrait::AppendTexts(std::string& result, const std::vector<WeaponTrait>& traits)
{
    for (const WeaponTrait& trait : traits) {
        if (!result.empty())
            result += ", ";
        result += trait.GetText();
    }
}
