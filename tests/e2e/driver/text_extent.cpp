/*
 * Selects a temporary font into the screen's device context to measure text, and restores the
 * previous font before deleting it.
 */
#include "driver/text_extent.h"

#include <cwchar>

namespace e2e {

int TextExtent(const std::wstring& text, int height, bool bold) {
    const HDC screen = ::GetDC(nullptr);
    const int dpi = ::GetDeviceCaps(screen, LOGPIXELSX);
    LOGFONTW spec{};
    // Negative asks for character height without internal leading; 13 at 120 DPI gives -16.
    spec.lfHeight = -::MulDiv(height, dpi, 96);
    spec.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    spec.lfCharSet = DEFAULT_CHARSET;
    // The zeroed last element keeps the name terminated.
    std::wcsncpy(spec.lfFaceName, L"MS Sans Serif", LF_FACESIZE - 1);
    const HFONT font = ::CreateFontIndirectW(&spec);
    const HGDIOBJ previous = ::SelectObject(screen, font);
    SIZE extent{};
    ::GetTextExtentPoint32W(screen, text.c_str(), static_cast<int>(text.size()), &extent);
    ::SelectObject(screen, previous);
    ::DeleteObject(font);
    ::ReleaseDC(nullptr, screen);
    return extent.cx;
}

RECT ScreenRect(HWND window) {
    // Stays all zeros if the call fails.
    RECT rect{};
    ::GetWindowRect(window, &rect);
    return rect;
}

} // namespace e2e
