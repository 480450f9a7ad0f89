/*
 * Casts between the portable window value and HWND; nothing is owned or checked here.
 */
#pragma once
#include "sys/window_handle.h"

#include <windows.h>

namespace kv::win32 {

inline HWND ToHwnd(ui::WindowHandle window) {
    return reinterpret_cast<HWND>(window.value);
}

inline ui::WindowHandle FromHwnd(HWND window) {
    return {reinterpret_cast<std::uintptr_t>(window)};
}

} // namespace kv::win32
