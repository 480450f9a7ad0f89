#pragma once
// A name from a Win32 call that fills a buffer of the caller's and, when the name does not fit,
// says how much room it needs.

#include "text.h"

#include <cwchar>
#include <optional>
#include <string>

#include <windows.h>

namespace kv::sys::win32 {

// Asks `get(buffer, &size)` for a name into a buffer of `size` characters. Should the name not
// fit, the call says so (GetUserNameW with ERROR_INSUFFICIENT_BUFFER, GetComputerNameW with
// ERROR_BUFFER_OVERFLOW, the secur32 calls with ERROR_MORE_DATA) and how much it needs, and is
// asked once more with that much and room for the zero. None when the call fails.
template <class Get> std::optional<std::string> SizedName(Get get, DWORD size) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::wstring buffer(size, L'\0');
        DWORD length = size;
        if (get(buffer.data(), &length)) {
            buffer.resize(std::wcslen(buffer.c_str()));
            return Narrow(buffer);
        }
        const DWORD error = GetLastError();
        if ((error != ERROR_INSUFFICIENT_BUFFER && error != ERROR_BUFFER_OVERFLOW && error != ERROR_MORE_DATA) ||
            length <= size)
            return std::nullopt;
        size = length + 1;
    }
    return std::nullopt;
}

} // namespace kv::sys::win32
