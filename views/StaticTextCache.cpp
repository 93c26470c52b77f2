#include "views/StaticTextCache.h"

QFont StaticTextCache::font(const QFont& baseFont, Style style)
{
    if (!fontsMade || baseFont != cachedFont) {
        fontsMade = true;
        cachedFont = baseFont;
        styled[Plain] = baseFont;
        styled[Bold] = baseFont;
        styled[Bold].setBold(true);
        styled[Italic] = baseFont;
        styled[Italic].setItalic(true);
        for (QHash<QString, QStaticText>& each : lines)
            each.clear();
        lineCount = 0;
    }
    return styled[style];
}

const QStaticText& StaticTextCache::line(const QString& text, const QFont& baseFont, Style style)
{
    const QFont styledFont = font(baseFont, style);
    if (lineCount >= kMaxLines) {
        for (QHash<QString, QStaticText>& each : lines)
            each.clear();
        lineCount = 0;
    }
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
