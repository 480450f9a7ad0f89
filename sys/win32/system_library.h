#pragma once
// DLLs from the system folder only. The programs run from a network share, where a DLL that
// someone places beside them would otherwise run in every user's session: the loader's usual
// search begins in the program's own folder. The executables import only DLLs that Windows
// always takes from its own folder; the others are loaded here, at run time.

#include <windows.h>

namespace kv::sys::win32 {

// From now on a DLL loaded by its bare name, by us or by a system DLL on our behalf, comes from
// the system folder; where the loader cannot be told so (Windows 7 without update KB2533623),
// the current folder at least leaves the search. Called first, before anything loads a DLL.
void RestrictDllSearchToSystemFolder();

// The DLL of that file name (L"uxtheme.dll") from the system folder, kept loaded for the life of
// the process; null when the system has none.
HMODULE LoadSystemLibrary(const wchar_t* fileName);

// The same by the DLL's full path in the system folder: the way for a loader without the search
// flags, which would look for a bare name in the program's folder first.
HMODULE LoadSystemLibraryByPath(const wchar_t* fileName);

// A function of a loaded DLL, typed as the Windows headers declare it; null when the DLL or the
// function is missing.
template <typename Function> Function* SystemFunction(HMODULE library, const char* name) {
    if (!library)
        return nullptr;
    // FARPROC stands for any function: the detour through void (*)() tells the compiler so.
    return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

} // namespace kv::sys::win32
