#pragma once

#include "data/VHLoadReport.h"

#include <cstddef>
#include <vector>

class VHXMLTranslator;

// Where the data reader's load report stood, so that what a call made of the reader added to it can be
// told afterwards.
class LoadReportMark {
public:
    explicit LoadReportMark(const VHXMLTranslator& reader);

    // The entries added since the mark, in order. A load started meanwhile empties the report first, so
    // then every entry is new.
    std::vector<VHLoadEntry> EntriesSince() const;

private:
    const VHXMLTranslator& reader;
    std::size_t entryCount;
    unsigned loadCount;
};
