/*
 * Tests writing, choosing and decoding images of icon files. Pictures go through EncodeIcoFile and
 * come back through ChooseIcoImage, which checks the file and picks an image, and DecodeIcoImage,
 * which turns that image into pixels or leaves it to the system. Files the encoder doesn't make
 * are built by IcoFileWith or by patching bytes at fixed offsets: a 6-byte file header, 16 bytes
 * for each directory entry, then the image with its 40-byte header, at offset 22 when there is one
 * image.
 */
#include "sys/ico_format.h"

#include "sys/icons.h"
#include "tests/common/ico_file_builder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace kv::sys {
namespace {

// Reads two bytes, low one first. The casts matter where char is signed: a byte such as 0xF0 would
// otherwise spread ones over the high bits. The bytes 0x68 0x04 give 0x0468, or 1128. The caller
// makes sure that both bytes exist.
std::uint32_t U16At(const std::string& data, std::size_t at) {
    return static_cast<unsigned char>(data[at]) | static_cast<unsigned char>(data[at + 1]) << 8;
}

std::uint32_t U32At(const std::string& data, std::size_t at) {
    return U16At(data, at) | U16At(data, at + 2) << 16;
}

using test::PutU16;
using test::PutU32;

// An icon file with uncompressed images of the given sizes and colour depths, each with exactly
// the bytes its header asks for.
struct ImageSpec {
    // Serves as the height too, as the test images are square.
    int width;
    int bitCount;
};

std::string IcoFileWith(const std::vector<ImageSpec>& images) {
    std::vector<test::IcoFileImage> files;
    for (const ImageSpec& spec : images) {
        const test::BmpLayout layout = test::BmpLayoutOf(spec.width, spec.bitCount);
        std::string body = test::BmpHeader(spec.width, spec.bitCount);
        // Adds four bytes for each palette colour, then the colour and mask rows. A 32-bit image
        // 16 wide has no palette, rows of 64 and 4 bytes, and so 68 * 16 = 1088 bytes after its
        // header. The filler 0x55 is index 85 in an 8-bit image and index 5 in a 4-bit one.
        body.append(layout.paletteColors * 4 +
                        (layout.colorRow + layout.maskRow) * static_cast<std::uint32_t>(spec.width),
                    '\x55');
        files.push_back({spec.width, spec.bitCount, body});
    }
    return test::IcoFileOf(files);
}

// Each pixel has its own colour, so a swapped row or column shows. The mask repeats every three
// pixels, which doesn't divide the 16 of a row, so its rows differ from their neighbours.
IconPicture TestPicture() {
    IconPicture picture;
    for (std::size_t i = 0; i < picture.pixels(); ++i) {
        picture.colors[i] = 0xFF000000u | static_cast<std::uint32_t>(i);
        picture.transparent[i] = i % 3 == 0;
    }
    return picture;
}

TEST(EncodeIcoFile, WritesOneThirtyTwoBitImageWithItsMask) {
    const std::string file = EncodeIcoFile({TestPicture()});
    // Comes to 1150 bytes: file header, directory entry, image header, colours, and a mask whose
    // rows take 4 bytes each. The assertion stops the test here if the file is shorter, before the
    // offsets below are read.
    ASSERT_EQ(file.size(), 6u + 16u + 40u + 16u * 16u * 4u + 16u * 4u);
    // The height in the image header is 32 for a picture 16 high, because an icon counts the
    // colour rows and the mask rows together. The directory entry keeps the real height of 16.
    const struct {
        const char* field;
        std::size_t offset;
        int bytes;
        std::uint32_t value;
    } fields[] = {
        {"reserved", 0, 2, 0},
        {"type: icon", 2, 2, 1},
        {"images", 4, 2, 1},
        {"width", 6, 1, 16},
        {"height", 7, 1, 16},
        {"palette", 8, 1, 0},
        {"planes", 10, 2, 1},
        {"bits", 12, 2, 32},
        {"image bytes", 14, 4, 40 + 1024 + 64},
        {"image offset", 18, 4, 22},
        {"header size", 22, 4, 40},
        {"header width", 26, 4, 16},
        {"colours and mask", 30, 4, 32},
        {"header planes", 34, 2, 1},
        {"header bits", 36, 2, 32},
        {"uncompressed", 38, 4, 0},
    };
    for (const auto& f : fields) {
        const std::uint32_t value = f.bytes == 1   ? static_cast<unsigned char>(file[f.offset])
                                    : f.bytes == 2 ? U16At(file, f.offset)
                                                   : U32At(file, f.offset);
        EXPECT_EQ(value, f.value) << f.field;
    }
}

TEST(EncodeIcoFile, StoresRowsFromTheBottomUpWithTheFirstPixelInTheHighestMaskBit) {
    IconPicture picture;
    picture.colors[0] = 0x80112233u;           // top left
    picture.colors[picture.pixels() - 1] = 7u; // bottom right
    picture.transparent[0] = true;
    picture.transparent[16 * 15 + 1] = true; // bottom row, second pixel
    const std::string file = EncodeIcoFile({picture});

    // The colours start after 22 bytes of directory and 40 of header. A colour row takes 16 * 4 =
    // 64 bytes, and a mask row 2 bytes of bits padded to 4, hence the steps of 64 and 4 below.
    const std::size_t colors = 22 + 40;
    const std::size_t mask = colors + 1024;
    EXPECT_EQ(U32At(file, colors + 15 * 64), 0x80112233u) << "top row comes last";
    EXPECT_EQ(U32At(file, colors + 15 * 4), 7u) << "bottom row comes first";
    // The second pixel from the left is the second highest bit, 0x40; the first pixel of the top
    // row gives 0x80.
    EXPECT_EQ(static_cast<unsigned char>(file[mask]), 0x40) << "bottom row of the mask";
    EXPECT_EQ(static_cast<unsigned char>(file[mask + 15 * 4]), 0x80) << "top row of the mask";
    // The other 62 mask bytes, padding included, must be zero.
    for (std::size_t i = 0; i < 16 * 4; ++i) {
        if (i != 0 && i != 15 * 4) {
            EXPECT_EQ(file[mask + i], '\0') << "mask byte " << i;
        }
    }
}

TEST(ChooseIcoImage, FindsTheImageThatItsOwnWriterWrote) {
    const IcoImage image = ChooseIcoImage(EncodeIcoFile({TestPicture()}), 16, "a.ico");
    EXPECT_EQ(image.offset, 22u);
    EXPECT_EQ(image.size, 40u + 1024u + 64u);
    EXPECT_EQ(image.width, 16);
    EXPECT_EQ(image.bitCount, 32);
}

// Size goes before depth: for 32 pixels an 8-bit image of 32 beats a 32-bit one of 256. Colours
// decide between images of the same size. If all are too small, the largest is taken, as 12 for a
// wanted 16.
TEST(ChooseIcoImage, TakesTheSmallestImageNotBelowTheWantedSizeWithTheMostColours) {
    const struct {
        std::vector<ImageSpec> images;
        int pixels;
        ImageSpec chosen;
    } cases[] = {
        {{{32, 32}, {16, 32}, {48, 32}}, 16, {16, 32}},
        {{{48, 32}, {32, 32}}, 16, {32, 32}},
        {{{8, 4}, {12, 8}}, 16, {12, 8}},
        {{{16, 4}, {16, 32}, {16, 8}}, 16, {16, 32}},
        {{{16, 32}, {32, 8}, {256, 32}}, 32, {32, 8}},
        {{{16, 32}, {256, 32}}, 48, {256, 32}},
        {{{32, 1}}, 16, {32, 1}},
    };
    for (const auto& c : cases) {
        const IcoImage image = ChooseIcoImage(IcoFileWith(c.images), c.pixels, "a.ico");
        EXPECT_EQ(image.width, c.chosen.width) << c.images.size() << " images for " << c.pixels;
        EXPECT_EQ(image.bitCount, c.chosen.bitCount) << c.images.size() << " images for " << c.pixels;
    }
}

TEST(ChooseIcoImage, RejectsAFileThatIsNoIconOrIsDamaged) {
    const std::string good = EncodeIcoFile({TestPicture()});
    std::string cursor = good;
    cursor[2] = 2;
    std::string noImages = good;
    noImages[4] = 0;
    std::string offsetBeyondEnd = good;
    // Changes the low byte of the offset from 22 to 240; 240 + 1128 = 1368 lies beyond the 1150
    // bytes of the file.
    offsetBeyondEnd[18] = static_cast<char>(0xF0);
    std::string sizeBeyondEnd = good;
    // Changes the second byte of the size, so 0x0468 becomes 0x1068, or 4200 bytes.
    sizeBeyondEnd[15] = 0x10;
    std::string badBitCount = good;
    badBitCount[22 + 14] = 3;
    std::string tallerThanItsBytes = good;
    // A height field of 64 stands for 32 rows of colours and 32 of mask, twice what the image
    // stores.
    tallerThanItsBytes[22 + 8] = 64;
    // The damage is in the 32-pixel image while 16 is asked for, so a file is rejected even when
    // the image that would be chosen is whole.
    std::string secondImageDamaged = IcoFileWith({{16, 32}, {32, 32}});
    secondImageDamaged.resize(secondImageDamaged.size() - 1);

    const struct {
        const char* what;
        std::string file;
    } cases[] = {
        {"empty", ""},
        {"text", "This is not an icon at all, just some text."},
        {"directory cut short", good.substr(0, 5)},
        {"entries cut short", good.substr(0, 20)},
        {"image cut short", good.substr(0, good.size() - 1)},
        {"header only", good.substr(0, 22 + 40)},
        {"cursor", cursor},
        {"no images", noImages},
        {"image offset beyond the end", offsetBeyondEnd},
        {"image size beyond the end", sizeBeyondEnd},
        {"impossible bit count", badBitCount},
        {"header asks for more rows than stored", tallerThanItsBytes},
        {"a later image damaged", secondImageDamaged},
    };
    for (const auto& c : cases) {
        try {
            ChooseIcoImage(c.file, 16, R"(C:\menu\ico\x.ico)");
            // Reached if no exception came; an exception of another type escapes the handler and
            // fails the test as well.
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const IconError& error) {
            EXPECT_STREQ(error.what(), R"(Invalid icon file "C:\menu\ico\x.ico")") << c.what;
        }
    }
}

TEST(ChooseIcoImage, AcceptsPngImages) {
    std::string file;
    PutU16(file, 0);
    PutU16(file, 1);
    PutU16(file, 1);
    // Width, height, palette size and a reserved byte. A zero width means 256, since one byte
    // can't hold that number.
    file += std::string("\0\0\0\0", 4);
    PutU16(file, 1);
    PutU16(file, 32);
    PutU32(file, 16);
    PutU32(file, 22);
    // The signature and eight more bytes make up the 16 that the entry promises. The image is
    // accepted although no bitmap header follows.
    file += std::string("\x89PNG\r\n\x1a\n", 8) + "IHDR....";
    const IcoImage image = ChooseIcoImage(file, 16, "a.ico");
    EXPECT_EQ(image.width, 256);
    EXPECT_EQ(image.offset, 22u);
    EXPECT_EQ(image.size, 16u);
}

TEST(DecodeIcoImage, GivesBackThePictureThatItsOwnWriterWrote) {
    const IconPicture picture = TestPicture();
    const std::string file = EncodeIcoFile({picture});
    const std::optional<IconPicture> decoded = DecodeIcoImage(file, ChooseIcoImage(file, 16, "a.ico"));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, picture);
}

