#pragma once
// Owners of the kernel and GDI handles that the system services use.

#include "unique.h"

#include <windows.h>

namespace kv::sys::win32 {

struct CloseKernelHandle {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};
// A kernel object; null when there is none, also where the call that made it reports
// INVALID_HANDLE_VALUE (see OwnFile).
using UniqueHandle = Unique<HANDLE, CloseKernelHandle>;

// The handle of an opened file, or an empty owner when the opening failed.
inline UniqueHandle OwnFile(HANDLE file) {
    return UniqueHandle(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

struct CloseSearch {
    void operator()(HANDLE search) const { FindClose(search); }
};
// A search of a folder's entries, as FindFirstFileW begins it.
using UniqueSearch = Unique<HANDLE, CloseSearch>;

struct DestroyIconHandle {
    void operator()(HICON icon) const { DestroyIcon(icon); }
};
using UniqueIcon = Unique<HICON, DestroyIconHandle>;

struct DeleteGdiObject {
    void operator()(HBITMAP bitmap) const { DeleteObject(bitmap); }
};
using UniqueBitmap = Unique<HBITMAP, DeleteGdiObject>;

struct DeleteMemoryDc {
    void operator()(HDC dc) const { DeleteDC(dc); }
};
using UniqueMemoryDc = Unique<HDC, DeleteMemoryDc>;

} // namespace kv::sys::win32
