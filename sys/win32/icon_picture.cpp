#include "icon_picture.h"

#include "kernel_and_icon_handles.h"
#include "sys/icons.h"
#include "sys/picture_scaling.h"

#include <vector>

namespace kv::sys::win32 {
namespace {

sys::IconError Unreadable() {
    return sys::IconError("The pixels of the icon cannot be read");
}

// The two bitmaps of an icon, owned: GetIconInfo hands out copies.
struct IconBitmaps {
    UniqueBitmap color; // none for a monochrome icon
    UniqueBitmap mask;  // for a monochrome icon the mask above the colours, twice as high
    int width = 0;
    int height = 0; // of the picture, not of the bitmaps
};

IconBitmaps BitmapsOf(HICON icon) {
    ICONINFO info{};
    if (!GetIconInfo(icon, &info))
        throw Unreadable();
    IconBitmaps bitmaps;
    bitmaps.color.reset(info.hbmColor);
    bitmaps.mask.reset(info.hbmMask);
    BITMAP mask{};
    if (GetObjectW(info.hbmMask, sizeof mask, &mask) == 0)
        throw Unreadable();
    bitmaps.width = mask.bmWidth;
    bitmaps.height = bitmaps.color ? mask.bmHeight : mask.bmHeight / 2;
    return bitmaps;
}

// The bitmap's pixels as 32-bit 0xAARRGGBB, top row first. A monochrome bitmap gives black
// for 0 and white for 1.
std::vector<std::uint32_t> PixelsOf(HDC dc, HBITMAP bitmap, int width, int height) {
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = width;
    format.bmiHeader.biHeight = -height; // top row first
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    if (GetDIBits(dc, bitmap, 0, static_cast<UINT>(height), pixels.data(), &format, DIB_RGB_COLORS) != height)
        throw Unreadable();
    return pixels;
}

} // namespace

sys::IconPicture PictureOf(HICON icon, int side) {
    IconBitmaps bitmaps = BitmapsOf(icon);
    // Read at its own size and scaled by us; only an icon that is not square is left to the
    // system to make square.
    UniqueIcon square;
    if (bitmaps.width != bitmaps.height) {
        square.reset(static_cast<HICON>(CopyImage(icon, IMAGE_ICON, side, side, 0)));
        if (!square)
            throw Unreadable();
        bitmaps = BitmapsOf(square.get());
    }
    const int own = bitmaps.width;
    const UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
    if (!dc)
        throw Unreadable();
    const bool monochrome = !bitmaps.color;
    const std::vector<std::uint32_t> mask = PixelsOf(dc.get(), bitmaps.mask.get(), own, monochrome ? 2 * own : own);
    const auto pixels = static_cast<std::size_t>(own) * static_cast<std::size_t>(own);
    // A monochrome icon keeps its colours below its mask.
    const std::vector<std::uint32_t> colors =
        monochrome ? std::vector<std::uint32_t>(mask.begin() + static_cast<std::ptrdiff_t>(pixels), mask.end())
                   : PixelsOf(dc.get(), bitmaps.color.get(), own, own);

    sys::IconPicture picture(own);
    for (std::size_t i = 0; i < pixels; ++i) {
        picture.transparent[i] = (mask[i] & 0xFFFFFFu) != 0;
        picture.colors[i] = colors[i];
    }
    return sys::ScalePicture(sys::ForIcoFile(picture), side);
}

} // namespace kv::sys::win32
