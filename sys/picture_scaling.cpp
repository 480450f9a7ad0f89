#include "picture_scaling.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace kv::sys {
namespace {

// How much of old pixel `from` each new pixel of a row covers, in units of which an old pixel is
// `to` long and a new one `from` long: each new pixel is `from` units in all.
struct Share {
    int pixel;
    std::uint64_t units;
};

std::vector<std::vector<Share>> SharesOfRow(int from, int to) {
    std::vector<std::vector<Share>> shares(static_cast<std::size_t>(to));
    for (int target = 0; target < to; ++target) {
        const long long begin = static_cast<long long>(target) * from;
        const long long end = begin + from;
        for (int source = static_cast<int>(begin / to); source < from && static_cast<long long>(source) * to < end;
             ++source) {
            const long long covered = std::min(end, static_cast<long long>(source + 1) * to) -
                                      std::max(begin, static_cast<long long>(source) * to);
            if (covered > 0)
                shares[static_cast<std::size_t>(target)].push_back({source, static_cast<std::uint64_t>(covered)});
        }
    }
    return shares;
}

std::uint32_t Channel(std::uint32_t color, int shift) {
    return (color >> shift) & 0xFFu;
}

} // namespace

IconPicture ScalePicture(const IconPicture& picture, int side) {
    if (picture.side == side)
        return picture;
    const IconPicture source = ForIcoFile(picture);
    const std::vector<std::vector<Share>> shares = SharesOfRow(source.side, side);
    const auto area = static_cast<std::uint64_t>(source.side) * static_cast<std::uint64_t>(source.side);
    IconPicture scaled(side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Colours weighted by their opacity, so that the clear pixels lend no colour.
            std::uint64_t alpha = 0;
            std::uint64_t red = 0;
            std::uint64_t green = 0;
            std::uint64_t blue = 0;
            for (const Share& row : shares[static_cast<std::size_t>(y)]) {
                for (const Share& column : shares[static_cast<std::size_t>(x)]) {
                    const std::uint32_t color =
                        source.colors[static_cast<std::size_t>(row.pixel * source.side + column.pixel)];
                    const std::uint64_t weight = row.units * column.units * Channel(color, 24);
                    alpha += weight;
                    red += weight * Channel(color, 16);
                    green += weight * Channel(color, 8);
                    blue += weight * Channel(color, 0);
                }
            }
            const auto i = static_cast<std::size_t>(y * side + x);
            const auto newAlpha = static_cast<std::uint32_t>((alpha + area / 2) / area);
            if (newAlpha != 0) {
                const auto average = [alpha](std::uint64_t sum) {
                    return static_cast<std::uint32_t>((sum + alpha / 2) / alpha);
                };
                scaled.colors[i] = newAlpha << 24 | average(red) << 16 | average(green) << 8 | average(blue);
            }
            scaled.transparent[i] = newAlpha < 0x80u;
        }
    }
    return scaled;
}

std::optional<IconPicture> PictureAt(std::string_view file, int pixels, std::string_view path) {
    std::optional<IconPicture> picture = DecodeIcoImage(file, ChooseIcoImage(file, pixels, path));
    if (picture)
        picture = ScalePicture(*picture, pixels);
    return picture;
}

} // namespace kv::sys
