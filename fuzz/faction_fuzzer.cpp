// A faction file in a copy of the bundled data set: any file gives its group definitions for a field guide,
// with their units and the options of the option files it names, or a report, without a crash, a leak or
// undefined behaviour.
#include "FuzzGameData.h"
#include "FuzzTempFolder.h"
#include "data/VHXMLTranslator.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const FuzzTempFolder folder;
    static VHXMLTranslator reader(FuzzGameData::CopyInto(folder));
    static const bool loaded = (reader.SetReadingThreads(1), reader.LoadBaseFiles());
    if (!loaded)
        __builtin_trap();
    reader.ClearLoadReport();

    folder.Write("fuzz_faction.xml", std::string_view(reinterpret_cast<const char*>(data), size));
    const std::vector<GroupDef> definitions =
        reader.LoadFactionFile("fuzz_faction.xml", "AC-FH", {"options_common.xml"}, {"Siege", "Standard"});
    return definitions.empty() ? 0 : 0;
}
