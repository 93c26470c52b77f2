/*
 * Reads a picture file's pixel size from its header without decoding it. FromFile opens the file
 * once and tries the PNG, JPEG and BMP readers in turn on the rewound stream. The first reader
 * that succeeds sets the size. A file that exists but cannot be opened or recognised still yields
 * a picture with 0 by 0.
 */
#include "model/VHPicture.h"

#include "model/VHNumbers.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>

namespace {

using Bytes = std::array<unsigned char, 8>;

bool ReadBytes(std::istream& in, unsigned char* buffer, std::size_t count)
{
    in.read(reinterpret_cast<char*>(buffer), static_cast<std::streamsize>(count));
    // gcount counts what was actually read, so a file that ends early fails the read.
    return static_cast<std::size_t>(in.gcount()) == count;
}

std::uint32_t BigEndian32(const unsigned char* bytes)
{
    // Bytes 00 00 01 02 give 258; the little-endian reader takes the same bytes in reverse order.
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
           (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
}

std::uint32_t LittleEndian32(const unsigned char* bytes)
{
    return (std::uint32_t{bytes[3]} << 24) | (std::uint32_t{bytes[2]} << 16) |
           (std::uint32_t{bytes[1]} << 8) | std::uint32_t{bytes[0]};
}

// A PNG starts with its signature and the IHDR chunk: length, "IHDR", width, height.
bool ReadPngSize(std::istream& in, int& width, int& height)
{
    std::array<unsigned char, 24> header{};
    if (!ReadBytes(in, header.data(), header.size()))
        return false;
    static constexpr unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    for (std::size_t index = 0; index < sizeof signature; ++index) {
        if (header[index] != signature[index])
            return false;
    }
    if (header[12] != 'I' || header[13] != 'H' || header[14] != 'D' || header[15] != 'R')
        return false;
    // The 24 bytes are the 8 signature bytes, the 4-byte chunk length, the type at 12 to 15, then
    // width and height. ClampToInt turns a stored value above INT_MAX into INT_MAX rather than a
    // negative size.
    width = ClampToInt(BigEndian32(&header[16]));
    height = ClampToInt(BigEndian32(&header[20]));
    return true;
}

// A JPEG is a chain of marker segments; the first start-of-frame segment holds the size.
bool ReadJpegSize(std::istream& in, int& width, int& height)
{
    unsigned char start[2];
    if (!ReadBytes(in, start, 2) || start[0] != 0xFF || start[1] != 0xD8)
        return false;
    for (;;) {
        unsigned char byte = 0;
        if (!ReadBytes(in, &byte, 1))
            return false;
        if (byte != 0xFF)
            return false;
        unsigned char marker = 0xFF;
        while (marker == 0xFF) { // fill bytes may precede a marker
            if (!ReadBytes(in, &marker, 1))
                return false;
        }
        if (marker == 0xD9 || marker == 0xDA) // end of image or start of scan before any frame
            return false;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) // markers without a segment
            continue;
        unsigned char lengthBytes[2];
        if (!ReadBytes(in, lengthBytes, 2))
            return false;
        // The length counts its own two bytes, so a value below 2 cannot be valid and length - 2
        // bytes follow.
        const int length = (lengthBytes[0] << 8) | lengthBytes[1];
        if (length < 2)
            return false;
        // C4, C8 and CC lie in the frame range but carry no frame header.
        const bool startOfFrame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) {
            unsigned char frame[5];
            if (length < 7 || !ReadBytes(in, frame, sizeof frame))
                return false;
            // The frame holds a precision byte, then height and width in two bytes each, hence at
            // least 7 with the length: 08 01 E0 02 80 gives height 480, width 640.
            height = (frame[1] << 8) | frame[2];
            width = (frame[3] << 8) | frame[4];
            return true;
        }
        if (!in.seekg(length - 2, std::ios::cur))
            return false;
    }
}

// A bitmap file header is followed by the info header with the width and height (negative
// for rows stored top down).
bool ReadBmpSize(std::istream& in, int& width, int& height)
{
    std::array<unsigned char, 26> header{};
    if (!ReadBytes(in, header.data(), header.size()) || header[0] != 'B' || header[1] != 'M')
        return false;
    const auto magnitude = [](std::uint32_t value) {
        // A stored negative value is negated in unsigned arithmetic: 0xFFFFFE20 gives 480, and
        // 0x80000000 stays 2147483648 and clamps to INT_MAX.
        const std::uint32_t positive = (value & 0x80000000u) ? ~value + 1 : value;
        return ClampToInt(positive);
    };
    width = magnitude(LittleEndian32(&header[18]));
    height = magnitude(LittleEndian32(&header[22]));
    return true;
}

} // namespace

std::optional<VHPicture> VHPicture::FromFile(const std::string& path)
{
    std::error_code error;
    // is_regular_file follows links; its error_code form reports a failure as false instead of
    // throwing.
    if (path.empty() || !std::filesystem::is_regular_file(path, error))
        return std::nullopt;
    VHPicture picture;
    picture.path = path;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return picture;
    for (const auto reader : {ReadPngSize, ReadJpegSize, ReadBmpSize}) {
        // A failed reader can leave the stream failed and moved; clearing and rewinding gives the
        // next reader the file from its first byte.
        in.clear();
        in.seekg(0);
        int width = 0;
        int height = 0;
        if (reader(in, width, height)) {
            picture.width = width;
            picture.height = height;
            break;
        }
    }
    return picture;
}
