/*
 * Decodes the bytes of a BMP file into rows of 0xRRGGBB values, top row first. Both headers are
 * copied and checked before sizes are derived from them, and pixels are read last. A failed check
 * gives an empty optional, not a partial picture.
 */
#include "support/bitmap_file.h"

#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <unordered_set>

namespace e2e {

std::size_t Bitmap::DistinctColours() const {
    return std::unordered_set<std::uint32_t>(pixels.begin(), pixels.end()).size();
}

std::optional<Bitmap> ReadBitmapFile(std::string_view bytes) {
    BITMAPFILEHEADER file{};
    BITMAPINFOHEADER info{};
    if (bytes.size() < sizeof file + sizeof info)
        return std::nullopt;
    // Copied, because the bytes of a string view need not be aligned for these structures.
    std::memcpy(&file, bytes.data(), sizeof file);
    std::memcpy(&info, bytes.data() + sizeof file, sizeof info);
    if (file.bfType != 0x4D42 || info.biBitCount != 24 || info.biCompression != BI_RGB || info.biWidth <= 0 ||
        info.biHeight == 0 || file.bfSize != bytes.size())
        return std::nullopt;

    Bitmap picture;
    picture.width = info.biWidth;
    picture.height = std::abs(info.biHeight);
    const auto width = static_cast<std::size_t>(picture.width);
    const auto height = static_cast<std::size_t>(picture.height);
    // BMP rows are padded to a multiple of four bytes: a width of 3 has 9 bytes of pixels and a
    // stride of 12.
    const std::size_t stride = (width * 3 + 3) & ~std::size_t{3};
    if (file.bfOffBits + stride * height > bytes.size())
        return std::nullopt;

    picture.pixels.resize(width * height);
    for (std::size_t row = 0; row < height; ++row) {
        // Positive heights are stored bottom-up.
        const std::size_t stored = info.biHeight > 0 ? height - 1 - row : row;
        const auto* line = reinterpret_cast<const unsigned char*>(bytes.data() + file.bfOffBits + stored * stride);
        for (std::size_t x = 0; x < width; ++x) {
            const unsigned char* bgr = line + 3 * x;
            // Blue is stored first: the bytes 10 20 30 (hex) become 0x302010.
            picture.pixels[row * width + x] =
                static_cast<std::uint32_t>(bgr[2]) << 16 | static_cast<std::uint32_t>(bgr[1]) << 8 | bgr[0];
        }
    }
    return picture;
}

} // namespace e2e
