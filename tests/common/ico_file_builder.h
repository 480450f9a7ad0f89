#pragma once
// Icon files made byte by byte for the tests: the directory and the headers of the images, so
// that a test gives only the pixels, or bytes of its own, that it is about.

#include <cstdint>
#include <string>
#include <vector>

namespace kv::test {

inline void PutU16(std::string& out, std::uint32_t value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

inline void PutU32(std::string& out, std::uint32_t value) {
    PutU16(out, value & 0xFFFF);
    PutU16(out, value >> 16);
}

// The 40-byte header of an uncompressed square image with its mask.
inline std::string BmpHeader(int side, int bitCount) {
    std::string header;
    PutU32(header, 40);
    PutU32(header, static_cast<std::uint32_t>(side));
    PutU32(header, static_cast<std::uint32_t>(2 * side)); // the colours and the mask
    PutU16(header, 1);
    PutU16(header, static_cast<std::uint32_t>(bitCount));
    header.append(24, '\0');
    return header;
}

// The sizes in bytes of an uncompressed image's parts.
struct BmpLayout {
    std::uint32_t paletteColors;
    std::uint32_t colorRow; // rows are padded to whole 32-bit words
    std::uint32_t maskRow;
};

inline BmpLayout BmpLayoutOf(int side, int bitCount) {
    const auto width = static_cast<std::uint32_t>(side);
    const auto bits = static_cast<std::uint32_t>(bitCount);
    return {bits <= 8 ? 1u << bits : 0u, (width * bits + 31) / 32 * 4, (width + 31) / 32 * 4};
}

// One image of an icon file as its directory entry names it.
struct IcoFileImage {
    int side; // 256 is written as 0
    int bitCount;
    std::string bytes;
};

inline std::string IcoFileOf(const std::vector<IcoFileImage>& images) {
    std::string file;
    PutU16(file, 0);
    PutU16(file, 1);
    PutU16(file, static_cast<std::uint32_t>(images.size()));
    std::size_t offset = 6 + 16 * images.size();
    for (const IcoFileImage& image : images) {
        const char side = static_cast<char>(image.side == 256 ? 0 : image.side);
        file.push_back(side);
        file.push_back(side);
        file.append(2, '\0');
        PutU16(file, 1);
        PutU16(file, static_cast<std::uint32_t>(image.bitCount));
        PutU32(file, static_cast<std::uint32_t>(image.bytes.size()));
        PutU32(file, static_cast<std::uint32_t>(offset));
        offset += image.bytes.size();
    }
    for (const IcoFileImage& image : images)
        file += image.bytes;
    return file;
}

} // namespace kv::test
