#include "system_info.h"

#include "error_text.h"
#include "sized_name.h"
#include "text.h"

#include <cwchar>

#include <windows.h>
// after windows.h, which it builds on
#include <lmcons.h>

namespace kv::sys::win32 {

std::string Win32SystemInfo::userName() {
    return SizedName([](wchar_t* buffer, DWORD* size) { return GetUserNameW(buffer, size) != FALSE; }, UNLEN + 1)
        .value_or(std::string());
}

std::string Win32SystemInfo::computerName() {
    return SizedName([](wchar_t* buffer, DWORD* size) { return GetComputerNameW(buffer, size) != FALSE; },
                     MAX_COMPUTERNAME_LENGTH + 1)
        .value_or(std::string());
}

std::string Win32SystemInfo::executablePath() {
    // The call cuts a longer path to the buffer without saying so on every version of Windows:
    // a result that fills the buffer is asked again with twice the room, up to the longest
    // path the system knows.
    constexpr DWORD kLongestPath = 32768;
    for (DWORD size = MAX_PATH; size <= 2 * kLongestPath; size *= 2) {
        std::wstring buffer(size, L'\0');
        const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), size);
        if (length == 0)
            return {};
        if (length < size) {
            buffer.resize(length);
            return Narrow(buffer);
        }
    }
    return {};
}

std::string Win32SystemInfo::localTimeText() {
    // One reading of the clock for both calls: the text may grow by a digit between them.
    SYSTEMTIME now;
    GetLocalTime(&now);
    const int length = GetTimeFormatW(LOCALE_USER_DEFAULT, 0, &now, nullptr, nullptr, 0);
    if (length <= 0)
        return {};
    std::wstring buffer(static_cast<std::size_t>(length), L'\0');
    if (GetTimeFormatW(LOCALE_USER_DEFAULT, 0, &now, nullptr, buffer.data(), length) <= 0)
        return {};
    buffer.resize(std::wcslen(buffer.c_str()));
    return Narrow(buffer);
}

std::string Win32SystemInfo::errorText(std::uint32_t code) {
    return SystemErrorText(code);
}

} // namespace kv::sys::win32
