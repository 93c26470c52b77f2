// The link-item splitter and the percent coding of links: no crash, no undefined behaviour, Split keeps its
// promise on the number of items, and quoting and percent coding give back what they were given.
#include "files/VHLinkItems.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void Fail(const char* what)
{
    std::fprintf(stderr, "link items: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The first byte is the most items the caller takes, the rest the text.
    const std::size_t maxItems = data[0];
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);

    // Split reads up to the first NUL character.
    const std::string splitText = text.substr(0, text.find('\0'));
    const std::vector<VHLinkItems::Item> items = VHLinkItems::Split(text, maxItems);
    if (items.size() > maxItems + 1)
        Fail("Split returned more items than it promises");

    if (VHLinkItems::PercentDecode(VHLinkItems::PercentEncode(text)) != text)
        Fail("percent coding does not give back the text");

    // A quoted item splits back into itself.
    const std::string& item = splitText;
    if (!item.empty()) {
        const std::vector<VHLinkItems::Item> back = VHLinkItems::Split(VHLinkItems::Quote(item), 1);
        if (back.size() != 1 || back[0].text != item)
            Fail("a quoted item does not split back into itself");
    }
    return 0;
}
