#pragma once
// What a text takes on the screen in the programs' fonts, measured from outside: the programs
// draw in "MS Sans Serif" at the heights of their design, which the system gives a test process
// just as it gives them.

#include <windows.h>

#include <string>

namespace e2e {

// The width of `text` on one line in the programs' font of `height` pixels at 96 DPI, scaled to
// the screen, in screen pixels.
int TextExtent(const std::wstring& text, int height, bool bold = false);

// A window's rectangle on the screen.
RECT ScreenRect(HWND window);

} // namespace e2e
