#pragma once
// Pictures of what the screen shows, as 24-bit BMP files; the runner turns them into PNG.

#include <windows.h>

#include <optional>
#include <string>

namespace e2e {

// The part of the screen inside `rect` (screen coordinates) as the bytes of a BMP file.
std::optional<std::string> ScreenRectAsBmp(const RECT& rect);

// The whole screen; tells whether the file was written.
bool SaveScreenshot(const std::wstring& path);
// The part of the screen that the window covers, its frame included.
bool SaveWindowScreenshot(HWND window, const std::wstring& path);

} // namespace e2e
