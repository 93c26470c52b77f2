// An option file in a copy of the bundled data set, read for a definition of the bundled data: any file
// gives the options that apply, or a report, without a crash, a leak or undefined behaviour.
#include "FuzzGameData.h"
#include "FuzzTempFolder.h"
#include "data/VHXMLTranslator.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const FuzzTempFolder folder;
    static VHXMLTranslator reader(FuzzGameData::CopyInto(folder));
    // "Vanguard Lance" of the Foundry Host, filed under "Line Lances".
    static const GroupDef definition = [] {
        reader.SetReadingThreads(1);
        const std::vector<GroupDef> definitions =
            reader.LoadFactionFile("ashen_concord.xml", "AC-FH", {}, {});
        if (definitions.empty())
            std::abort();
        return definitions.front();
    }();
    reader.ClearLoadReport();

    folder.Write("fuzz_options.xml", std::string_view(reinterpret_cast<const char*>(data), size));
    const std::vector<Option> options =
        reader.LoadOptionFile("fuzz_options.xml", definition, "AC-FH", "Ashen Concord", {"Standard"});
    return options.empty() ? 0 : 0;
}
