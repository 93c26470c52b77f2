// The XML document reader of the game data: any bytes, in any of the encodings it takes, are parsed or
// refused with a reason; nothing crashes, leaks or reads past the buffer.
#include "data/VHXmlDocument.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    VHXmlDocument document;
    const bool loaded =
        document.LoadBytes(std::string(reinterpret_cast<const char*>(data), size), "fuzz.xml");
    if (loaded != document.IsLoaded() || loaded == !document.Error().empty() ||
        loaded == !document.Reason().empty()) {
        std::fprintf(stderr, "xml document: result, state and error disagree\n");
        std::abort();
    }
    // Walk every node as the readers do, without recursion (documents may nest deeply).
    const pugi::xml_node root = document.Root();
    std::size_t textBytes = 0;
    for (pugi::xml_node node = root; node;) {
        for (pugi::xml_attribute attribute : node.attributes())
            textBytes += std::strlen(attribute.name()) + std::strlen(attribute.value());
        textBytes += std::strlen(node.value());
        if (node.first_child()) {
            node = node.first_child();
            continue;
        }
        while (node && node != root && !node.next_sibling())
            node = node.parent();
        node = node == root ? pugi::xml_node() : node.next_sibling();
    }
    return textBytes == 0 ? 0 : 0;
}
