#pragma once
// The status bar's text, read from outside: the bar keeps its simple text apart from the text
// that WM_GETTEXT gives, so it is read with SB_GETTEXTW into memory of the bar's own process.

#include <windows.h>

#include <string>

namespace e2e {

std::wstring StatusText(HWND statusBar);

} // namespace e2e
