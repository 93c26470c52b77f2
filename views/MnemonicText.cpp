#include "views/MnemonicText.h"

QString escapeMnemonic(const QString& text)
{
    QString escaped = text;
    return escaped.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

QString shownMnemonicText(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype index = 0; index < text.size(); ++index) {
        if (text[index] == QLatin1Char('&')) {
            // The character after a marker is shown (underlined); after "&&" that is the second "&".
            ++index;
            if (index == text.size())
                break;
        }
        shown += text[index];
    }
    return shown;
}
