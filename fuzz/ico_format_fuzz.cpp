// Icon files from the share, whatever they hold: an image that the reader accepts must lie inside
// the file and be the one the rule of sizes picks among the directory's entries, read plainly
// here; whether a file is accepted must not depend on the size asked for; and the pictures that the
// writer writes, made of the input's bytes at the sizes that the saving writes, must be accepted
// and read back pixel for pixel, each chosen for its own size.
#include "fuzz_check.h"
#include "sys/ico_format.h"
#include "sys/icons.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using kv::sys::IcoImage;
using kv::sys::IconPicture;

std::uint32_t U16At(std::string_view data, std::size_t at) {
    return static_cast<unsigned char>(data[at]) | static_cast<std::uint32_t>(static_cast<unsigned char>(data[at + 1]))
                                                      << 8;
}

std::uint32_t U32At(std::string_view data, std::size_t at) {
    return U16At(data, at) | U16At(data, at + 2) << 16;
}

// An entry of the directory as the file states it: its width, and its colour depth as its own
// header states it (a PNG image has none, so the entry's is taken).
struct Entry {
    int width;
    int bitCount;
};

std::vector<Entry> PlainEntries(std::string_view file) {
    std::vector<Entry> entries;
    const std::size_t count = U16At(file, 4);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = 6 + 16 * i;
        const std::string_view image = file.substr(U32At(file, at + 12), U32At(file, at + 8));
        const bool png = image.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8);
        const int width = static_cast<unsigned char>(file[at]);
        entries.push_back({width == 0 ? 256 : width, static_cast<int>(png ? U16At(file, at + 6) : U16At(image, 14))});
    }
    return entries;
}

// The smallest width not below `pixels`, else the largest; the most colours among equal widths.
Entry PlainChoice(const std::vector<Entry>& entries, int pixels) {
    std::optional<Entry> best;
    for (const Entry& e : entries) {
        const bool better = !best || ((e.width >= pixels) != (best->width >= pixels) ? e.width >= pixels
                                      : e.width != best->width ? (e.width >= pixels) == (e.width < best->width)
                                                               : e.bitCount > best->bitCount);
        if (better)
            best = e;
    }
    return *best;
}

std::optional<IcoImage> Chosen(std::string_view file, int pixels) {
    try {
        return kv::sys::ChooseIcoImage(file, pixels, "fuzz.ico");
    } catch (const kv::sys::IconError&) {
        return std::nullopt;
    }
}

IconPicture PictureOf(std::string_view input, int side) {
    IconPicture picture(side);
    if (input.empty())
        return picture;
    for (std::size_t i = 0; i < picture.pixels(); ++i) {
        std::uint32_t color = 0;
        for (std::size_t b = 0; b < 4; ++b)
            color = color << 8 | static_cast<unsigned char>(input[(4 * i + b) % input.size()]);
        picture.colors[i] = color;
        picture.transparent[i] = (static_cast<unsigned char>(input[i % input.size()]) >> (i % 8) & 1) != 0;
    }
    return picture;
}

// The colours and the mask of a 32-bit image, both stored from the bottom row up.
IconPicture PlainPicture(std::string_view image) {
    IconPicture picture(static_cast<int>(U32At(image, 4)));
    const auto side = static_cast<std::size_t>(picture.side);
    const std::size_t colors = U32At(image, 0);
    const std::size_t mask = colors + side * side * 4;
    const std::size_t maskRow = (side + 31) / 32 * 4;
    for (std::size_t row = 0; row < side; ++row)
        for (std::size_t column = 0; column < side; ++column) {
            const std::size_t stored = side - 1 - row;
            picture.colors[row * side + column] = U32At(image, colors + (stored * side + column) * 4);
            const auto bits = static_cast<unsigned char>(image[mask + stored * maskRow + column / 8]);
            picture.transparent[row * side + column] = (bits & (0x80 >> (column % 8))) != 0;
        }
    return picture;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    const std::optional<IcoImage> small = Chosen(file, kv::sys::kSmallIconPixels);
    for (const int pixels : {1, kv::sys::kSmallIconPixels, 32, 256, 1000}) {
        const std::optional<IcoImage> image = pixels == kv::sys::kSmallIconPixels ? small : Chosen(file, pixels);
        FUZZ_CHECK(image.has_value() == small.has_value());
        if (!image)
            continue;
        FUZZ_CHECK(image->offset <= file.size() && image->size <= file.size() - image->offset);
        const Entry expected = PlainChoice(PlainEntries(file), pixels);
        FUZZ_CHECK(image->width == expected.width && image->bitCount == expected.bitCount);
    }
    // Whatever the chosen image holds, decoding it reads only its own bytes.
    if (small)
        kv::sys::DecodeIcoImage(file, *small);

    std::vector<IconPicture> pictures;
    for (const int side : kv::sys::kSavedIconPixels)
        pictures.push_back(PictureOf(file, side));
    const std::string written = kv::sys::EncodeIcoFile(pictures);
    std::size_t end = 6 + 16 * pictures.size();
    for (const IconPicture& picture : pictures) {
        const std::optional<IcoImage> image = Chosen(written, picture.side);
        FUZZ_CHECK(image && image->width == picture.side && image->bitCount == 32);
        FUZZ_CHECK(image->offset == end);
        end += image->size;
        FUZZ_CHECK(PlainPicture(std::string_view(written).substr(image->offset, image->size)) == picture);
        FUZZ_CHECK(kv::sys::DecodeIcoImage(written, *image) == picture);
    }
    FUZZ_CHECK(end == written.size());
    return 0;
}
