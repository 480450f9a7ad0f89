#include "screen_dpi.h"

#include "sys/win32/system_library.h"

namespace kv::ui::win32 {
namespace {

HMODULE User32() {
    return GetModuleHandleW(L"user32.dll");
}

} // namespace

void BecomeDpiAware() {
    using SetAwareness = BOOL WINAPI(DPI_AWARENESS_CONTEXT);
    using SetThreadAwareness = DPI_AWARENESS_CONTEXT WINAPI(DPI_AWARENESS_CONTEXT);
    const auto setProcess = sys::win32::SystemFunction<SetAwareness>(User32(), "SetProcessDpiAwarenessContext");
    const auto setThread = sys::win32::SystemFunction<SetThreadAwareness>(User32(), "SetThreadDpiAwarenessContext");
    if (!setProcess || !setThread) {
        SetProcessDPIAware();
        return;
    }
    // The manifest has set the process's awareness already and it cannot be set twice; the
    // thread that makes the windows asks for per-monitor awareness itself, in case the manifest
    // gave the process no more than the system's density. A system that knows neither keeps
    // what the manifest gave.
    if (!setProcess(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2))
        setThread(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
}

int SystemDpi() {
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return dpi;
}

int WindowDpi(HWND window, int otherwise) {
    static const auto dpiForWindow = sys::win32::SystemFunction<UINT WINAPI(HWND)>(User32(), "GetDpiForWindow");
    const UINT dpi = dpiForWindow && window ? dpiForWindow(window) : 0;
    return dpi > 0 ? static_cast<int>(dpi) : otherwise;
}

} // namespace kv::ui::win32
