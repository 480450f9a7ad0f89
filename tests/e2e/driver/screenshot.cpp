/*
 * Copies screen pixels into a bitmap in memory and puts the two BMP headers in front of them. Both
 * save functions reduce their task to a screen rectangle and share one way to the disk. A window's
 * picture is taken from the screen too, so whatever covers the window appears in it.
 */
#include "driver/screenshot.h"

#include <cstring>
#include <string_view>

#include "driver/files.h"

namespace e2e {

std::optional<std::string> ScreenRectAsBmp(const RECT& rect) {
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    if (width <= 0 || height <= 0)
        return std::nullopt;

    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = width;
    header.biHeight = height; // bottom-up, as BMP files usually are
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biCompression = BI_RGB;
    // BMP rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes and gets a
    // stride of 16.
    const auto stride = static_cast<DWORD>((width * 3 + 3) & ~3);
    header.biSizeImage = stride * static_cast<DWORD>(height);

    HDC screen = ::GetDC(nullptr);
    HDC memory = ::CreateCompatibleDC(screen);
    void* bits = nullptr;
    // A DIB section exposes its pixels through bits, already in the layout the file needs, so no
    // conversion follows.
    HBITMAP bitmap =
        ::CreateDIBSection(screen, reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS, &bits, nullptr, 0);
    bool copied = false;
    if (bitmap) {
        // The previous object is selected back later, because a bitmap should not be deleted while
        // a device context holds it.
        HGDIOBJ old = ::SelectObject(memory, bitmap);
        // CAPTUREBLT brings in layered windows as well. GDI may batch drawing, so the flush has to
        // come before bits is read directly.
        copied = ::BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY | CAPTUREBLT) != FALSE;
        ::GdiFlush();
        ::SelectObject(memory, old);
    }

    std::string file;
    if (copied) {
        BITMAPFILEHEADER fileHeader{};
        fileHeader.bfType = 0x4D42; // "BM"
        // The pixels start right after the two headers, at 14 + 40 = 54 bytes.
        fileHeader.bfOffBits = sizeof fileHeader + sizeof header;
        fileHeader.bfSize = fileHeader.bfOffBits + header.biSizeImage;
        file.append(reinterpret_cast<const char*>(&fileHeader), sizeof fileHeader);
        file.append(reinterpret_cast<const char*>(&header), sizeof header);
        // The pixel memory belongs to the bitmap, so it is copied before DeleteObject frees it.
        file.append(static_cast<const char*>(bits), header.biSizeImage);
    }
    if (bitmap)
        ::DeleteObject(bitmap);
    ::DeleteDC(memory);
    ::ReleaseDC(nullptr, screen);
    if (!copied)
        return std::nullopt;
    return file;
}

namespace {

bool SaveScreenRect(const RECT& rect, const std::wstring& path) {
    const auto file = ScreenRectAsBmp(rect);
    return file && WriteFileBytes(path, *file);
}

} // namespace

bool SaveScreenshot(const std::wstring& path) {
    // These metrics describe the primary monitor, whose top left corner is the origin of screen
    // coordinates.
    const RECT screen{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
    return SaveScreenRect(screen, path);
}

bool SaveWindowScreenshot(HWND window, const std::wstring& path) {
    RECT rect{};
    return ::GetWindowRect(window, &rect) && SaveScreenRect(rect, path);
}

} // namespace e2e
