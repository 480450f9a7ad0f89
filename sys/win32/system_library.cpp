#include "system_library.h"

#include <string>

namespace kv::sys::win32 {
namespace {

// Windows 8 and later have it, Windows 7 SP1 only with update KB2533623, which also brings the
// LOAD_LIBRARY_SEARCH_* flags of LoadLibraryExW: looked up, never imported.
decltype(SetDefaultDllDirectories)* FindSetDefaultDllDirectories() {
    static const auto function = SystemFunction<decltype(SetDefaultDllDirectories)>(GetModuleHandleW(L"kernel32.dll"),
                                                                                    "SetDefaultDllDirectories");
    return function;
}

std::wstring SystemFolder() {
    wchar_t folder[MAX_PATH];
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    return length > 0 && length < MAX_PATH ? std::wstring(folder, length) : std::wstring();
}

} // namespace

void RestrictDllSearchToSystemFolder() {
    if (const auto setDefaultDllDirectories = FindSetDefaultDllDirectories())
        if (setDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32))
            return;
    // The older loader keeps the program's folder first; the current folder, often the share
    // as well, at least leaves the search. Our own loads name full paths there.
    SetDllDirectoryW(L"");
}

HMODULE LoadSystemLibrary(const wchar_t* fileName) {
    if (!FindSetDefaultDllDirectories())
        return LoadSystemLibraryByPath(fileName);
    return LoadLibraryExW(fileName, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
}

HMODULE LoadSystemLibraryByPath(const wchar_t* fileName) {
    const std::wstring folder = SystemFolder();
    if (folder.empty())
        return nullptr;
    // The altered search path looks for the DLL's own dependencies in its folder, the system
    // folder, instead of the program's.
    return LoadLibraryExW((folder + L'\\' + fileName).c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

} // namespace kv::sys::win32
