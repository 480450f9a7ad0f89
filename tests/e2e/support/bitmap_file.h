#pragma once
// Reads the pictures that the screenshots write back, to judge them: uncompressed 24-bit BMP
// files only, the kind the driver writes.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace e2e {

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels; // 0xRRGGBB, top row first

    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
    std::size_t DistinctColours() const;
};

// The picture, or nothing when the bytes are no complete uncompressed 24-bit BMP file.
std::optional<Bitmap> ReadBitmapFile(std::string_view bytes);

} // namespace e2e
