#pragma once
// A file's whole content: the one opening and reading and the one writing loop that the file
// system and the local folder share.

#include "kernel_and_icon_handles.h"

#include <string>
#include <string_view>

#include <windows.h>

namespace kv::sys::win32 {

// Opens a file to be read whole, front to back, beside other readers and a deletion; an empty
// owner when it cannot, with the system's error code in GetLastError.
UniqueHandle OpenToReadWhole(const std::wstring& path);

// The content of an open disk file: one read of the size it has now, straight into the text, and
// more reads to that size or to the file's end, since a share may hand out less at a time. False
// with the system's error code when it cannot, ERROR_BAD_DEVICE for a file that is no disk file.
bool ReadWhole(HANDLE file, std::string& content, DWORD& error);

// Writes a whole buffer; false with the system's error code when it cannot.
bool WriteWhole(HANDLE file, std::string_view content, DWORD& error);

} // namespace kv::sys::win32
