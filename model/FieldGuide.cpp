/*
 * Looks up group definitions by name and army or by hashed key, parses the priority-level text,
 * and maps a group type and level to a force-composition caption. Every lookup scans groupDefs in
 * order, so the first of any duplicates wins. The non-const FindGroupDef calls the const one, so
 * both share one search.
 */
#include "model/FieldGuide.h"

#include "model/VHHelpers.h"
#include "model/VHText.h"

#include <algorithm>
#include <array>
#include <utility>

GroupDef* FieldGuide::FindGroupDef(const std::string& defName, const std::string& defArmy)
{
    return const_cast<GroupDef*>(std::as_const(*this).FindGroupDef(defName, defArmy));
}

const GroupDef* FieldGuide::FindGroupDef(const std::string& defName, const std::string& defArmy) const
{
    // An empty army is replaced by the field guide's faction. Name and army then compare exactly
    // and case-sensitively.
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
    // A miss yields a default GroupDef, which callers can tell apart by its empty name.
    return found != nullptr ? *found : GroupDef();
}

GroupDef FieldGuide::GetGroupDefByKey(const std::string& key) const
{
    for (const GroupDef& groupDef : groupDefs) {
        // The hash is recomputed for each definition on every call, over the name directly
        // followed by the army.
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
    // The enum's value is the row index. For example, a group type of value 1 at PL 3 gives
    // limits[1][2], "Unlimited".
    if (typeIndex >= limits.size() || pl < 1 || pl > 4) {
        return {};
    }
    return limits[typeIndex][static_cast<std::size_t>(pl - 1)];
}

std::vector<int> FieldGuide::ParsePLs(const std::string& text)
{
    std::vector<int> levels;
    std::string piece;
    // One more round with a separator flushes the last number.
    for (std::size_t position = 0; position <= text.size(); ++position) {
        const char character = position < text.size() ? text[position] : ',';
        if (character == ',' || character == ' ' || character == '\t') {
            // Example: "1, 2,,x -2 3" keeps 1, 2 and 3. Empty pieces and "x" read as -1, and -2 is
            // also negative, so all three are dropped. A level of 0 is kept.
            const int level = StrToIntDef(piece, -1);
            if (level >= 0)
                levels.push_back(level);
            piece.clear();
        } else {
            piece += character;
        }
    }
    return levels;
}

std::vector<int> FieldGuide::GetPLs() const
{
    // A non-empty text with no numbers yields no levels, and OffersPL is then false for every
    // level.
    return ParsePLs(pls.empty() ? "1,2,3,4" : pls);
}

bool FieldGuide::OffersPL(int pl) const
{
    const std::vector<int> levels = GetPLs();
    return std::find(levels.begin(), levels.end(), pl) != levels.end();
}
