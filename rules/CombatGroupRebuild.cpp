#include "model/CombatGroup.h"
#include "model/Roster.h"
#include "model/Target.h"
#include "model/VHHelpers.h"
#include "rules/RosterOptionCounts.h"
#include "rules/UnitHandle.h"

#include <algorithm>
#include <optional>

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
const Option& CombatGroup::RecordOption(Option option, Unit* unit)
{
    if (unit == nullptr) {
        groupOptions.push_back(std::move(option));
        return groupOptions.back();
    }
    const int order = option.GetApplyOrder();
    const auto place = std::find_if(unit->options.begin(), unit->options.end(),
                                    [order](const Option& chosen) { return chosen.GetApplyOrder() > order; });
    return unit->options.insert(place, std::move(option));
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
    ChosenOptionList& chosen = unit != nullptr ? unit->options : groupOptions;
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
        if (&member.options.Items() == &chosen) {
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

namespace {

// An option that may take units away may take away the unit whose list holds it.
bool MayRemoveUnits(const Option& option)
{
    for (const Operation& operation : option.operations) {
        if (operation.type != "remove" && operation.type != "delete" && operation.type != "removeOne") {
            continue;
        }
        for (const Target& target : operation.targets) {
            if (target.kind == "unit") {
                return true;
            }
        }
    }
    return false;
}

} // namespace

// The remembered options are moved into the unit's list instead of copied. The recorded option's effects
// are applied from the list, where it stays put while its effects run (they move units, and with them
// the lists, but not what the lists hold), unless the option may remove the very unit that holds it.
void CombatGroup::RechooseUnitOptions(std::vector<Option>& remembered, Unit* unit, Roster* roster)
{
    if (unit == nullptr) {
        return;
    }
    const UnitHandle handle(*this, unit);
    unit->options.clear();
    for (Option& option : remembered) {
        Unit* current = handle.Find();
        if (current == nullptr) {
            return;
        }
        if (!option.CanApply(current, this, roster)) {
            continue;
        }
        if (MayRemoveUnits(option)) {
            RecordOption(option, current);
            option.ApplyUnitEffects(this, current, roster);
        } else {
            const Option& recorded = RecordOption(std::move(option), current);
            recorded.ApplyUnitEffects(this, current, roster);
        }
    }
}

void CombatGroup::Refresh(Roster* roster)
{
    // The other groups do not change while this one is rebuilt: their counts are compared once.
    std::optional<RosterOptionCounts> pass;
    if (roster != nullptr) {
        pass.emplace(*roster);
    }
    currentDef = baseDef;
    fieldGuideCode = currentDef.fieldGuideCode;

    std::vector<std::vector<Option>> rememberedOptions;
    std::vector<std::string> rememberedNames;
    std::vector<std::string> rememberedNumbers;
    rememberedOptions.reserve(units.size());
    rememberedNames.reserve(units.size());
    rememberedNumbers.reserve(units.size());
    for (Unit& unit : units) {
        rememberedOptions.push_back(unit.options.Take());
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

    std::vector<Option> rememberedGroupOptions = groupOptions.Take();
    // Group options act before the unit options are judged (they may grant veteran options, add units or
    // change the definition); those marked apply-last are judged after the units, against their options.
    // Group effects never change the list of group options, so the recorded option stays put while its
    // effects run.
    const auto rechooseGroupOptions = [&](bool applyLast) {
        for (Option& option : rememberedGroupOptions) {
            if (option.applyLast == applyLast && option.CanApply(nullptr, this, roster)) {
                const std::size_t recordedIndex = groupOptions.size();
                RecordOption(std::move(option), nullptr);
                groupOptions[recordedIndex].ApplyGroupEffects(this, roster);
            }
        }
    };
    rechooseGroupOptions(false);
    std::vector<Option> noOptions;
    for (std::size_t position = 0; position < units.size(); ++position) {
        std::vector<Option>& chosen =
            position < rememberedOptions.size() ? rememberedOptions[position] : noOptions;
        RechooseUnitOptions(chosen, &units[position], roster);
    }
    rechooseGroupOptions(true);

    const std::size_t kept = std::min(units.size(), rememberedNames.size());
    for (std::size_t position = 0; position < kept; ++position) {
        units[position].customName = std::move(rememberedNames[position]);
        units[position].number = std::move(rememberedNumbers[position]);
    }
    if (roster != nullptr) {
        RosterOptionCounts::GroupRebuilt(*roster, *this);
    }
}

namespace {

// Whether the option leaves every unit below the given position where it is: it adds units only behind
// it (a "unit" addition puts its unit before position "pos", at the end when there is none) and takes
// none away.
bool KeepsUnitsBelow(const Option& option, std::size_t keptPositions)
{
    for (const Operation& operation : option.operations) {
        for (const Target& target : operation.targets) {
            if (target.kind != "unit") {
                continue;
            }
            if (operation.type == "remove" || operation.type == "delete" || operation.type == "removeOne") {
                return false;
            }
            const int position = target.GetIntAttribute("pos", 99);
            if (operation.type == "add" && position >= 0 &&
                static_cast<std::size_t>(position) < keptPositions) {
                return false;
            }
        }
    }
    return true;
}

bool KeepUnitsBelow(const std::vector<Option>& chosen, std::size_t keptPositions)
{
    return std::all_of(chosen.begin(), chosen.end(), [keptPositions](const Option& option) {
        return KeepsUnitsBelow(option, keptPositions);
    });
}

} // namespace

bool CombatGroup::ChooseAsLast(const Option& option, Unit* unit, Roster* roster)
{
    if (roster == nullptr) {
        return false;
    }
    const bool applyLast = unit == nullptr && option.applyLast;
    if (!applyLast && std::any_of(groupOptions.begin(), groupOptions.end(),
                                  [](const Option& chosen) { return chosen.applyLast; })) {
        return false;
    }
    // A unit's options are sorted by apply order: the new one must go to the end of its unit's list.
    if (unit != nullptr && !unit->options.empty() &&
        unit->options.back().GetApplyOrder() > option.GetApplyOrder()) {
        return false;
    }
    // Units are given their options again by position: a unit option must come after every other unit
    // option (a group option that is not apply-last, before any), and no option may move a unit that holds
    // options: those stand below the definition's count, and nothing adds or removes a unit there.
    const std::size_t defined = baseDef.units.size();
    const int unitPosition = unit != nullptr ? FindUnitIndex(unit->id) : -1;
    if (unit != nullptr && (unitPosition < 0 || static_cast<std::size_t>(unitPosition) >= defined)) {
        return false;
    }
    if (!KeepsUnitsBelow(option, defined) || !KeepUnitsBelow(groupOptions, defined)) {
        return false;
    }
    for (std::size_t position = 0; position < units.size(); ++position) {
        const std::vector<Option>& held = units[position].options;
        if (held.empty()) {
            continue;
        }
        if (position >= defined || !KeepUnitsBelow(held, defined)) {
            return false;
        }
        if (!applyLast && static_cast<int>(position) > unitPosition) {
            return false;
        }
    }

    // As at that point of a rebuild: the units without their user names and numbers. (Whether an option
    // may be taken never depends on them, but an effect that removes units by name does.)
    std::vector<std::string> names;
    std::vector<std::string> numbers;
    names.reserve(units.size());
    numbers.reserve(units.size());
    for (Unit& member : units) {
        names.push_back(std::move(member.customName));
        numbers.push_back(std::move(member.number));
        member.customName.clear();
        member.number.clear();
    }
    if (unit != nullptr) {
        Unit* current = &units[static_cast<std::size_t>(unitPosition)];
        if (option.CanApply(current, this, roster)) {
            RecordOption(option, current).ApplyUnitEffects(this, current, roster);
        }
    } else if (option.CanApply(nullptr, this, roster)) {
        RecordOption(option, nullptr).ApplyGroupEffects(this, roster);
    }
    const std::size_t kept = std::min(units.size(), names.size());
    for (std::size_t position = 0; position < kept; ++position) {
        units[position].customName = std::move(names[position]);
        units[position].number = std::move(numbers[position]);
    }
    RosterOptionCounts::GroupRebuilt(*roster, *this);
    return true;
}
