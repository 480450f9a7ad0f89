#include "instance_guard.h"

#include "window_handle.h"

namespace kv::win32 {

Win32InstanceGuard::Win32InstanceGuard(std::wstring markerName, std::wstring mainWindowClass)
    : markerName_(std::move(markerName)), mainWindowClass_(std::move(mainWindowClass)) {}

ui::MarkerResult Win32InstanceGuard::createMarker() {
    // Backed by the paging file and never mapped: only its existence counts. The handle is
    // deliberately never closed, so that the marker lives exactly as long as this process (the
    // system closes it at the end), whatever becomes of this object.
    const HANDLE marker = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READONLY, 0, 32, markerName_.c_str());
    const DWORD error = GetLastError();
    if (marker == nullptr)
        return {ui::MarkerState::Failed, error};
    if (error == ERROR_ALREADY_EXISTS)
        return {ui::MarkerState::AlreadyExisted, 0};
    return {ui::MarkerState::Created, 0};
}

ui::WindowHandle Win32InstanceGuard::findMainWindow() {
    return FromHwnd(FindWindowExW(nullptr, nullptr, mainWindowClass_.c_str(), nullptr));
}

void Win32InstanceGuard::bringForward(ui::WindowHandle window) {
    const HWND hwnd = ToHwnd(window);
    if (IsIconic(hwnd))
        ShowWindow(hwnd, SW_RESTORE);
    if (!IsWindowVisible(hwnd))
        ShowWindow(hwnd, SW_SHOW);
    SetForegroundWindow(hwnd);
}

} // namespace kv::win32
