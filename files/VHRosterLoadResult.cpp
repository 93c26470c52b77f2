/*
 * Caps the warnings of a load. AddWarning keeps the first kMaxWarnings and only counts the rest;
 * CloseWarnings then turns that count into one closing line and resets it.
 */
#include "files/VHRosterLoadResult.h"

namespace {

// 699035 as "699,035".
std::string WithThousandsSeparators(std::size_t number)
{
    std::string digits = std::to_string(number);
    // Commas go in from the right, every three digits: 1234567 becomes "1234,567", then
    // "1,234,567", and the loop stops at position 1.
    for (std::size_t position = digits.size(); position > 3; position -= 3) {
        digits.insert(position - 3, ",");
    }
    return digits;
}

} // namespace

void VHRosterLoadResult::AddWarning(std::string warning)
{
    if (warnings.size() < kMaxWarnings) {
        warnings.push_back(std::move(warning));
    } else {
        ++moreWarnings;
    }
}

void VHRosterLoadResult::CloseWarnings()
{
    if (moreWarnings > 0) {
        warnings.push_back("... and " + WithThousandsSeparators(moreWarnings) + " more like this");
        moreWarnings = 0;
    }
}
