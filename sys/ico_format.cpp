/*
 * Reads and writes icon files as plain byte strings, field by field. For reading, ChooseIcoImage
 * walks the directory, checks each image listed there and returns where the best one lies;
 * DecodeIcoImage then turns that image into pixels and relies on those checks, so it must get the
 * same file content. For writing, ForIcoFile settles a picture's alpha, and EncodeIcoFile lays out
 * the directory and then the images, whose sizes ImageBytes foretells. Nothing is kept between
 * calls.
 */
#include "ico_format.h"

#include "icons.h"

#include <algorithm>
#include <optional>

namespace kv::sys {
namespace {

constexpr std::size_t kDirectorySize = 6;
constexpr std::size_t kEntrySize = 16;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::uint16_t kIconType = 1;
constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1a\n", 8};

// Low byte first, whatever the processor: 0x0102 goes out as 02 01.
void PutU16(std::string& out, std::uint16_t value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>(value >> 8));
}

void PutU32(std::string& out, std::uint32_t value) {
    PutU16(out, static_cast<std::uint16_t>(value & 0xFFFF));
    PutU16(out, static_cast<std::uint16_t>(value >> 16));
}

// The casts through unsigned char keep a byte such as 0x89 from being sign-extended where char is
// signed. There is no bounds check: the caller must know that both bytes exist.
std::uint32_t GetU16(std::string_view data, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(data[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(data[at + 1])) << 8;
}

std::uint32_t GetU32(std::string_view data, std::size_t at) {
    return GetU16(data, at) | GetU16(data, at + 2) << 16;
}

// Bytes of one row of a bottom-up DIB: rows are padded to whole 32-bit words.
std::uint64_t RowBytes(std::uint64_t width, std::uint64_t bitsPerPixel) {
    // 17 pixels at 1 bit give 48 / 32 = 1 word, 4 bytes; 33 pixels give 2 words, 8 bytes.
    return (width * bitsPerPixel + 31) / 32 * 4;
}

// The bits per pixel of a sound image, or none when its bytes are not what its header says.
std::optional<int> CheckedBitCount(std::string_view image, std::uint32_t directoryBitCount) {
    // A PNG has no DIB header to check, so the directory's own bit count is taken for it.
    if (image.substr(0, kPngSignature.size()) == kPngSignature)
        return static_cast<int>(directoryBitCount);
    // The fixed offsets read below end at byte 35, so a whole 40-byte header must be there first.
    if (image.size() < kInfoHeaderSize)
        return std::nullopt;
    const std::uint32_t headerSize = GetU32(image, 0);
    const auto width = static_cast<std::int32_t>(GetU32(image, 4));
    const auto doubleHeight = static_cast<std::int32_t>(GetU32(image, 8));
    const std::uint32_t bitCount = GetU16(image, 14);
    const std::uint32_t compression = GetU32(image, 16);
    const std::uint32_t colorsUsed = GetU32(image, 32);
    // Read as signed, a top-down image has a negative height and is refused here.
    if (headerSize < kInfoHeaderSize || headerSize > image.size() || width <= 0 || doubleHeight <= 0)
        return std::nullopt;
    switch (bitCount) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
        break;
    default:
        return std::nullopt;
    }
    // Compressed images carry their own sizes; the system judges those.
    if (compression == 0) {
        // Zero colours used means a full palette up to 8 bits (256 entries at 8) and none above.
        const std::uint64_t palette = colorsUsed != 0 ? colorsUsed : bitCount <= 8 ? 1u << bitCount : 0u;
        // The header's height counts the colour rows and the mask rows together. A 16 by 16 image
        // at 4 bits needs 40 + 16 * 4 + 16 * (8 + 4) = 296 bytes.
        const std::uint64_t rows = static_cast<std::uint64_t>(doubleHeight) / 2;
        const std::uint64_t needed = headerSize + palette * 4 +
                                     rows * (RowBytes(static_cast<std::uint64_t>(width), bitCount) +
                                             RowBytes(static_cast<std::uint64_t>(width), 1));
        if (needed > image.size())
            return std::nullopt;
    }
    return static_cast<int>(bitCount);
}

// True when `candidate` suits a picture of `pixels` better than `best`.
bool Suits(const IcoImage& candidate, const IcoImage& best, int pixels) {
    // Reaching the wanted size counts first, then the nearest width, then the depth. For 20
    // pixels, 32 beats both 16 and 48. A full tie returns false, so the earlier image of the file
    // stays.
    const bool candidateCovers = candidate.width >= pixels;
    const bool bestCovers = best.width >= pixels;
    if (candidateCovers != bestCovers)
        return candidateCovers;
    if (candidate.width != best.width)
        return candidateCovers ? candidate.width < best.width : candidate.width > best.width;
    return candidate.bitCount > best.bitCount;
}

// The colour of pixel `column` of a row of an uncompressed image, 0xAARRGGBB; none for an index
// beyond the palette.
std::optional<std::uint32_t> ColorAt(std::string_view row, int column, int bitCount, std::string_view palette) {
    const auto at = static_cast<std::size_t>(column);
    if (bitCount == 32)
        return GetU32(row, at * 4);
    if (bitCount == 24)
        return GetU16(row, at * 3) | static_cast<std::uint32_t>(static_cast<unsigned char>(row[at * 3 + 2])) << 16;
    const std::uint32_t byte = static_cast<unsigned char>(row[at * static_cast<std::size_t>(bitCount) / 8]);
    // At 4 bits a byte holds two pixels, the left one in its high half: column 5 is the low half
    // of byte 2.
    const std::uint32_t index = bitCount == 8 ? byte : (column % 2 == 0 ? byte >> 4 : byte & 0x0F);
    // A palette may be shorter than the indexes reach: with 10 colours it has 40 bytes, and index
    // 10 would need 44.
    if ((index + 1) * 4 > palette.size())
        return std::nullopt;
    // The palette's fourth byte is reserved, no alpha.
    return GetU32(palette, index * 4) & 0xFFFFFFu;
}

} // namespace

