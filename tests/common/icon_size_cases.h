#pragma once
// Icon files with images of several sizes, each of a colour of its own so that a picture shows
// which image it was made of, and which image each size of the tree's pictures takes of them.

#include "sys/ico_format.h"

#include <cstdint>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace kv::test {

inline const std::map<int, std::uint32_t> kColorOfSide = {
    {16, 0xFFC00000u}, {20, 0xFF00A000u}, {24, 0xFF0000E0u}, {32, 0xFFE0E000u}, {48, 0xFF00E0E0u},
};

inline sys::IconPicture Filled(int side, std::uint32_t color) {
    sys::IconPicture picture(side);
    picture.colors.assign(picture.pixels(), color);
    return picture;
}

// An icon file with one opaque 32-bit image of each side, in its colour, in the order given.
inline std::string FileOfSides(const std::vector<int>& sides) {
    std::vector<sys::IconPicture> pictures;
    for (const int side : sides)
        pictures.push_back(Filled(side, kColorOfSide.at(side)));
    return sys::EncodeIcoFile(pictures);
}

// The sizes of the tree's pictures at 100, 125, 150 and 200 %.
inline constexpr int kListSides[] = {16, 20, 24, 32};

struct SizeCase {
    const char* file;
    std::vector<int> sides;
    // The side of the image taken at each of kListSides.
    int chosen[4];
};

inline const SizeCase kSizeCases[] = {
    {"16 only", {16}, {16, 16, 16, 16}},
    {"16 and 32", {16, 32}, {16, 32, 32, 32}},
    {"16, 24 and 32", {16, 24, 32}, {16, 24, 24, 32}},
    {"32 only", {32}, {32, 32, 32, 32}},
    {"48 only", {48}, {48, 48, 48, 48}},
    {"20 only", {20}, {20, 20, 20, 20}},
    {"16 and 20", {16, 20}, {16, 20, 20, 20}},
    {"32, 16 and 20, out of order", {32, 16, 20}, {16, 20, 32, 32}},
};

// Calls `check(file, wanted, chosen, what)` for the file that `fileOf` makes of every case's sides,
// at every size of kListSides, with the side of the image that that size takes and a name for
// the failures.
template <class FileOf, class Check> void ForEverySizeCase(FileOf&& fileOf, Check&& check) {
    for (const SizeCase& c : kSizeCases) {
        const std::string file = fileOf(c.sides);
        for (std::size_t i = 0; i < std::size(kListSides); ++i)
            check(file, kListSides[i], c.chosen[i], std::string(c.file) + " at " + std::to_string(kListSides[i]));
    }
}

} // namespace kv::test
