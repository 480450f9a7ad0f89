// The pictures that the image lists get from icon files: decoded by us where the image is a
// simple one, they must come out pixel for pixel as those that the system makes of the same file.

#include "core/errors.h"
#include "sys/ico_format.h"
#include "sys/win32/decoded_icon.h"
#include "sys/win32/file_system.h"
#include "sys/win32/icon_system.h"
#include "sys/win32/image_list.h"
#include "sys/win32/kernel_and_icon_handles.h"
#include "test_support.h"
#include "tests/common/ico_file_builder.h"
#include "tests/common/icon_size_cases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

namespace kv::sys::win32 {
namespace {

using test::PutU16;
using test::PutU32;

// PNG stores its numbers high byte first: 0x01020304 becomes the bytes 01 02 03 04.
void PutU32BigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

// How one image of a test file is made.
enum class Alpha { None, Opaque, Graded };

// The alpha matters only for 32-bit bitmaps: a 24-bit one drops the fourth byte, palette images
// hold indices, and a PNG image is made with graded alpha whatever is set here.
struct ImageSpec {
    int side;
    int bitCount; // 0 for a PNG image
    Alpha alpha = Alpha::None;
};

// Colour of a pixel: RGB, varied so that every bit of every channel shows.
std::uint32_t RgbAt(int x, int y) {
    // For x = 2, y = 1 the channels are 35, 15 and 25, which gives 0x230F19. Different factors for
    // each channel make swapped channels or swapped axes visible.
    return static_cast<std::uint32_t>(x * 17 + y) << 16 | static_cast<std::uint32_t>(y * 15) << 8 |
           static_cast<std::uint32_t>((x * 7 + y * 11) & 0xFF);
}

// A frame and a diagonal let the background through.
bool ClearAt(int x, int y, int side) {
    return x == 0 || y == 0 || x == side - 1 || y == side - 1 || x == y;
}

std::uint32_t AlphaAt(Alpha alpha, int x, int y, int side) {
    switch (alpha) {
    case Alpha::None:
        return 0;
    case Alpha::Opaque:
        return ClearAt(x, y, side) ? 0 : 0xFF;
    case Alpha::Graded:
        // In a 16-pixel image this runs from 44 at x = 1 to 200 at x = 14, so these pixels are
        // neither fully clear nor fully opaque.
        return ClearAt(x, y, side) ? 0 : static_cast<std::uint32_t>(0x20 + x * 12);
    }
    return 0;
}

// Builds the image as an icon file holds it: header, palette if there is one, colour rows, then
// the rows of the 1-bit mask. There is no bitmap file header in front.
std::string BmpImage(const ImageSpec& spec) {
    const auto bits = static_cast<std::uint32_t>(spec.bitCount);
    const test::BmpLayout layout = test::BmpLayoutOf(spec.side, spec.bitCount);
    const std::uint32_t palette = layout.paletteColors;
    std::string body = test::BmpHeader(spec.side, spec.bitCount);
    for (std::uint32_t i = 0; i < palette; ++i)
        PutU32(body, RgbAt(static_cast<int>(i), static_cast<int>(i / 3)) | 0x5A000000u); // a reserved byte set
    // Bitmap rows are stored from the bottom up, in the colours and in the mask alike.
    for (int y = spec.side - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < spec.side; ++x) {
            // Without a palette the divisor is 1, as a remainder by 0 is undefined; the index is
            // then not used.
            const std::uint32_t index = static_cast<std::uint32_t>(x + y) % (palette == 0 ? 1 : palette);
            // Two pixels share a byte, the left one in the high half. An even x starts the byte
            // and an odd x completes it: indices 2 and 3 become 0x23.
            if (bits == 4) {
                if (x % 2 == 0)
                    row.push_back(static_cast<char>(index << 4));
                else
                    row.back() = static_cast<char>(static_cast<unsigned char>(row.back()) | index);
            } else if (bits == 8) {
                row.push_back(static_cast<char>(index));
            } else {
                const std::uint32_t color = RgbAt(x, y) | AlphaAt(spec.alpha, x, y, spec.side) << 24;
                // The bytes go out lowest first, so as blue, green, red and, at 32 bits, alpha. A
                // 1-bit image also comes this way but writes nothing, since 1 / 8 is 0; its row is
                // filled with zeros below and so shows palette entry 0 throughout.
                for (std::uint32_t byte = 0; byte < bits / 8; ++byte)
                    row.push_back(static_cast<char>((color >> (8 * byte)) & 0xFF));
            }
        }
        // Fills the row up to its stored length, as bitmap rows end on a 4-byte boundary.
        row.resize(layout.colorRow, '\0');
        body += row;
    }
    for (int y = spec.side - 1; y >= 0; --y) {
        std::string row(layout.maskRow, '\0');
        // A set bit lets the background through, and the highest bit is the leftmost pixel: x = 10
        // is in byte 1, as 0x80 >> 2 = 0x20.
        for (int x = 0; x < spec.side; ++x)
            if (ClearAt(x, y, spec.side))
                row[static_cast<std::size_t>(x / 8)] |= static_cast<char>(0x80u >> (x % 8));
        body += row;
    }
    return body;
}

// The checksum that ends each PNG chunk, worked out bit by bit without a table. Subtracting the
// lowest bit from 0 gives all ones or all zeros, so the polynomial is applied only when that bit
// was set.
std::uint32_t Crc32(std::string_view data) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : data) {
        crc ^= static_cast<unsigned char>(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// The length counts the data alone, while the checksum covers the type and the data. An empty
// chunk such as IEND therefore still has a checksum of its four letters.
void PutChunk(std::string& png, std::string_view type, const std::string& data) {
    PutU32BigEndian(png, static_cast<std::uint32_t>(data.size()));
    const std::string typed = std::string(type) + data;
    png += typed;
    PutU32BigEndian(png, Crc32(typed));
}

// An RGBA PNG image, its pixels in one stored (uncompressed) deflate block.
std::string PngImage(const ImageSpec& spec) {
    std::string raw;
    for (int y = 0; y < spec.side; ++y) {
        raw.push_back('\0'); // no filter
        for (int x = 0; x < spec.side; ++x) {
            const std::uint32_t rgb = RgbAt(x, y);
            raw.push_back(static_cast<char>(rgb >> 16));
            raw.push_back(static_cast<char>((rgb >> 8) & 0xFF));
            raw.push_back(static_cast<char>(rgb & 0xFF));
            raw.push_back(static_cast<char>(AlphaAt(Alpha::Graded, x, y, spec.side)));
        }
    }
    // These two sums are the Adler-32 checksum of the uncompressed bytes, which has to close the
    // zlib stream. The first starts at 1, not 0.
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const char c : raw) {
        a = (a + static_cast<unsigned char>(c)) % 65521;
        b = (b + a) % 65521;
    }
    std::string deflated{"\x78\x01\x01", 3};
    // A stored block holds at most 65535 bytes. A side of 16 needs 16 * (1 + 16 * 4) = 1040; from
    // a side of 128 on, the 65664 bytes would no longer fit one block.
    const auto length = static_cast<std::uint32_t>(raw.size());
    PutU16(deflated, length);
    // The format repeats the length with its bits inverted, and a decoder rejects the block if the
    // two do not match.
    PutU16(deflated, ~length & 0xFFFF);
    deflated += raw;
    PutU32BigEndian(deflated, b << 16 | a);

    std::string header;
    PutU32BigEndian(header, static_cast<std::uint32_t>(spec.side));
    PutU32BigEndian(header, static_cast<std::uint32_t>(spec.side));
    // The length is given because the zero bytes would otherwise end the string early.
    header += std::string{"\x08\x06\x00\x00\x00", 5}; // 8 bits, RGBA
    std::string png{"\x89PNG\r\n\x1a\n", 8};
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", deflated);
    PutChunk(png, "IEND", {});
    return png;
}

// A bit count of 0 selects the PNG encoder, but the file's directory then gets 32, the real depth
// of the RGBA image.
std::string IcoFileOf(const std::vector<ImageSpec>& images) {
    std::vector<test::IcoFileImage> files;
    for (const ImageSpec& spec : images)
        files.push_back(
            {spec.side, spec.bitCount == 0 ? 32 : spec.bitCount, spec.bitCount == 0 ? PngImage(spec) : BmpImage(spec)});
    return test::IcoFileOf(files);
}

// The colour and the mask pixels of one image of an image list.
struct ListImage {
    std::vector<std::uint32_t> colors;
    std::vector<std::uint32_t> mask;
    bool operator==(const ListImage&) const = default;
};

// Reads the whole bitmap as 32-bit pixels and cuts out the rectangle, because an image list keeps
// many images in one bitmap. A 1-bit mask is converted too: its clear bits come out as 0 and its
// set bits as white.
std::vector<std::uint32_t> PixelsIn(HBITMAP bitmap, const RECT& rect) {
    BITMAP size{};
    GetObjectW(bitmap, sizeof size, &size);
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = size.bmWidth;
    // The negative height asks for rows from the top down, so that y * width + x finds the pixel
    // at the rectangle's own coordinates. At 32 bits the rows have no padding to allow for.
    format.bmiHeader.biHeight = -size.bmHeight;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    std::vector<std::uint32_t> all(static_cast<std::size_t>(size.bmWidth) * static_cast<std::size_t>(size.bmHeight));
    const UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
    EXPECT_EQ(GetDIBits(dc.get(), bitmap, 0, static_cast<UINT>(size.bmHeight), all.data(), &format, DIB_RGB_COLORS),
              size.bmHeight);
    std::vector<std::uint32_t> pixels;
    for (LONG y = rect.top; y < rect.bottom; ++y)
        for (LONG x = rect.left; x < rect.right; ++x)
            pixels.push_back(all[static_cast<std::size_t>(y * size.bmWidth + x)]);
    return pixels;
}

// The bitmaps in the answer belong to the image list, so they are read here and not deleted.
ListImage ImageOf(HIMAGELIST list, int index) {
    IMAGEINFO info{};
    EXPECT_TRUE(ImageList_GetImageInfo(list, index, &info));
    return {PixelsIn(info.hbmImage, info.rcImage), PixelsIn(info.hbmMask, info.rcImage)};
}

class ListIconTest : public testing::Test {
protected:
    test::TestFolder folder;
    Win32FileSystem files;
    Win32IconSystem icons{files};
};

// The bytes of the image of an icon file that suits `pixels`.
std::string ImageBytes(const std::string& file, int pixels) {
    // Cutting out the chosen image lets two files be compared at one size, whatever else they
    // hold.
    const sys::IcoImage image = sys::ChooseIcoImage(file, pixels, "a.ico");
    return file.substr(image.offset, image.size);
}

TEST_F(ListIconTest, APictureInTheImageListIsTheOneTheSystemMakesOfTheFile) {
    const struct {
        const char* name;
        std::vector<ImageSpec> images;
        bool decodedByUs;
    } cases[] = {
        {"4-bit", {{16, 4}}, true},
        {"8-bit", {{16, 8}}, true},
        {"24-bit", {{16, 24}}, true},
        {"32-bit without alpha", {{16, 32, Alpha::None}}, true},
        {"32-bit, opaque or clear", {{16, 32, Alpha::Opaque}}, true},
        {"32-bit, graded alpha", {{16, 32, Alpha::Graded}}, true},
        {"16 among others", {{32, 32, Alpha::Opaque}, {16, 8}, {16, 24}, {48, 32, Alpha::Graded}}, true},
        {"PNG", {{16, 0}}, false},
        {"1-bit", {{16, 1}}, false},
    };
    // Both lists are filled in step, one image each per case, so that an index means the same
    // picture in both.
    Win32ImageList system;
    const std::unique_ptr<sys::ImageList> ours = icons.newImageList(sys::kSmallIconPixels);
    for (const auto& c : cases) {
        const std::string path = folder.file(std::string(c.name) + ".ico");
        // Not const, because CreateIconFromResourceEx takes a pointer to writable bytes.
        std::string file = IcoFileOf(c.images);
        test::WriteFileDirectly(path, file);
        const sys::IcoImage chosen = sys::ChooseIcoImage(file, sys::kSmallIconPixels, path);
        // What adding the system's icon of the file gives.
        const UniqueIcon icon(CreateIconFromResourceEx(reinterpret_cast<BYTE*>(file.data() + chosen.offset),
                                                       static_cast<DWORD>(chosen.size), TRUE, 0x00030000, 16, 16,
                                                       LR_DEFAULTCOLOR));
        ASSERT_TRUE(icon) << c.name;
        // The list copies the picture, so the icon may go at the end of the round.
        const int expected = ImageList_AddIcon(system.handle(), icon.get());

        const sys::Icon loaded = icons.decodeListIcon(file, path, sys::kSmallIconPixels);
        // The PNG and 1-bit cases must have no decoded picture. They are still compared below,
        // which covers the way around our decoder as well.
        EXPECT_EQ(DecodedPictureOf(loaded) != nullptr, c.decodedByUs) << c.name;
        EXPECT_EQ(ours->add(loaded), expected) << c.name;
        // The handle is no part of the ImageList interface, hence the cast to the Windows class.
        const auto* list = dynamic_cast<const Win32ImageList*>(ours.get());
        EXPECT_EQ(ImageOf(list->handle(), expected), ImageOf(system.handle(), expected)) << c.name;

        // Written back, its 16-pixel image is the one of the system's icon.
        icons.saveFile(loaded, folder.file("ours.ico"));
        // Both files are overwritten in each round, so they have to be compared before the next
        // case.
        icons.saveFile(icons.loadFile(path, sys::kSmallIconPixels), folder.file("system.ico"));
        EXPECT_EQ(ImageBytes(files.readFile(folder.file("ours.ico")), 16),
                  ImageBytes(files.readFile(folder.file("system.ico")), 16))
            << c.name;
    }
}

// The side of a list's images, and whether every pixel of the image at `index` is opaque and of
// `color`.
int SideOf(const Win32ImageList& list) {
    int width = 0;
    int height = 0;
    EXPECT_TRUE(ImageList_GetIconSize(list.handle(), &width, &height));
    EXPECT_EQ(width, height);
    return width;
}

bool Shows(const Win32ImageList& list, int index, std::uint32_t color) {
    const ListImage image = ImageOf(list.handle(), index);
    const auto side = static_cast<std::size_t>(list.imageSize());
    // The size is checked first, since all_of also holds for an empty range. The top byte is left
    // out of the comparison, and a mask of 0 means that the pixel covers the background.
    return image.colors.size() == side * side &&
           std::all_of(image.colors.begin(), image.colors.end(),
                       [&](std::uint32_t c) { return (c & 0xFFFFFFu) == (color & 0xFFFFFFu); }) &&
           std::all_of(image.mask.begin(), image.mask.end(), [](std::uint32_t m) { return (m & 0xFFFFFFu) == 0; });
}

TEST_F(ListIconTest, AListOfEverySizeTakesTheImageOfItsSizeElseTheNearestLargerElseTheLargestSmaller) {
    for (const int side : test::kListSides) {
        const std::unique_ptr<sys::ImageList> made = icons.newImageList(side);
        const auto& list = dynamic_cast<const Win32ImageList&>(*made);
        EXPECT_EQ(SideOf(list), side);
        for (std::size_t i = 0; i < std::size(test::kSizeCases); ++i) {
            const test::SizeCase& c = test::kSizeCases[i];
            const std::string file = test::FileOfSides(c.sides);
            // The columns of `chosen` follow the order of kListSides, so the position of the side
            // there picks the expected image.
            const int chosen = c.chosen[std::find(std::begin(test::kListSides), std::end(test::kListSides), side) -
                                        std::begin(test::kListSides)];
            // One image is added per case, so the index returned is the number of the case.
            EXPECT_EQ(made->add(icons.decodeListIcon(file, c.file, side)), static_cast<int>(i));
            EXPECT_TRUE(Shows(list, static_cast<int>(i), test::kColorOfSide.at(chosen)))
                << c.file << " at " << side << " shows its image of " << chosen;
        }
        EXPECT_EQ(SideOf(list), side) << "adding keeps the size";
    }
}

TEST_F(ListIconTest, ANewSizeRemakesEveryImageOfWhatItWasMadeOfAtItsIndex) {
    // The three entries differ in what they can be remade from: a file with two sizes, a program,
    // and a file with only the small size.
    Win32ImageList list(16);
    const std::string notepad = R"(C:\windows\notepad.exe)";
    list.add(icons.decodeListIcon(test::FileOfSides({16, 32}), "a.ico", 16));
    list.add(icons.firstIconOf(notepad, 16).icon);
    list.add(icons.decodeListIcon(test::FileOfSides({16}), "b.ico", 16));
    const HIMAGELIST handle = list.handle();

    for (const int side : {32, 24, 20, 16}) {
        list.setImageSize(side);
        EXPECT_EQ(list.handle(), handle) << "the tree keeps its list";
        EXPECT_EQ(list.count(), 3) << side;
        EXPECT_EQ(SideOf(list), side);
        // At 20 and 24 the file has no image of that size, so the nearest larger one, 32, is
        // expected.
        EXPECT_TRUE(Shows(list, 0, test::kColorOfSide.at(side == 16 ? 16 : 32))) << side;
        // The only image has to be scaled for the larger sizes; being of one colour, it can still
        // be checked exactly.
        EXPECT_TRUE(Shows(list, 2, test::kColorOfSide.at(16))) << side;
        const ListImage program = ImageOf(handle, 1);
        // The program's pixels are not known here, so one covering pixel is enough. A mask without
        // any would leave the icon invisible.
        EXPECT_TRUE(std::any_of(program.mask.begin(), program.mask.end(), [](std::uint32_t m) { return m == 0; }))
            << "the program's icon shows at " << side;
    }
    // Added at the new size, a picture made for the old one is made anew.
    list.setImageSize(24);
    // The icon was decoded for 16, yet the 24-pixel image must appear: the icon has to carry more
    // than the one picture made for its first size.
    EXPECT_EQ(list.add(icons.decodeListIcon(test::FileOfSides({16, 24}), "c.ico", 16)), 3);
    EXPECT_TRUE(Shows(list, 3, test::kColorOfSide.at(24)));
}

TEST_F(ListIconTest, TheSavedFileHoldsTheSixteenAndThirtyTwoPixelPicturesOfTheBestImages) {
    // Each saved size chooses by itself, as a list of that size would. From sides 20 and 24, the
    // 16-pixel picture is made of 20, the nearest larger, and the 32-pixel one of 24, the largest
    // there is.
    const struct {
        std::vector<int> sides;
        int chosen16;
        int chosen32;
    } cases[] = {
        {{16}, 16, 16}, {{16, 32}, 16, 32}, {{16, 24, 32}, 16, 32}, {{48}, 48, 48}, {{20, 24}, 20, 24},
    };
    // The expected file does not depend on the list's side: what is saved comes from the source
    // images, not from the picture shown in the list.
    for (const int listSide : test::kListSides) {
        for (const auto& c : cases) {
            const sys::Icon icon = icons.decodeListIcon(test::FileOfSides(c.sides), "a.ico", listSide);
            const std::string path = folder.file("saved.ico");
            icons.saveFile(icon, path);
            const std::string saved = files.readFile(path);
            // The whole file is compared byte for byte, so the order of the two pictures, 16
            // before 32, counts too.
            EXPECT_EQ(saved, sys::EncodeIcoFile({test::Filled(16, test::kColorOfSide.at(c.chosen16)),
                                                 test::Filled(32, test::kColorOfSide.at(c.chosen32))}))
                << c.sides.size() << " images from " << c.sides.front() << ", the list at " << listSide;
        }
    }
}

} // namespace
} // namespace kv::sys::win32
