/*
 * Records the report's size and the reader's load count when made; EntriesSince answers the
 * entries past that point.
 */
#include "roster/LoadReportMark.h"

#include "data/VHXMLTranslator.h"

#include <algorithm>

LoadReportMark::LoadReportMark(const VHXMLTranslator& dataReader)
    : reader(dataReader), entryCount(dataReader.GetLoadReport().Size()), loadCount(dataReader.GetLoadCount())
{}

std::vector<VHLoadEntry> LoadReportMark::EntriesSince() const
{
    const std::vector<VHLoadEntry>& entries = reader.GetLoadReport().Entries();
    // The clamp keeps the slice start within the report even if it shrank without a new load.
    const std::size_t first = reader.GetLoadCount() != loadCount ? 0 : std::min(entryCount, entries.size());
    return std::vector<VHLoadEntry>(entries.begin() + static_cast<std::ptrdiff_t>(first), entries.end());
}
