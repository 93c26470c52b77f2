#include "model/FieldGuide.h"

#include "model/VHHelpers.h"

#include <array>
#include <utility>

GroupDef* FieldGuide::FindGroupDef(const std::string& defName, const std::string& defArmy)
{
    return const_cast<GroupDef*>(std::as_const(*this).FindGroupDef(defName, defArmy));
}

const GroupDef* FieldGuide::FindGroupDef(const std::string& defName, const std::string& defArmy) const
{
    const std::string& wantedArmy = defArmy.empty() ? faction : defArmy;
    for (const GroupDef& groupDef : groupDefs) {
        if (groupDef.name == defName && groupDef.army == wantedArmy) {
            return &groupDef;
        }
    }
    return nullptr;
}

GroupDef FieldGuide::GetGroupDef(const std::string& defName, const std::string& defArmy) const
{
    const GroupDef* found = FindGroupDef(defName, defArmy);
    return found != nullptr ? *found : GroupDef();
}

GroupDef FieldGuide::GetGroupDefByKey(const std::string& key) const
{
    for (const GroupDef& groupDef : groupDefs) {
        if (MakeHashId(groupDef.name + groupDef.army) == key) {
            return groupDef;
        }
    }
    return GroupDef();
}

std::string FieldGuide::GetGroupLimitText(TdCombatGroupTypes groupType, int pl)
{
    // The force-composition table of the game, by group type (Core to Veteran) and PL 1 to 4.
    static constexpr std::array<std::array<const char*, 4>, 5> limits = {{
        {"At least 1", "At least 2", "Up to 1 per each Auxiliary taken", "Up to 1 per each Specialist taken"},
        {"Up to 2", "Up to 3", "Unlimited", "Unlimited"},
        {"1, but 2 Core grps reqd", "Up to 2", "1 to 3", "Up to 4"},
        {"None allowed", "1, but 3 Core grps reqd", "Up to 2", "1 to 3"},
        {"1 Veteran allowed", "2 Veterans allowed", "3 Veterans allowed", "4 Veterans allowed"},
    }};
    const unsigned typeIndex = static_cast<unsigned>(groupType);
    if (typeIndex >= limits.size() || pl < 1 || pl > 4) {
        return {};
    }
    return limits[typeIndex][static_cast<std::size_t>(pl - 1)];
}
