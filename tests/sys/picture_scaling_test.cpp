// Icon files of several sizes on screens of every scale: which image each size takes, and how a
// picture is made larger or smaller when the file has none of that size.
#include "sys/picture_scaling.h"

#include "sys/ico_format.h"
#include "sys/icons.h"
#include "tests/common/ico_file_builder.h"
#include "tests/common/icon_size_cases.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace kv::sys {

void PrintTo(const IconPicture& picture, std::ostream* out) {
    *out << picture.side << " by " << picture.side << ":" << std::hex;
    for (std::size_t i = 0; i < picture.pixels(); ++i)
        *out << ' ' << picture.colors[i] << (picture.transparent[i] ? "t" : "");
    *out << std::dec;
}

namespace {

using test::FileOfSides;
using test::Filled;
using test::ForEverySizeCase;
using test::kColorOfSide;

// The same with 8-bit images made byte by byte: the palette's one colour is the side's, and a
// frame one pixel wide lets the background through.
std::string PaletteFileOfSides(const std::vector<int>& sides) {
    std::vector<test::IcoFileImage> images;
    for (const int side : sides) {
        const test::BmpLayout layout = test::BmpLayoutOf(side, 8);
        std::string body = test::BmpHeader(side, 8);
        test::PutU32(body, kColorOfSide.at(side) & 0xFFFFFFu);
        body.append((layout.paletteColors - 1) * 4, '\0');
        body.append(layout.colorRow * static_cast<std::uint32_t>(side), '\0'); // every pixel colour 0
        for (int y = 0; y < side; ++y) {
            std::string row(layout.maskRow, '\0');
            for (int x = 0; x < side; ++x)
                if (x == 0 || y == 0 || x == side - 1 || y == side - 1)
                    row[static_cast<std::size_t>(x / 8)] |= static_cast<char>(0x80u >> (x % 8));
            body += row;
        }
        images.push_back({side, 8, body});
    }
    return test::IcoFileOf(images);
}

TEST(PictureAt, TakesTheImageOfTheSizeElseTheNearestLargerElseTheLargestSmallerAtTheSizeWanted) {
    ForEverySizeCase(FileOfSides, [](const std::string& file, int wanted, int chosen, const std::string& what) {
        EXPECT_EQ(ChooseIcoImage(file, wanted, "a.ico").width, chosen) << what;
        const std::optional<IconPicture> picture = PictureAt(file, wanted, "a.ico");
        ASSERT_TRUE(picture) << what;
        EXPECT_EQ(*picture, Filled(wanted, kColorOfSide.at(chosen))) << what;
    });
}

TEST(PictureAt, ScalesAnImageWithoutAlphaByItsMask) {
    ForEverySizeCase(PaletteFileOfSides, [](const std::string& file, int wanted, int chosen, const std::string& what) {
        const std::optional<IconPicture> picture = PictureAt(file, wanted, "a.ico");
        ASSERT_TRUE(picture) << what;
        ASSERT_EQ(picture->side, wanted) << what;
        const std::uint32_t color = kColorOfSide.at(chosen);
        // The middle shows the chosen image's colour: unscaled as the file has it, without alpha;
        // scaled, opaque.
        const auto middle = static_cast<std::size_t>(wanted / 2 * wanted + wanted / 2);
        EXPECT_EQ(picture->colors[middle], chosen == wanted ? color & 0xFFFFFFu : color) << what;
        EXPECT_FALSE(picture->transparent[middle]) << what;
        EXPECT_TRUE(picture->transparent[0]) << what << ": the frame's corner";
    });
}

TEST(PictureAt, ASixteenPixelFileGivesItsImageUnchangedAtSixteen) {
    IconPicture picture(16);
    for (std::size_t i = 0; i < picture.pixels(); ++i) {
        picture.colors[i] = static_cast<std::uint32_t>(i * 0x010203u) | (i % 5 == 0 ? 0u : 0x80000000u);
        picture.transparent[i] = i % 5 == 0;
    }
    const std::string file = EncodeIcoFile({picture});
    EXPECT_EQ(PictureAt(file, 16, "a.ico"), DecodeIcoImage(file, ChooseIcoImage(file, 16, "a.ico")));
    EXPECT_EQ(PictureAt(file, 16, "a.ico"), picture);
}

TEST(PictureAt, LeavesToTheSystemWhatWeDoNotDecodeAndRejectsWhatIsNoIcon) {
    const std::string oneBit = test::IcoFileOf({{16, 1, test::BmpHeader(16, 1) + std::string(8 + 64 + 64, '\0')}});
    EXPECT_FALSE(PictureAt(oneBit, 24, "a.ico"));
    try {
        PictureAt("not an icon", 24, R"(C:\ico\a.ico)");
        ADD_FAILURE() << "accepted";
    } catch (const IconError& error) {
        EXPECT_STREQ(error.what(), R"(Invalid icon file "C:\ico\a.ico")");
    }
}

// A picture of the side with each pixel's colour given by its place.
template <class ColorAt> IconPicture Drawn(int side, ColorAt colorAt) {
    IconPicture picture(side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const auto i = static_cast<std::size_t>(y * side + x);
            picture.colors[i] = colorAt(x, y);
            picture.transparent[i] = (picture.colors[i] >> 24) == 0;
        }
    return picture;
}

std::uint32_t Pattern(int x, int y) {
    return (x + y) % 7 == 0
               ? 0u
               : 0xFF000000u | static_cast<std::uint32_t>(x * 16) << 16 | static_cast<std::uint32_t>(y * 16);
}

TEST(ScalePicture, DoublingKeepsEveryPixelAsASquareOfFour) {
    const IconPicture small = Drawn(16, Pattern);
    EXPECT_EQ(ScalePicture(small, 32), Drawn(32, [](int x, int y) { return Pattern(x / 2, y / 2); }));
}

TEST(ScalePicture, HalvingAveragesEachSquareOfFourByOpacity) {
    // In each square of four: two opaque black pixels and two opaque white ones, or one opaque
    // white pixel beside three clear ones.
    const IconPicture large = Drawn(32, [](int x, int y) -> std::uint32_t {
        if ((x / 2 + y / 2) % 2 == 0)
            return x % 2 == 0 ? 0xFF000000u : 0xFFFFFFFFu;
        return x % 2 == 0 && y % 2 == 0 ? 0xFFFFFFFFu : 0u;
    });
    const IconPicture small = ScalePicture(large, 16);
    EXPECT_EQ(small.colors, Drawn(16, [](int x, int y) { return (x + y) % 2 == 0 ? 0xFF808080u : 0x40FFFFFFu; }).colors)
        << "grey from black and white; white a quarter opaque, the clear pixels lend no colour";
    for (std::size_t i = 0; i < small.pixels(); ++i)
        EXPECT_EQ(small.transparent[i], (i % 16 + i / 16) % 2 != 0)
            << "less than half opaque lets the background through, at " << i;
}

TEST(ScalePicture, AtOneAndAHalfAnEdgeBetweenEvenPixelsStaysSharp) {
    const IconPicture halves = Drawn(16, [](int x, int) { return x < 8 ? 0xFFFF0000u : 0xFF0000FFu; });
    EXPECT_EQ(ScalePicture(halves, 24), Drawn(24, [](int x, int) { return x < 12 ? 0xFFFF0000u : 0xFF0000FFu; }));
    EXPECT_EQ(ScalePicture(ScalePicture(halves, 24), 16), halves) << "and reduced again";
}

TEST(ScalePicture, GivesEverySizeAndLeavesAPictureOfItsOwnSizeAsItIs) {
    const IconPicture picture = Drawn(16, Pattern);
    for (const int side : {1, 15, 20, 24, 40, 48, 256}) {
        const IconPicture scaled = ScalePicture(picture, side);
        EXPECT_EQ(scaled.side, side);
        EXPECT_EQ(scaled.colors.size(), static_cast<std::size_t>(side * side));
        EXPECT_EQ(scaled.transparent.size(), static_cast<std::size_t>(side * side));
    }
    IconPicture withoutAlpha(16);
    withoutAlpha.colors.assign(withoutAlpha.pixels(), 0x123456u);
    EXPECT_EQ(ScalePicture(withoutAlpha, 16), withoutAlpha) << "not even given its alpha";
    EXPECT_EQ(ScalePicture(withoutAlpha, 32), Filled(32, 0xFF123456u)) << "scaled, opaque by its mask";
}

TEST(EncodeIcoFile, WritesThePicturesOfEverySavedSizeAsImagesThatReadBack) {
    std::vector<IconPicture> pictures;
    for (const int side : kSavedIconPixels)
        pictures.push_back(Drawn(side, Pattern));
    const std::string file = EncodeIcoFile(pictures);

    ASSERT_EQ(file.size(), 6u + 2 * 16u + (40 + 16 * 16 * 4 + 16 * 4) + (40 + 32 * 32 * 4 + 32 * 4));
    EXPECT_EQ(file.substr(0, 6), std::string("\0\0\1\0\2\0", 6));
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const IconPicture& picture = pictures[i];
        const IcoImage image = ChooseIcoImage(file, picture.side, "a.ico");
        EXPECT_EQ(static_cast<unsigned char>(file[6 + 16 * i]), picture.side) << "entry " << i;
        EXPECT_EQ(image.width, picture.side);
        EXPECT_EQ(image.bitCount, 32);
        EXPECT_EQ(image.offset, i == 0 ? 38u : 38u + 40 + 1024 + 64) << "in the order given";
        EXPECT_EQ(DecodeIcoImage(file, image), picture) << picture.side;
    }
}

} // namespace
} // namespace kv::sys