// Members are initialised in the order the struct declares them, so `side` must stay before
// `colors`, and `colors` before `transparent`, which takes its size.
IconPicture::IconPicture(int pictureSide)
    : side(pictureSide), colors(static_cast<std::size_t>(side) * static_cast<std::size_t>(side)),
      transparent(colors.size()) {}

std::optional<IconPicture> DecodeIcoImage(std::string_view file, const IcoImage& image) {
    const std::string_view bytes = file.substr(image.offset, image.size);
    // ChooseIcoImage has checked that an uncompressed image holds what its header promises.
    if (bytes.substr(0, kPngSignature.size()) == kPngSignature)
        return std::nullopt;
    const int side = image.width;
    const std::uint32_t headerSize = GetU32(bytes, 0);
    const int bitCount = static_cast<int>(GetU16(bytes, 14));
    // The header must agree with the directory's width and have exactly twice that height. The
    // size check was made with the header's numbers, so this agreement is what lets the loops
    // below run to `side`.
    if (GetU32(bytes, 4) != static_cast<std::uint32_t>(side) ||
        GetU32(bytes, 8) != 2u * static_cast<std::uint32_t>(side) || GetU32(bytes, 16) != 0 ||
        (bitCount != 4 && bitCount != 8 && bitCount != 24 && bitCount != 32))
        return std::nullopt;
    // A palette beside true colours, or longer than the indexes reach, is left to the system.
    const std::uint32_t colorsUsed = GetU32(bytes, 32);
    const std::size_t fullPalette = bitCount > 8 ? 0 : std::size_t{1} << bitCount;
    if (colorsUsed > fullPalette)
        return std::nullopt;
    const std::size_t paletteSize = colorsUsed != 0 ? colorsUsed : fullPalette;
    const std::string_view palette = bytes.substr(headerSize, paletteSize * 4);
    const auto width = static_cast<std::uint64_t>(side);
    const auto colorRow = static_cast<std::size_t>(RowBytes(width, static_cast<std::uint64_t>(bitCount)));
    const auto maskRow = static_cast<std::size_t>(RowBytes(width, 1));
    // The parts follow each other without gaps: header, palette, colour rows, mask rows. For 32
    // pixels at 8 bits with a 40-byte header, the colours start at 1064 and the mask at 2088.
    const std::size_t colors = headerSize + paletteSize * 4;
    const std::size_t mask = colors + colorRow * static_cast<std::size_t>(side);

    IconPicture picture(side);
    // Both images run from the bottom row up.
    for (int row = 0; row < side; ++row) {
        const auto fromBottom = static_cast<std::size_t>(side - 1 - row);
        const std::string_view colorBytes = bytes.substr(colors + fromBottom * colorRow, colorRow);
        const std::string_view maskBytes = bytes.substr(mask + fromBottom * maskRow, maskRow);
        for (int column = 0; column < side; ++column) {
            const auto i = static_cast<std::size_t>(row * side + column);
            const std::optional<std::uint32_t> color = ColorAt(colorBytes, column, bitCount, palette);
            if (!color)
                return std::nullopt;
            picture.colors[i] = *color;
            const auto maskByte = static_cast<unsigned char>(maskBytes[static_cast<std::size_t>(column / 8)]);
            // The leftmost pixel is the highest bit: column 10 is tested with 0x20 in byte 1.
            picture.transparent[i] = (maskByte & (0x80u >> (column % 8))) != 0;
        }
    }
    return picture;
}

IconPicture ForIcoFile(const IconPicture& decoded) {
    // A single pixel with alpha is enough to return the picture unchanged; only when all alpha is
    // 0 does the mask decide, turning an opaque 0x00112233 into 0xFF112233.
    const bool hasAlpha =
        std::any_of(decoded.colors.begin(), decoded.colors.end(), [](std::uint32_t c) { return (c >> 24) != 0; });
    if (hasAlpha)
        return decoded;
    IconPicture picture = decoded;
    for (std::size_t i = 0; i < decoded.pixels(); ++i)
        // Where the mask lets the background through, black leaves it as it is.
        picture.colors[i] = decoded.transparent[i] ? 0u : (decoded.colors[i] & 0xFFFFFFu) | 0xFF000000u;
    return picture;
}

