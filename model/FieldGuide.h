#pragma once

#include "model/AllySpec.h"
#include "model/GroupDef.h"
#include "model/Option.h"
#include "model/Restriction.h"
#include "model/TdCombatGroupTypes.h"
#include "model/VHTag.h"

#include <string>
#include <vector>

// One army list of a rule set as the data reader builds it: its group definitions, validation rules,
// tags and allowed-allies entries. Rosters and the group-definition browser keep their own copies; copies
// are deep.
class FieldGuide {
public:
    // In the order the reader added them.
    std::vector<GroupDef> groupDefs;
    // Kept and copied; the data reader leaves it empty.
    std::vector<Option> options;
    std::vector<Restriction> restrictions;
    // The tags a roster of this field guide may set.
    std::vector<VHTag> tags;
    std::vector<AllySpec> allies;
    std::string name = "field guide";
    // The key by which rosters and links name the field guide.
    std::string code = "code";
    std::string faction = "faction";
    std::string ruleset = "ruleset";
    // The priority levels offered, comma-separated; empty means 1 to 4.
    std::string pls;
    std::string period = "period";
    std::string note;
    // The picture's file name; a roster uses the code followed by ".jpg" when it is empty.
    std::string image;
    int extraCpPerPl = 0;
    // An operation changed a group definition of this copy; the group-definition browser rebuilds its tree
    // and clears it.
    bool definitionsChanged = false;

    // The first definition with exactly this name and army; an empty army means the field guide's own
    // faction. Null when there is none. Valid until `groupDefs` changes.
    GroupDef* FindGroupDef(const std::string& defName, const std::string& defArmy);
    const GroupDef* FindGroupDef(const std::string& defName, const std::string& defArmy) const;
    // The priority levels offered, in the order written: 1 to 4 when the data names none.
    std::vector<int> GetPLs() const;
    bool OffersPL(int pl) const;
    // The numbers of a PL list text, split at commas and blanks; what is not a number is left out.
    static std::vector<int> ParsePLs(const std::string& text);
    // A copy of what FindGroupDef finds, else a default definition (empty name, no units).
    GroupDef GetGroupDef(const std::string& defName, const std::string& defArmy) const;
    // A copy of the first definition whose short hash id of name followed by army equals the key, else a
    // default definition. Roster links name definitions this way.
    GroupDef GetGroupDefByKey(const std::string& key) const;
    // The force-composition limit of a group type at a priority level, as the group-definition browser
    // captions it; empty for a type past Veteran or a PL outside 1 to 4.
    static std::string GetGroupLimitText(TdCombatGroupTypes groupType, int pl);
};
