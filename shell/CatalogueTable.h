#pragma once

#include <QStringList>
#include <vector>

// A table of texts as the data-file browser lists a catalogue: the column headers and one row of cells
// per entry, every row as wide as the headers.
struct CatalogueTable {
    QStringList headers;
    std::vector<QStringList> rows;
};
