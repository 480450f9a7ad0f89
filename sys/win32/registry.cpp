/*
 * Reads one registry value as a number or a text, asking first for its type and size and then for
 * its data. Whatever stands in the way, be it a missing key or value, another type or a change
 * between the two calls, gives nullopt, so callers cannot tell these cases apart.
 */
#include "registry.h"

#include <windows.h>

#include "text.h"
#include "unique.h"

#include <cwchar>
#include <vector>

namespace kv::sys::win32 {
namespace {

struct CloseKey {
    void operator()(HKEY key) const { RegCloseKey(key); }
};
using KeyHandle = Unique<HKEY, CloseKey>;

} // namespace

std::optional<PolicyValue> Win32Registry::value(sys::RegistryRoot root, const std::string& key,
                                                const std::string& name) {
    HKEY opened = nullptr;
    if (RegOpenKeyExW(root == sys::RegistryRoot::LocalMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER,
                      Wide(key).c_str(), 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS)
        return std::nullopt;
    const KeyHandle owned(opened);
    const std::wstring valueName = Wide(name);
    DWORD type = 0;
    DWORD size = 0;
    if (RegQueryValueExW(owned.get(), valueName.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
        return std::nullopt;
    if (type == REG_DWORD) {
        DWORD number = 0;
        size = sizeof number;
        // The type and size are checked again, since the value may have been replaced since the
        // first call.
        if (RegQueryValueExW(owned.get(), valueName.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&number), &size) !=
                ERROR_SUCCESS ||
            type != REG_DWORD || size != sizeof number)
            return std::nullopt;
        return PolicyValue(std::uint32_t{number});
    }
    if (type != REG_SZ)
        return std::nullopt;
    // The value may change between the two calls, and a text that was stored without its ending
    // zero has none: one character more than the size, all zeros, ends it either way.
    std::vector<wchar_t> text(size / sizeof(wchar_t) + 1, L'\0');
    // The spare last character is not offered to the call, so it stays zero. "abc" stored with its
    // zero is 8 bytes: the buffer has 5 characters and 8 bytes are offered. A text that has grown
    // since does not fit and gives nullopt.
    size = static_cast<DWORD>((text.size() - 1) * sizeof(wchar_t));
    if (RegQueryValueExW(owned.get(), valueName.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(text.data()), &size) !=
            ERROR_SUCCESS ||
        type != REG_SZ)
        return std::nullopt;
    return PolicyValue(Narrow(std::wstring_view(text.data(), std::wcslen(text.data()))));
}

} // namespace kv::sys::win32
