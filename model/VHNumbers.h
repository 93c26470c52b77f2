#pragma once

#include <algorithm>
#include <climits>

// Sums of numbers from the data (TVs, counts, skill and stat steps, picture sizes) are taken in 64 bits
// and brought back to the ends of int, so that data with huge values saturates instead of wrapping.
inline int ClampToInt(long long value)
{
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}
