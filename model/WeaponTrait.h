#pragma once

#include <string>
#include <vector>

// One trait of a weapon or of a weapon mount: a code with an optional number ("Blast2").
class WeaponTrait {
public:
    WeaponTrait() = default;
    // Keeps the code exactly as given; only its text form is trimmed.
    explicit WeaponTrait(const std::string& code);

    // Stores the code without leading and trailing blanks or control characters.
    void SetCode(const std::string& text);
    // The code followed directly by the number when there is one, trimmed.
    std::string GetText() const;

    // Appends the texts of the traits to result, each after ", " once the result is non-empty.
    // An empty trait text therefore adds nothing at the start and a bare ", " later on.
    static void AppendTexts(std::string& result, const std::vector<WeaponTrait>& traits);

    bool operator==(const WeaponTrait&) const = default;

    std::string code;
    int value = 0;
    bool hasValue = false;
};

using VHWeaponTraitVector = std::vector<WeaponTrait>;
