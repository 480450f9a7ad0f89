#pragma once
// Texts at the Win32 calls: Windows-1251 in memory, UTF-16 for the W functions, code page 1251
// named explicitly and never the system's ANSI page.

#include "core/cp1251.h"

#include <string>
#include <string_view>

namespace kv::sys::win32 {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "the W functions take UTF-16");

inline std::wstring Wide(std::string_view text) {
    const std::u16string wide = Cp1251ToUtf16(text);
    return std::wstring(wide.begin(), wide.end());
}

inline std::string Narrow(std::wstring_view text) {
    return Utf16ToCp1251(std::u16string(text.begin(), text.end()));
}

} // namespace kv::sys::win32
