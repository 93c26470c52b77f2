// The picture header reader (PNG, JPEG and BMP sizes): any file gives a size that is not negative, or none,
// without crashing, reading past what it read or overflowing.
#include "FuzzTempFolder.h"
#include "model/VHPicture.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const FuzzTempFolder folder;
    const std::string path =
        folder.Write("picture", std::string_view(reinterpret_cast<const char*>(data), size));
    const std::optional<VHPicture> picture = VHPicture::FromFile(path);
    if (!picture || picture->path != path || picture->width < 0 || picture->height < 0) {
        std::fprintf(stderr, "picture: an existing file gave no picture or a negative size\n");
        std::abort();
    }
    return 0;
}
