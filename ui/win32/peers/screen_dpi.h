#pragma once
// The density of the screens. Per-monitor awareness and the density of one window came after
// Windows 7: they are looked up at run time, and a system without them has one density for all.

#include <windows.h>

namespace kv::ui::win32 {

// Before any window: each window is laid out at the density of the screen it is on, where the
// system can tell (per-monitor awareness v2, Windows 10 from 1703); elsewhere at the system's,
// which the system then does not stretch as a bitmap.
void BecomeDpiAware();

// The density of the system's screen, at which windows open.
int SystemDpi();

// The density of the screen the window is on, or `otherwise` where the system cannot tell.
int WindowDpi(HWND window, int otherwise);

} // namespace kv::ui::win32
