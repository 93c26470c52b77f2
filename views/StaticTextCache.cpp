/*
 * Lays out lines once per text and style and hands them back by reference. font builds the three
 * styled fonts and empties both caches when the base font changes. line looks a text up in its
 * style's hash and prepares it on a miss. fittedLine returns the whole line when it fits, or else
 * lays out an elided cut remembered per text and width. Every lookup passes through font first, so
 * a font change clears whatever was laid out with the old one.
 */
#include "views/StaticTextCache.h"

#include <QFontMetricsF>

QFont StaticTextCache::font(const QFont& baseFont, Style style)
{
    // fontsMade covers the first call, when there is no cached font to compare with. Any change of
    // base font rebuilds the variants and drops every line and cut made with the old one.
    if (!fontsMade || baseFont != cachedFont) {
        fontsMade = true;
        cachedFont = baseFont;
        styled[Plain] = baseFont;
        styled[Bold] = baseFont;
        styled[Bold].setBold(true);
        styled[Italic] = baseFont;
        styled[Italic].setItalic(true);
        forgetAll();
    }
    return styled[style];
}

void StaticTextCache::forgetAll()
{
    for (QHash<QString, QStaticText>& each : lines)
        each.clear();
    for (QHash<QString, Cut>& each : cuts)
        each.clear();
    lineCount = 0;
}

const QStaticText& StaticTextCache::line(const QString& text, const QFont& baseFont, Style style)
{
    const QFont styledFont = font(baseFont, style);
    // Once 4096 lines are stored, the next call empties everything, even for a text already
    // cached, and lays this one out again. The count only grows on a miss.
    if (lineCount >= kMaxLines)
        forgetAll();
    QHash<QString, QStaticText>& ofStyle = lines[style];
    auto found = ofStyle.find(text);
    if (found == ofStyle.end()) {
        QStaticText laidOut(text);
        laidOut.setTextFormat(Qt::PlainText);
        laidOut.setPerformanceHint(QStaticText::AggressiveCaching);
        laidOut.prepare(QTransform(), styledFont);
        found = ofStyle.insert(text, laidOut);
        ++lineCount;
    }
    return *found;
}

const QStaticText& StaticTextCache::fittedLine(const QString& text, const QFont& baseFont, Style style,
                                               int width)
{
    const QStaticText& whole = line(text, baseFont, style);
    // A line that fits never touches cuts, so cuts only holds texts that were once too wide.
    if (whole.size().width() <= width)
        return whole;
    Cut& cut = cuts[style][text];
    // A null text marks a Cut just default-made by operator[]. A new width recomputes it, so each
    // text keeps only the cut for its last width.
    if (cut.text.isNull() || cut.width != width) {
        cut.width = width;
        // Never null, so that an empty cut is known as worked out.
        cut.text = QFontMetricsF(font(baseFont, style)).elidedText(text, Qt::ElideRight, width);
        if (cut.text.isNull())
            cut.text = QLatin1String("");
    }
    // A copy: laying the cut out may empty the caches it lives in.
    const QString cutText = cut.text;
    return line(cutText, baseFont, style);
}
