#pragma once

#include <string>

// One perk, flaw, auxiliary system or armour entry of the perk catalogue or of a data card,
// with the value, value type and arc a card may give it.
class Perk {
public:
    // The kinds of entry held in type.
    static constexpr int kPerk = 0;
    static constexpr int kFlaw = 1;
    static constexpr int kAux = 2;
    static constexpr int kArmor = 3;

    Perk() = default;

    // " (arc value valueType)" of the parts the flags switch on, or the empty text.
    std::string GetDetails() const;
    std::string GetLabel() const;
    std::string GetShortLabel() const;
    // The short label when alwaysShort is set, otherwise the label.
    std::string GetDefaultLabel() const;
    // "perk", "flaw", "aux", "armor", or the empty text for an unknown kind.
    std::string GetTypeName() const;
    // Sets the kind from its name (exact); an unknown name leaves it unchanged.
    void SetType(const std::string& typeName);
    // Whether the text equals the name, short name or code, ignoring case.
    bool Matches(const std::string& text) const;

    bool operator==(const Perk&) const = default;

    std::string code;
    std::string value;
    std::string name;
    std::string arc;
    std::string shortName;
    std::string valueType;
    std::string rules;
    int type = kPerk;
    bool useArc = false;
    bool useValue = false;
    bool useValueType = false;
    bool alwaysShort = false;
};
