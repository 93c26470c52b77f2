#pragma once

#include <string>
#include <vector>

// The item list of a roster link: comma-separated "key=value" items in the comma-text form of a string
// list (double quotes around an item that holds a comma, a blank, a double quote or a control character,
// a doubled double quote standing for one inside), and the percent coding of the link's URL form.
class VHLinkItems {
public:
    struct Item {
        std::string text;
        // It was written in double quotes; only an unquoted "e" item ends a link.
        bool quoted = false;
        // A comma stands directly in front of it (no blank between): only such an "e" item ends a link.
        bool afterComma = false;
    };

    // Splits comma text: characters 1 to 32 before an item are skipped; a quoted item runs to its closing
    // quote (or the end); any other item runs to the next comma or character 1 to 32. A blank therefore
    // separates items as a comma does, and a comma at the very end adds an empty item. A NUL character
    // ends the text. Stops after maxItems + 1 items, so a caller can refuse a list that is too long
    // without splitting all of it.
    static std::vector<Item> Split(const std::string& text, std::size_t maxItems);
    // The item as it stands in a link: as it is, or quoted when it holds a comma, a blank, a double quote
    // or a control character.
    static std::string Quote(const std::string& item);
    // "%" followed by two hexadecimal digits becomes that byte; every other character stays.
    static std::string PercentDecode(const std::string& text);
    // Encodes "%", blanks, double quotes, control characters and bytes past ASCII, so that the URL form
    // of a link is one word that desktop URL handlers pass on whole.
    static std::string PercentEncode(const std::string& text);
};
