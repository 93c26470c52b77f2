// Names reach the widgets that read "&" as a mnemonic marker with every "&" doubled, and show as typed.
#include "views/MnemonicText.h"

#include <gtest/gtest.h>

namespace {

// Escaping and then showing gives back each name, including one already doubled, a lone "&" and
// the empty string.
TEST(MnemonicText, NamesShowAsTyped)
{
    for (const QString& name : {QStringLiteral("Salt & Steel"), QStringLiteral("R&&D"), QStringLiteral("&"),
                                QStringLiteral("&Alpha&"), QString()}) {
        EXPECT_EQ(shownMnemonicText(escapeMnemonic(name)), name) << name.toStdString();
        // Each "&" becomes exactly two.
        EXPECT_EQ(escapeMnemonic(name).count(QLatin1Char('&')), 2 * name.count(QLatin1Char('&')));
    }
}

// Lone markers vanish, even at the end, and "&&" shows as one "&". In "Salt & Steel" only the "&"
// goes, which leaves two spaces.
TEST(MnemonicText, ShownTextDropsTheMarkers)
{
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {{"&File", "File"}, {"Salt & Steel", "Salt  Steel"}, {"Perks && Flaws", "Perks & Flaws"},
                 {"E&xit", "Exit"}, {"trailing&", "trailing"},       {"plain", "plain"}};
    for (const auto& each : cases)
        EXPECT_EQ(shownMnemonicText(QString::fromUtf8(each.text)), QString::fromUtf8(each.shown))
            << each.text;
}

} // namespace