// The only image of `file` with a palette of `colors`, `extraColors` longer than it was.
std::string WithColorsUsed(std::string file, std::uint32_t colors, std::uint32_t extraColors) {
    // Sets the low byte of the header's count of used colours, so `colors` has to stay below 256.
    file[22 + 32] = static_cast<char>(colors);
    file.append(extraColors * 4, '\0');
    std::string size;
    // The directory's size must grow with the appended bytes, or the longer palette would not
    // count as part of the image.
    PutU32(size, U32At(file, 14) + extraColors * 4);
    file.replace(14, 4, size);
    return file;
}

TEST(DecodeIcoImage, LeavesToTheSystemWhatIsNoSimpleImage) {
    const std::string withTrueColourPalette = WithColorsUsed(IcoFileWith({{16, 24}}), 1, 1);
    // Sixteen colours are all that 4-bit indexes can reach; the seventeenth makes the image one
    // for the system.
    const std::string withLongPalette = WithColorsUsed(IcoFileWith({{16, 4}}), 17, 1);
    std::string compressed = IcoFileWith({{16, 32}});
    compressed[22 + 16] = 3; // bit fields
    const struct {
        const char* what;
        std::string file;
    } cases[] = {
        {"1 bit", IcoFileWith({{16, 1}})},
        {"16 bits", IcoFileWith({{16, 16}})},
        {"a palette beside true colours", withTrueColourPalette},
        {"a palette beyond 4-bit indexes", withLongPalette},
        {"bit fields", compressed},
    };
    // ChooseIcoImage must accept these files first, as it throws on a damaged one: they are valid
    // icons, merely not decoded here.
    for (const auto& c : cases)
        EXPECT_FALSE(DecodeIcoImage(c.file, ChooseIcoImage(c.file, 16, "a.ico"))) << c.what;
    // A side of 20 brings in row padding: 20 pixels of 4 bits take 10 bytes, padded to 12, and a
    // mask row of 20 bits is padded to 4 bytes.
    for (const int side : {16, 20, 32, 48})
        for (const int bits : {4, 8, 24, 32}) {
            const std::string file = IcoFileWith({{side, bits}});
            const std::optional<IconPicture> decoded = DecodeIcoImage(file, ChooseIcoImage(file, side, "a.ico"));
            ASSERT_TRUE(decoded) << bits << " bits at " << side;
            EXPECT_EQ(decoded->side, side) << bits << " bits at " << side;
        }
}

