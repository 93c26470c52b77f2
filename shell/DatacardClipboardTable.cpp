/*
 * Builds clipboard text from a catalogue table, header line first and then every row: appendLine
 * joins a line's cells and ends it, and appendCell quotes a cell only when needsQuotes finds a
 * character in it that would split or confuse a pasted cell.
 */
#include "shell/DatacardClipboardTable.h"

namespace {

bool needsQuotes(const QString& cell)
{
    for (const QChar character : cell) {
        const char16_t code = character.unicode();
        // Code 32 is the space, so 1 to 32 takes in TAB, CR, LF, the other control codes and the
        // blank; a NUL or any character above 32 does not force quotes.
        if (code == u'"' || (code >= 1 && code <= 32))
            return true;
    }
    return false;
}

void appendCell(QString& out, const QString& cell)
{
    if (!needsQuotes(cell)) {
        out += cell;
        return;
    }
    out += QLatin1Char('"');
    for (const QChar character : cell) {
        if (character == QLatin1Char('"'))
            out += QLatin1Char('"');
        out += character;
    }
    out += QLatin1Char('"');
}

void appendLine(QString& out, const QStringList& cells)
{
    for (qsizetype column = 0; column < cells.size(); ++column) {
        if (column > 0)
            out += QLatin1Char('\t');
        appendCell(out, cells[column]);
    }
    out += QLatin1String("\r\n");
}

} // namespace

QString datacardClipboardTable(const CatalogueTable& table)
{
    QString out;
    appendLine(out, table.headers);
    for (const QStringList& row : table.rows)
        appendLine(out, row);
    return out;
}
