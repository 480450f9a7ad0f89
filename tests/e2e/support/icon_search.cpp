/*
 * Finds a program's icon in a picture of the screen. Drawing the icon on white and on black tells
 * which pixels are opaque, and the search compares only those, so whatever shows through the rest
 * does not matter.
 */
#include "support/icon_search.h"

#include <cstdlib>
#include <vector>

#include "driver/screenshot.h"
#include "support/icon_file.h"

namespace e2e {

namespace {

constexpr int kSize = 16;
// Scaling by another piece of code may round a channel differently.
constexpr int kChannelTolerance = 24;
// Share of the icon's own pixels that must show, in percent.
constexpr std::size_t kMatchingShare = 90;

// Compares channel by channel: 0x80 and 0x98 differ by 24 and still pass, 0x80 and 0x99 do not.
bool Alike(std::uint32_t a, std::uint32_t b) {
    for (int shift = 0; shift < 24; shift += 8) {
        const int difference = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
        if (std::abs(difference) > kChannelTolerance)
            return false;
    }
    return true;
}

} // namespace

std::optional<IconLook> ProgramIconLook(const std::wstring& program) {
    // Mapped as data for its resources only: the program's code is not run.
    HMODULE module =
        ::LoadLibraryExW(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (!module)
        return std::nullopt;
    std::optional<IconLook> look;
    if (HICON icon = static_cast<HICON>(::LoadImageW(module, MAKEINTRESOURCEW(1), IMAGE_ICON, 0, 0, LR_DEFAULTSIZE))) {
        auto onWhite = DrawnIcon(icon, 0xFFFFFF);
        auto onBlack = DrawnIcon(icon, 0x000000);
        if (onWhite && onBlack)
            look = IconLook{std::move(*onWhite), std::move(*onBlack)};
        ::DestroyIcon(icon);
    }
    ::FreeLibrary(module);
    return look;
}

std::optional<Bitmap> ScreenPicture(const RECT& rect) {
    const auto file = ScreenRectAsBmp(rect);
    return file ? ReadBitmapFile(*file) : std::nullopt;
}

std::optional<POINT> FindIcon(const Bitmap& picture, const IconLook& icon) {
    std::vector<POINT> own;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            if (icon.onWhite.At(x, y) == icon.onBlack.At(x, y))
                own.push_back({x, y});
    // Without this, a fully transparent icon would need 0 matches and be found at the first
    // square.
    if (own.empty())
        return std::nullopt;
    // A fully opaque icon has 256 own pixels, of which 256 * 90 / 100 = 230 must match.
    const std::size_t needed = own.size() * kMatchingShare / 100;
    // Squares are tried row by row from the top left and the first good one wins. A picture under
    // 16 pixels either way has none.
    for (int top = 0; top + kSize <= picture.height; ++top)
        for (int left = 0; left + kSize <= picture.width; ++left) {
            std::size_t matching = 0;
            for (const POINT& p : own)
                if (Alike(picture.At(left + p.x, top + p.y), icon.onWhite.At(p.x, p.y)))
                    ++matching;
            if (matching >= needed)
                return POINT{left, top};
        }
    return std::nullopt;
}

} // namespace e2e
