#pragma once

#include "shell/CatalogueTable.h"

#include <QString>

// The data-card table as the clipboard gets it: the header line, then one line per row, each cell
// separated by one TAB and every line ending in CR LF (the last one too). A cell holding a double quote,
// a blank or a control character is enclosed in double quotes with its quotes doubled; every other cell,
// the empty ones included, is written as it is. Spreadsheets read it by pasting.
QString datacardClipboardTable(const CatalogueTable& table);