namespace {

// Must equal what PutImage appends, since the directory's sizes and offsets are computed from it
// before any image is written. A side of 16 gives 40 + (64 + 4) * 16 = 1128.
std::uint32_t ImageBytes(const IconPicture& picture) {
    const auto side = static_cast<std::uint64_t>(picture.side);
    return static_cast<std::uint32_t>(kInfoHeaderSize + (RowBytes(side, 32) + RowBytes(side, 1)) * side);
}

void PutImage(std::string& out, const IconPicture& picture) {
    const auto side = static_cast<std::uint32_t>(picture.side);
    PutU32(out, static_cast<std::uint32_t>(kInfoHeaderSize));
    PutU32(out, side);
    PutU32(out, side * 2); // the colour image and the mask, one above the other
    PutU16(out, 1);
    PutU16(out, 32);
    PutU32(out, 0); // uncompressed
    PutU32(out, ImageBytes(picture) - static_cast<std::uint32_t>(kInfoHeaderSize));
    PutU32(out, 0);
    PutU32(out, 0);
    PutU32(out, 0);
    PutU32(out, 0);

    // Both images run from the bottom row up.
    const auto at = [&](int row, int column) { return static_cast<std::size_t>(row * picture.side + column); };
    // Rows of 32-bit pixels are whole words already, so they need no padding.
    for (int row = picture.side - 1; row >= 0; --row)
        for (int column = 0; column < picture.side; ++column)
            PutU32(out, picture.colors[at(row, column)]);
    const auto maskRow = static_cast<std::size_t>(RowBytes(side, 1));
    for (int row = picture.side - 1; row >= 0; --row) {
        // Starts as zeros at the padded length, so the padding bytes and the opaque pixels need no
        // writing.
        std::string bits(maskRow, '\0');
        // The first pixel is the highest bit of the first byte.
        for (int column = 0; column < picture.side; ++column)
            if (picture.transparent[at(row, column)])
                bits[static_cast<std::size_t>(column / 8)] |= static_cast<char>(0x80u >> (column % 8));
        out += bits;
    }
}

} // namespace

// Each side must be from 1 to 256, as an entry has one byte for it.
std::string EncodeIcoFile(const std::vector<IconPicture>& pictures) {
    std::size_t total = kDirectorySize + kEntrySize * pictures.size();
    for (const IconPicture& picture : pictures)
        total += ImageBytes(picture);
    std::string out;
    out.reserve(total);
    PutU16(out, 0);
    PutU16(out, kIconType);
    PutU16(out, static_cast<std::uint16_t>(pictures.size()));

    // Images start right after the last entry. For sides 16 and 32 the first lies at 6 + 2 * 16 =
    // 38 and the second at 38 + 1128 = 1166.
    auto offset = static_cast<std::uint32_t>(kDirectorySize + kEntrySize * pictures.size());
    for (const IconPicture& picture : pictures) {
        // 256 pixels are written as 0.
        const auto side = static_cast<char>(picture.side & 0xFF);
        out.push_back(side);
        out.push_back(side);
        out.push_back(0); // no palette
        out.push_back(0);
        PutU16(out, 1);  // planes
        PutU16(out, 32); // bits per pixel
        PutU32(out, ImageBytes(picture));
        PutU32(out, offset);
        offset += ImageBytes(picture);
    }
    // Same order as the entries, or their offsets would point at the wrong images.
    for (const IconPicture& picture : pictures)
        PutImage(out, picture);
    return out;
}

IcoImage ChooseIcoImage(std::string_view file, int pixels, std::string_view path) {
    if (file.size() < kDirectorySize || GetU16(file, 0) != 0 || GetU16(file, 2) != kIconType)
        throw InvalidIconFile(path);
    const std::size_t count = GetU16(file, 4);
    // The whole entry list must fit, so the loop can read any entry without further checks.
    if (count == 0 || kDirectorySize + count * kEntrySize > file.size())
        throw InvalidIconFile(path);

    std::optional<IcoImage> best;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t entry = kDirectorySize + i * kEntrySize;
        const auto width = static_cast<unsigned char>(file[entry]);
        IcoImage image;
        image.width = width == 0 ? 256 : width;
        image.size = GetU32(file, entry + 8);
        image.offset = GetU32(file, entry + 12);
        // The offset is compared first so that the subtraction cannot wrap; adding offset and size
        // could overflow where size_t has 32 bits.
        if (image.offset > file.size() || image.size > file.size() - image.offset)
            throw InvalidIconFile(path);
        const std::optional<int> bitCount =
            CheckedBitCount(file.substr(image.offset, image.size), GetU16(file, entry + 6));
        // One damaged image refuses the whole file, even if another would have been chosen.
        if (!bitCount)
            throw InvalidIconFile(path);
        image.bitCount = *bitCount;
        if (!best || Suits(image, *best, pixels))
            best = image;
    }
    // Holds a value here: `count` is not 0, and the first image is taken without comparison.
    return *best;
}

} // namespace kv::sys
