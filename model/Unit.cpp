/*
 * Answers questions about one unit: whether an option's scope reaches it, its display name and
 * base TV, and the card-swap text of its chosen options for exports.
 */
#include "model/Unit.h"

#include "model/VHHelpers.h"

namespace {

bool SwitchOn(const std::map<std::string, bool>& switches, const std::string& name)
{
    auto found = switches.find(name);
    return found != switches.end() && found->second;
}

} // namespace

Unit::Unit() : id(NewGUIDString()) {}

bool Unit::IsInScope(const std::string& scope) const
{
    if (scope == "group") {
        return false;
    }
    if (scope == "leader") {
        return leader;
    }
    if (scope == "armycommander") {
        return armycommander;
    }
    if (scope == "section") {
        return !section.empty();
    }
    return true;
}

bool Unit::HasOption(const std::string& optionName) const
{
    for (const Option& option : options) {
        if (option.text == optionName) {
            return true;
        }
    }
    return false;
}

std::string Unit::GetName() const
{
    if (customName.empty()) {
        return datacard.cardName;
    }
    return customName + " (" + datacard.cardName + ")";
}

int Unit::GetBaseTV() const
{
    // Unlike Option, 0 means unset here: fmtv 0 with tv 30 gives 30, fmtv 25 gives 25.
    return fmtv != 0 ? fmtv : tv;
}

std::string Unit::GetOptionsText(std::map<std::string, bool> switches) const
{
    const bool showTV = SwitchOn(switches, "OptionTVs");
    const bool showPlus = SwitchOn(switches, "OptionPlusses");
    std::string text;
    for (const Option& option : options) {
        // Options that do not swap the card write nothing, even with TVs switched on.
        if (!option.AddsDatacard()) {
            continue;
        }
        // An option that adds only a variant writes a bare "->".
        text += "->" + option.GetAddedDatacardName();
        if (!showTV) {
            continue;
        }
        const int optionTV = option.GetTV();
        // TV 5 with both switches on gives " +5 TV"; TV 0 gives " 0 TV", since the plus needs a
        // positive TV.
        text += (showPlus && optionTV > 0 ? " +" : " ") + std::to_string(optionTV) + " TV";
    }
    return text;
}
