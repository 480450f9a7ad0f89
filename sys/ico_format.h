#pragma once
// The standard icon file format (an ICONDIR, its ICONDIRENTRY list and the images), read and
// written without the window system, so that what the programs write and what they accept is
// fixed here and tested on every build.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kv::sys {

// A square picture, 16 by 16 unless made otherwise: colours with alpha, and the mask that says
// which pixels let the background through. All black and opaque when made.
struct IconPicture {
    explicit IconPicture(int side = 16);
    std::size_t pixels() const { return colors.size(); }

    int side;
    // 0xAARRGGBB, row by row from the top.
    std::vector<std::uint32_t> colors;
    std::vector<bool> transparent;
    bool operator==(const IconPicture&) const = default;
};

// A complete icon file holding each picture, in their order, as one 32-bit image with its AND
// mask.
std::string EncodeIcoFile(const std::vector<IconPicture>& pictures);

// Where one image of an icon file lies in it.
struct IcoImage {
    std::size_t offset = 0;
    std::size_t size = 0;
    int width = 0; // pixels
    int bitCount = 0;
};

// The image of an icon file that suits a picture of `pixels` by `pixels` best: the smallest one
// not below that size (a larger picture reduces better than a smaller one grows), else the
// largest; among equal sizes the one with the most colours. Throws InvalidIconFile(path) when
// the file is no icon file or is damaged: a directory or an image that does not fit in the file,
// or an image whose header promises more bytes than its entry holds.
IcoImage ChooseIcoImage(std::string_view file, int pixels, std::string_view path);

// The chosen image's pixels at its own size as the window system makes them of it, for the simple
// images that icon files mostly hold: square, uncompressed, with 4, 8, 24 or 32 bits per pixel.
// Colours keep the alpha of a 32-bit image (0 for the others) and, where the mask lets the
// background through, their own value. None for every other image, which the window system
// decodes itself.
std::optional<IconPicture> DecodeIcoImage(std::string_view file, const IcoImage& image);

// The picture as an icon file keeps it: colours without any alpha get it from the mask, so that
// it looks the same whether a reader blends by alpha or by mask.
IconPicture ForIcoFile(const IconPicture& decoded);

} // namespace kv::sys
