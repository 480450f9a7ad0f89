/*
 * Converts between the portable window value and HWND by reinterpreting it; nothing is checked or
 * owned.
 */
#pragma once
#include "sys/window_handle.h"

#include <windows.h>

namespace kv::sys::win32 {

inline HWND ToHwnd(sys::WindowHandle window) {
    return reinterpret_cast<HWND>(window.value);
}

inline sys::WindowHandle FromHwnd(HWND window) {
    return {reinterpret_cast<std::uintptr_t>(window)};
}

} // namespace kv::sys::win32
