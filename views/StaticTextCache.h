#pragma once

#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QString>

// Lines of text laid out once and drawn from then on without shaping them again, in a plain, a bold
// and an italic variant of one base font. Painting a grid draws the same few hundred lines over and
// over; laying each out anew cost more than everything else a repaint does. The cache empties itself
// when the base font changes and when it has grown past a bound.
class StaticTextCache {
public:
    enum Style { Plain, Bold, Italic };

    // The line laid out in the style of the base font; valid until the next call.
    const QStaticText& line(const QString& text, const QFont& baseFont, Style style);
    // The line as it fits in width pixels: whole, or cut to end in "…" where the width ends (empty when
    // not even that fits). The cut is worked out once for a text and a width.
    const QStaticText& fittedLine(const QString& text, const QFont& baseFont, Style style, int width);
    // The style's variant of the base font.
    QFont font(const QFont& baseFont, Style style);

private:
    static constexpr int kMaxLines = 4096;

    bool fontsMade = false;
    QFont cachedFont;
    QFont styled[3];
    QHash<QString, QStaticText> lines[3];
    // Texts too wide for the width they were last fitted to, with that width and their cut.
    struct Cut {
        int width = 0;
        QString text;
    };
    QHash<QString, Cut> cuts[3];
    int lineCount = 0;

    void forgetAll();
};
