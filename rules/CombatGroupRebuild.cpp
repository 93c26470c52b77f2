#include "model/CombatGroup.h"
#include "model/Roster.h"
#include "model/VHHelpers.h"
#include "rules/UnitHandle.h"

#include <algorithm>

void CombatGroup::AddOption(const Option& option, Unit* unit, Roster* roster)
{
    if (!option.CanApply(unit, this, roster)) {
        return;
    }
    RecordOption(option, unit);
}

// A unit's options are kept sorted by apply order: options that make the unit its leader first, then
// card swaps, then the rest. Each goes after those of its own order, so re-choosing a list front to back
// during a rebuild gives back the same list (two leader options keep their places).
void CombatGroup::RecordOption(const Option& option, Unit* unit)
{
    if (unit == nullptr) {
        groupOptions.push_back(option);
        return;
    }
    const int order = option.GetApplyOrder();
    const auto place = std::find_if(unit->options.begin(), unit->options.end(),
                                    [order](const Option& chosen) { return chosen.GetApplyOrder() > order; });
    unit->options.insert(place, option);
}

// Roster files store option texts and roster links store their short hash ids; one search serves both.
void CombatGroup::SelectOptionByName(const std::string& key, Unit* unit, Roster* roster)
{
    for (const Option& option : availableOptions) {
        if (option.text == key || MakeHashId(option.text) == key) {
            AddOption(option, unit, roster);
            return;
        }
    }
}

void CombatGroup::RemoveOption(const Option& option, Unit* unit)
{
    std::vector<Option>& chosen = unit != nullptr ? unit->options : groupOptions;
    const auto found = std::find(chosen.begin(), chosen.end(), option);
    if (found != chosen.end()) {
        chosen.erase(found);
    }
}

// An option's effects may add units to the group and so move every unit in memory: the unit is followed
// by its id from one option to the next.
void CombatGroup::ReapplyUnitOptions(const std::vector<Option>& chosen, Unit* unit, Roster* roster)
{
    if (unit == nullptr) {
        return;
    }
    // The list may be one of our units' own lists, which clearing or moving the units would destroy.
    std::vector<Option> ownCopy;
    const std::vector<Option>* remembered = &chosen;
    for (const Unit& member : units) {
        if (&member.options == &chosen) {
            ownCopy = chosen;
            remembered = &ownCopy;
            break;
        }
    }
    const UnitHandle handle(*this, unit);
    unit->options.clear();
    for (const Option& option : *remembered) {
        Unit* current = handle.Find();
        if (current == nullptr) {
            return;
        }
        if (option.CanApply(current, this, roster)) {
            RecordOption(option, current);
            option.ApplyUnitEffects(this, current, roster);
        }
    }
}

void CombatGroup::Refresh(Roster* roster)
{
    currentDef = baseDef;
    fieldGuideCode = currentDef.fieldGuideCode;

    std::vector<std::vector<Option>> rememberedOptions;
    std::vector<std::string> rememberedNames;
    std::vector<std::string> rememberedNumbers;
    rememberedOptions.reserve(units.size());
    rememberedNames.reserve(units.size());
    rememberedNumbers.reserve(units.size());
    for (Unit& unit : units) {
        rememberedOptions.push_back(std::move(unit.options));
        rememberedNames.push_back(std::move(unit.customName));
        rememberedNumbers.push_back(std::move(unit.number));
    }

    datacardSwapOnly = false;
    veteranOptions = 0;
    // A fresh vector exactly as large as the definition's units, so a unit that an option adds moves them
    // all in memory every time: whatever holds on to a unit must find it again by id.
    units = std::vector<Unit>();
    units.reserve(currentDef.units.size());
    for (const Unit& unit : currentDef.units) {
        AddUnit(unit, 99);
    }
    limits.clear();
    type = currentDef.type;
    flags = currentDef.flags;
    const auto canCommand = flags.find(GroupDef::CanBeArmycommanderFlag);
    if (canCommand == flags.end() || !canCommand->second) {
        armyCommandGroup = false;
    }

    const std::vector<Option> rememberedGroupOptions = std::move(groupOptions);
    groupOptions.clear();
    // Group options act before the unit options are judged (they may grant veteran options, add units or
    // change the definition); those marked apply-last are judged after the units, against their options.
    const auto rechooseGroupOptions = [&](bool applyLast) {
        for (const Option& option : rememberedGroupOptions) {
            if (option.applyLast == applyLast && option.CanApply(nullptr, this, roster)) {
                RecordOption(option, nullptr);
                option.ApplyGroupEffects(this, roster);
            }
        }
    };
    rechooseGroupOptions(false);
    static const std::vector<Option> noOptions;
    for (std::size_t position = 0; position < units.size(); ++position) {
        const std::vector<Option>& chosen =
            position < rememberedOptions.size() ? rememberedOptions[position] : noOptions;
        ReapplyUnitOptions(chosen, &units[position], roster);
    }
    rechooseGroupOptions(true);

    const std::size_t kept = std::min(units.size(), rememberedNames.size());
    for (std::size_t position = 0; position < kept; ++position) {
        units[position].customName = std::move(rememberedNames[position]);
        units[position].number = std::move(rememberedNumbers[position]);
    }
}
