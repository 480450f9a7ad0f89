#include "icon_picture.h"

#include "handles.h"
#include "sys/icons.h"

#include <vector>

namespace kv::win32 {
namespace {

constexpr int kSide = ui::IconPicture::kSide;

ui::IconError Unreadable() {
    return ui::IconError("The pixels of the icon cannot be read");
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

ui::IconPicture PictureOf(HICON icon) {
    IconBitmaps bitmaps = BitmapsOf(icon);
    UniqueIcon scaled;
    if (bitmaps.width != kSide || bitmaps.height != kSide) {
        scaled.reset(static_cast<HICON>(CopyImage(icon, IMAGE_ICON, kSide, kSide, 0)));
        if (!scaled)
            throw Unreadable();
        bitmaps = BitmapsOf(scaled.get());
    }
    const UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
    if (!dc)
        throw Unreadable();
    const bool monochrome = !bitmaps.color;
    const std::vector<std::uint32_t> mask =
        PixelsOf(dc.get(), bitmaps.mask.get(), kSide, monochrome ? 2 * kSide : kSide);
    // A monochrome icon keeps its colours below its mask.
    const std::vector<std::uint32_t> colors = monochrome
                                                  ? std::vector<std::uint32_t>(mask.begin() + kSide * kSide, mask.end())
                                                  : PixelsOf(dc.get(), bitmaps.color.get(), kSide, kSide);

    ui::IconPicture picture;
    for (std::size_t i = 0; i < ui::IconPicture::kPixels; ++i) {
        picture.transparent[i] = (mask[i] & 0xFFFFFFu) != 0;
        picture.colors[i] = colors[i];
    }
    return ui::ForIcoFile(picture);
}

} // namespace kv::win32
