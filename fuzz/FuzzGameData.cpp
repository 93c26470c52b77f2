#include "FuzzGameData.h"

#include "FuzzTempFolder.h"

#include <cstdio>
#include <cstdlib>

FuzzGameData::FuzzGameData() : reader(Folder()), data(reader)
{
    reader.SetReadingThreads(1);
    if (!reader.LoadBaseFiles()) {
        std::fprintf(stderr, "The data set in %s cannot be read\n", Folder().c_str());
        std::exit(2);
    }
}

std::string FuzzGameData::Folder()
{
    return VH_SOURCE_DIR "/gamedata/xml/";
}

std::string FuzzGameData::CopyInto(const FuzzTempFolder& folder)
{
    folder.CopyContents(Folder());
    return folder.Path().string();
}
