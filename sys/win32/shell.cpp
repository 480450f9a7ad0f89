#include "shell.h"

#include "text.h"
#include "window_handle.h"

#include <objbase.h>
#include <shellapi.h>

namespace kv::sys::win32 {

Win32Shell::Win32Shell()
    // A thread that already runs another kind of apartment keeps it; the shell copes with that.
    : comInitialised_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE))) {}

Win32Shell::~Win32Shell() {
    if (comInitialised_)
        CoUninitialize();
}

std::uint32_t Win32Shell::open(sys::WindowHandle owner, const std::string& file, const std::string& parameters) {
    const std::wstring wideFile = Wide(file);
    const std::wstring wideParameters = Wide(parameters);
    const HINSTANCE result =
        ShellExecuteW(ToHwnd(owner), L"open", wideFile.c_str(), wideParameters.c_str(), nullptr, SW_SHOWNORMAL);
    // Not a handle at all: the shell's result code in a handle's clothes.
    return static_cast<std::uint32_t>(reinterpret_cast<INT_PTR>(result));
}

} // namespace kv::sys::win32
