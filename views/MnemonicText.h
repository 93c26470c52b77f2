#pragma once

#include <QString>

// Tab bars, group box titles, buttons, check boxes, radio buttons, actions and labels with a buddy read
// "&" as the marker of a keyboard mnemonic. Names come from the player and the game data and are shown
// as they were typed, so they reach those widgets through escapeMnemonic.

// The text with every "&" doubled, which such a widget shows as one "&".
QString escapeMnemonic(const QString& text);
// What such a widget shows of its text: "&&" as "&", a lone "&" dropped.
QString shownMnemonicText(const QString& text);
