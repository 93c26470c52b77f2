// A card file of the data folder, read with the bundled weapons and perks: any file is read or skipped
// with a report, with its variants, without a crash, a leak or undefined behaviour.
#include "FuzzGameData.h"
#include "FuzzTempFolder.h"
#include "data/VHXMLTranslator.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

// A data folder with the bundled weapons and perks, no rule sets and one card file.
const FuzzTempFolder& CardFolder()
{
    static const FuzzTempFolder folder;
    static const bool prepared = [] {
        folder.Write("rulesets.xml", "<rulesets/>");
        folder.Copy(FuzzGameData::Folder() + "weapons.xml", "weapons.xml");
        folder.Copy(FuzzGameData::Folder() + "perks.xml", "perks.xml");
        folder.MakeFolder("datacards");
        return true;
    }();
    return prepared ? folder : folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const FuzzTempFolder& folder = CardFolder();
    folder.Write("datacards/Fuzz.xml", std::string_view(reinterpret_cast<const char*>(data), size));
    VHXMLTranslator reader(folder.Path().string());
    reader.SetReadingThreads(1);
    reader.LoadBaseFiles();
    const Datacard card = reader.GetDatacard("Fuzz");
    return card.GetName().empty() ? 0 : 0;
}
