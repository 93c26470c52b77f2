#include "model/OptionGroup.h"

// Limits scale with the roster's TV limit in blocks of maxPerTV (started blocks) or maxPerFullTV (full
// blocks) points. Everything is 64-bit: a product of two data values cannot wrap, and a TV limit of 0 (or
// below) has no blocks, so a scaled limit is then 0.
long long OptionGroup::ScaledLimit(int limit, int tvLimit) const
{
    const long long points = tvLimit;
    if (maxPerTV > 0) {
        const long long startedBlocks = points > 0 ? (points - 1) / maxPerTV + 1 : 0;
        return limit * startedBlocks;
    }
    if (maxPerFullTV > 0) {
        const long long fullBlocks = points > 0 ? points / maxPerFullTV : 0;
        return limit * fullBlocks;
    }
    return limit;
}

bool OptionGroup::ExceedsCount(int count, bool veteranGroup, int tvLimit, int takesUp) const
{
    int limit = maxCount;
    if (veteranGroup && maxVeteranCount != -1) {
        limit = maxVeteranCount;
    }
    if (limit == -1) {
        return false;
    }
    return ScaledLimit(limit, tvLimit) < static_cast<long long>(count) + takesUp;
}

// Only TV-scaled limits reach across the roster; a plain maxCount limits each group alone.
bool OptionGroup::IsAtCount(int count, int tvLimit, int takesUp) const
{
    if (maxCount == -1 || (maxPerTV <= 0 && maxPerFullTV <= 0)) {
        return false;
    }
    return static_cast<long long>(count) + takesUp > ScaledLimit(maxCount, tvLimit);
}

bool OptionGroup::ExceedsPerPL(int count, int pl, int takesUp) const
{
    if (maxPerPL == -1) {
        return false;
    }
    return static_cast<long long>(count) + takesUp > static_cast<long long>(pl) * maxPerPL;
}
