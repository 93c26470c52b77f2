/*
 * Tests datacardClipboardTable, which writes a CatalogueTable as tab-separated text: the header
 * line, then one line per row, each ending in CR LF. Cells containing a space, a quote, a tab or a
 * line break are wrapped in quotes, with inner quotes doubled. Commas and accented letters pass
 * through unquoted.
 */
#include "shell/DatacardClipboardTable.h"

#include <gtest/gtest.h>

namespace {

struct CellCase {
    const char* name;
    QString cell;
    QString written;
};

class ClipboardCell : public testing::TestWithParam<CellCase> {};

// One cell alone in a one-column table: the line is the cell as written, then CR LF.
TEST_P(ClipboardCell, IsWrittenAsTheClipboardExpects)
{
    // With the cell as the only header and no rows, the output is exactly one line.
    CatalogueTable table;
    table.headers = QStringList{GetParam().cell};
    EXPECT_EQ(datacardClipboardTable(table), GetParam().written + QStringLiteral("\r\n"));
}

// A lone quote is doubled and then wrapped, giving four quotes in all.
INSTANTIATE_TEST_SUITE_P(
    Cells, ClipboardCell,
    testing::Values(
        CellCase{"PlainWord", QStringLiteral("Name"), QStringLiteral("Name")},
        CellCase{"EmptyCellStaysEmpty", QString(), QString()},
        CellCase{"TwoWordsAreQuoted", QStringLiteral("Iron Nerve"), QStringLiteral("\"Iron Nerve\"")},
        CellCase{"QuoteIsDoubled", QStringLiteral("6\" gun"), QStringLiteral("\"6\"\" gun\"")},
        CellCase{"LoneQuote", QStringLiteral("\""), QStringLiteral("\"\"\"\"")},
        CellCase{"TabIsQuoted", QStringLiteral("a\tb"), QStringLiteral("\"a\tb\"")},
        CellCase{"LineBreakIsQuoted", QStringLiteral("a\nb"), QStringLiteral("\"a\nb\"")},
        CellCase{"CommaNeedsNoQuotes", QStringLiteral("S,L,H"), QStringLiteral("S,L,H")},
        CellCase{"AccentsNeedNoQuotes", QStringLiteral("Ärmelkanal"), QStringLiteral("Ärmelkanal")}),
    [](const testing::TestParamInfo<CellCase>& info) { return std::string(info.param.name); });

// An empty cell leaves two tabs side by side, and an empty last cell leaves a tab right before CR
// LF.
TEST(DatacardClipboardTable, HeaderThenRowsEachEndingInCrLfWithTabsBetweenCells)
{
    CatalogueTable table;
    table.headers = QStringList{QStringLiteral("Name"), QStringLiteral("Type"), QStringLiteral("armor")};
    table.rows.push_back(QStringList{QStringLiteral("Brakk"), QString(), QStringLiteral("6")});
    table.rows.push_back(QStringList{QStringLiteral("Gale Courier"), QStringLiteral("Walker"), QString()});

    EXPECT_EQ(datacardClipboardTable(table), QStringLiteral("Name\tType\tarmor\r\n"
                                                            "Brakk\t\t6\r\n"
                                                            "\"Gale Courier\"\tWalker\t\r\n"));
}

// With no rows, only the header line is written, still ending in CR LF.
TEST(DatacardClipboardTable, EmptyTableGivesTheHeaderLineAlone)
{
    CatalogueTable table;
    table.headers = QStringList{QStringLiteral("Name"), QStringLiteral("Type")};
    EXPECT_EQ(datacardClipboardTable(table), QStringLiteral("Name\tType\r\n"));
}

} // namespace
