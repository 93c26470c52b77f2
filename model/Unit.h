#pragma once

#include "model/ChosenOptionList.h"
#include "model/Datacard.h"
#include "model/Option.h"
#include "model/VHImage.h"

#include <map>
#include <string>
#include <vector>

// One model of a combat group as the roster holds it: the card it was defined with, its name, number and
// section, its threat value and skills, the options chosen for it, and its own copy of the data card,
// which those options' operations may change or replace. A plain value: copies are deep and keep the id.
class Unit {
public:
    // Draws a fresh GUID text for `id`; everything else starts empty, zero or false.
    Unit();

    std::string id;
    // The card the unit was defined with; a card swap replaces `datacard`, not this name.
    std::string datacardName;
    // The unit number the user gave, as text.
    std::string number;
    // The card name as the data reader read the unit; empty for units that options added.
    std::string definedDatacardName;
    std::string customName;
    // The section of the group definition the unit belongs to; empty for none.
    std::string section;
    // Kept and copied; the views draw the picture of the unit's card instead.
    VHImage image;
    bool veteran = false;
    int tv = 0;
    // Alternative threat value; 0 means none.
    int fmtv = 0;
    bool leader = false;
    bool armycommander = false;
    // "att", "def", "ew" and "ld"; operations may change them.
    std::map<std::string, int> skills;
    Datacard datacard;
    // The options chosen for this unit, in apply order.
    ChosenOptionList options;

    // Whether a unit option of this scope applies to this unit: never for "group", the leader for
    // "leader", the army commander for "armycommander", a unit with a section for "section", and every
    // unit for any other scope (exact, case-sensitive).
    bool IsInScope(const std::string& scope) const;
    bool HasOption(const std::string& optionName) const;
    // The card name alone, or "custom name (card name)".
    std::string GetName() const;
    // The TV without options: the alternative TV when it is not 0, else the TV.
    int GetBaseTV() const;
    bool IsVeteran() const { return veteran; }
    // The card swaps of the unit's options for the exports, "->card" each, with " +5 TV" or " 5 TV"
    // behind it when the export switch "OptionTVs" is on ("OptionPlusses" puts the "+" before a positive
    // TV). Absent switches count as off.
    std::string GetOptionsText(std::map<std::string, bool> switches) const;
};
