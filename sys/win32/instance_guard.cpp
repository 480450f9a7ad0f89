#include "instance_guard.h"

#include "kernel_and_icon_handles.h"
#include "window_handle.h"

#include <string>

namespace kv::sys::win32 {
namespace {

// The file name of a process's executable, without its folder; empty when it cannot be read.
std::wstring ImageNameOf(DWORD process) {
    const UniqueHandle opened(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process));
    if (!opened)
        return {};
    // Room for the longest path the system can name.
    std::wstring path(32768, L'\0');
    auto length = static_cast<DWORD>(path.size());
    if (!QueryFullProcessImageNameW(opened.get(), 0, path.data(), &length))
        return {};
    path.resize(length);
    return path.substr(path.find_last_of(L"\\/") + 1);
}

bool SameName(const std::wstring& a, const std::wstring& b) {
    return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size()), TRUE) ==
           CSTR_EQUAL;
}

} // namespace

Win32InstanceGuard::Win32InstanceGuard(std::wstring markerName, std::wstring mainWindowClass)
    : markerName_(std::move(markerName)), mainWindowClass_(std::move(mainWindowClass)) {}

sys::MarkerResult Win32InstanceGuard::createMarker() {
    // Backed by the paging file and never mapped: only its existence counts. The handle is
    // deliberately never closed, so that the marker lives exactly as long as this process (the
    // system closes it at the end), whatever becomes of this object.
    const HANDLE marker = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READONLY, 0, 32, markerName_.c_str());
    const DWORD error = GetLastError();
    if (marker == nullptr)
        return {sys::MarkerState::Failed, error};
    if (error == ERROR_ALREADY_EXISTS)
        return {sys::MarkerState::AlreadyExisted, 0};
    return {sys::MarkerState::Created, 0};
}

sys::WindowHandle Win32InstanceGuard::findMainWindow() {
    // The configurator's main window has the class too: the window wanted is the first one of a
    // process that runs the executable this process runs.
    const std::wstring ownName = ImageNameOf(GetCurrentProcessId());
    for (HWND window = FindWindowExW(nullptr, nullptr, mainWindowClass_.c_str(), nullptr); window;
         window = FindWindowExW(nullptr, window, mainWindowClass_.c_str(), nullptr)) {
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        if (SameName(ImageNameOf(process), ownName))
            return FromHwnd(window);
    }
    return {};
}

void Win32InstanceGuard::bringForward(sys::WindowHandle window) {
    const HWND hwnd = ToHwnd(window);
    if (IsIconic(hwnd))
        ShowWindow(hwnd, SW_RESTORE);
    if (!IsWindowVisible(hwnd))
        ShowWindow(hwnd, SW_SHOW);
    SetForegroundWindow(hwnd);
}

} // namespace kv::sys::win32
