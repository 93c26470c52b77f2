#include "model/Roster.h"
#include "model/TdCombatGroupTypes.h"
#include "model/VHNumbers.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

bool FlagSet(const std::map<std::string, bool>& flags, const char* name)
{
    const auto found = flags.find(name);
    return found != flags.end() && found->second;
}

std::string JoinNames(const std::set<std::string>& names)
{
    std::string text;
    for (const std::string& name : names) {
        if (!text.empty()) {
            text += ", ";
        }
        text += name;
    }
    return text;
}

// Veteran slots are shares of 1/n: summed as a fraction, since in floating point nine ninths come to a
// little more than 1 and would round up to a second slot.
class SlotSum {
public:
    void AddWhole(long long value) { whole += value; }

    void AddShare(long long denominator)
    {
        long long newNumerator = 0;
        long long newDenominator = 0;
        long long scaled = 0;
        if (__builtin_mul_overflow(numerator, denominator, &scaled) ||
            __builtin_mul_overflow(this->denominator, denominator, &newDenominator) ||
            __builtin_add_overflow(scaled, this->denominator, &newNumerator)) {
            // Only absurd data gets here; fall back to the nearest whole number of slots above.
            whole += 1;
            return;
        }
        const long long divisor = std::gcd(newNumerator, newDenominator);
        numerator = newNumerator / divisor;
        this->denominator = newDenominator / divisor;
        whole += numerator / this->denominator;
        numerator %= this->denominator;
    }

    long long Ceiling() const { return whole + (numerator > 0 ? 1 : 0); }

private:
    long long whole = 0;
    long long numerator = 0;
    long long denominator = 1;
};

} // namespace

int Roster::GetTotalTV() const
{
    long long total = 0;
    for (const CombatGroup& group : combatGroups) {
        total += group.GetTV();
    }
    return ClampToInt(total);
}

int Roster::GetSupportPoints() const
{
    return ClampToInt(static_cast<long long>(tvLimit) / 500 + pl);
}

// The TV term counts started blocks of 500 points: 750 gives 2, 1000 gives 2, 1001 gives 3. It is a
// truncating division plus one for any remainder, so a negative limit such as -750 gives 0.
int Roster::GetCommandPoints() const
{
    long long points = 0;
    if (const Unit* commander = GetArmyCommander()) {
        const auto leadership = commander->skills.find("ld");
        if (leadership != commander->skills.end()) {
            points += leadership->second;
        }
    }
    const long long limit = tvLimit;
    points += limit / 500 + (limit % 500 != 0 ? 1 : 0);
    points += static_cast<long long>(fieldGuide.extraCpPerPl) * pl;
    return ClampToInt(points);
}

int Roster::CountGroups(int groupType, bool countForRequirements) const
{
    if (groupType == cgtAll) {
        return ClampToInt(static_cast<long long>(combatGroups.size()));
    }
    SlotSum sum;
    for (const CombatGroup& group : combatGroups) {
        const int ownType = StringToCombatGroupType(group.type);
        if (ownType == groupType) {
            if (!countForRequirements || FlagSet(group.flags, GroupDef::CountForRequirementsFlag)) {
                sum.AddWhole(1);
            }
        } else if (groupType == cgtVeteran) {
            if ((group.IsVeteran() || FlagSet(group.flags, GroupDef::CountAsVeteranFlag)) &&
                FlagSet(group.flags, GroupDef::UseVeteranSlotFlag)) {
                // A definition without a sensible share (0 or below) takes a whole slot per group.
                sum.AddShare(std::max(group.currentDef.cgsPerVeteranSlot, 1));
            }
            sum.AddWhole(group.currentDef.additionalVeteranSlotCost);
        } else if (groupType == cgtArmyCommand) {
            if (group.armyCommandGroup) {
                sum.AddWhole(1);
            }
        }
    }
    return ClampToInt(std::max<long long>(sum.Ceiling(), 0));
}

std::string Roster::GetExtensionsText() const
{
    return JoinNames(extensions);
}

std::string Roster::GetTagsText() const
{
    return JoinNames(tags);
}