// The bad index shows only while pixels are read: 0x55 is 85, and a palette of two colours ends at
// index 1. The file itself still passes ChooseIcoImage.
TEST(DecodeIcoImage, AnIndexBeyondAShortPaletteIsLeftToTheSystem) {
    std::string file = IcoFileWith({{16, 8}});
    file[22 + 32] = 2; // two colours, but the pixels are 0x55
    // The palette is shorter now: the bytes after it are pixels, the image has room for them.
    EXPECT_FALSE(DecodeIcoImage(file, ChooseIcoImage(file, 16, "a.ico")));
}

// With no alpha in any colour, the mask supplies it: an opaque pixel gets 0xFF and a transparent
// one becomes 0 altogether.
TEST(ForIcoFile, GivesColoursWithoutAlphaTheirAlphaFromTheMask) {
    IconPicture decoded;
    decoded.colors[0] = 0x123456u;
    decoded.colors[1] = 0x654321u;
    decoded.transparent[1] = true;
    const IconPicture written = ForIcoFile(decoded);
    EXPECT_EQ(written.colors[0], 0xFF123456u);
    EXPECT_EQ(written.colors[1], 0u) << "black leaves the background as it is";
    EXPECT_EQ(written.transparent, decoded.transparent);

    // One pixel with alpha is enough to leave the whole picture alone, even colours[0], whose own
    // alpha is still zero.
    decoded.colors[2] = 0x80FFFFFFu;
    EXPECT_EQ(ForIcoFile(decoded), decoded) << "colours with alpha stay as they are";
}

} // namespace
} // namespace kv::sys
