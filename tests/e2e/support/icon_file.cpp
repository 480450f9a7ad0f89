/*
 * Builds a one-colour icon file in memory, and turns icons into pictures that tests can compare.
 * Loading a file goes through DrawnIcon, which lets the system draw into a bitmap whose memory is
 * then read directly. The same background therefore shows through wherever an icon is transparent.
 */
#include "support/icon_file.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "driver/files.h"

namespace e2e {

namespace {

constexpr int kSize = 16;

// Appends the value's bytes as they lie in memory, so T must be a plain structure without padding
// or pointers.
template <class T> void Append(std::string& bytes, const T& value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

#pragma pack(push, 1)
struct IconDirectory {
    WORD reserved, type, count;
};
struct IconEntry {
    BYTE width, height, colours, reserved;
    WORD planes, bitCount;
    DWORD size, offset;
};
#pragma pack(pop)

} // namespace

bool WriteOneColourIcon(const std::wstring& path, std::uint32_t colour) {
    constexpr DWORD kPixels = kSize * kSize * 4;
    // The 16 bits of a mask row take 2 bytes and are padded to 4, so the mask is 64 bytes after
    // 1024 bytes of pixels.
    constexpr DWORD kMask = kSize * 4; // one bit a pixel, rows of four bytes
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = kSize;
    header.biHeight = 2 * kSize; // the picture and its mask
    header.biPlanes = 1;
    header.biBitCount = 32;
    header.biCompression = BI_RGB;
    header.biSizeImage = kPixels + kMask;

    std::string file;
    Append(file, IconDirectory{0, 1, 1});
    // The image follows the 6-byte directory and the one 16-byte entry, so its offset is 22.
    Append(file, IconEntry{kSize, kSize, 0, 0, 1, 32, sizeof header + kPixels + kMask,
                           sizeof(IconDirectory) + sizeof(IconEntry)});
    Append(file, header);
    const DWORD pixel = 0xFF000000u | colour; // BGRA in memory: blue, green, red, opaque
    for (int i = 0; i < kSize * kSize; ++i)
        Append(file, pixel);
    // Zero mask bits mark every pixel as part of the picture, in agreement with the opaque alpha.
    file.append(kMask, '\0');
    return WriteFileBytes(path, file);
}

std::optional<Bitmap> DrawnIcon(HICON icon, std::uint32_t background) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = kSize;
    info.bmiHeader.biHeight = -kSize; // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    HDC screen = ::GetDC(nullptr);
    HDC memory = ::CreateCompatibleDC(screen);
    void* bits = nullptr;
    HBITMAP canvas = ::CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    std::optional<Bitmap> picture;
    if (canvas) {
        HGDIOBJ old = ::SelectObject(memory, canvas);
        auto* pixels = static_cast<std::uint32_t*>(bits);
        std::fill(pixels, pixels + kSize * kSize, background);
        // GDI may batch its drawing, so it is flushed before the pixels are read through the
        // pointer.
        if (::DrawIconEx(memory, 0, 0, icon, kSize, kSize, 0, nullptr, DI_NORMAL)) {
            ::GdiFlush();
            // The pixels are copied because their memory goes with the canvas. The top byte is
            // cleared, leaving plain 0xRRGGBB values to compare.
            picture = Bitmap{kSize, kSize, std::vector<std::uint32_t>(kSize * kSize)};
            for (std::size_t i = 0; i < picture->pixels.size(); ++i)
                picture->pixels[i] = pixels[i] & 0xFFFFFFu;
        }
        ::SelectObject(memory, old);
        ::DeleteObject(canvas);
    }
    ::DeleteDC(memory);
    ::ReleaseDC(nullptr, screen);
    return picture;
}

std::optional<Bitmap> LoadIconPicture(const std::wstring& path) {
    HICON icon = static_cast<HICON>(::LoadImageW(nullptr, path.c_str(), IMAGE_ICON, kSize, kSize, LR_LOADFROMFILE));
    if (!icon)
        return std::nullopt;
    auto picture = DrawnIcon(icon, 0xFFFFFF);
    ::DestroyIcon(icon);
    return picture;
}

} // namespace e2e
