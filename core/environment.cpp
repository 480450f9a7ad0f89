/*
 * Reads one process variable, converting its name from Windows-1251 for the platform call and its
 * value back.
 */
#include "environment.h"

#include "cp1251.h"

#include <cstdlib>

namespace kv {

std::string ProcessEnvironment(const std::string& name) {
    if (name.empty())
        return {};
#ifdef _WIN32
    const std::u16string wide = Cp1251ToUtf16(name);
    const wchar_t* value = _wgetenv(std::wstring(wide.begin(), wide.end()).c_str());
    if (!value)
        return {};
    const std::wstring_view text(value);
    return Utf16ToCp1251(std::u16string(text.begin(), text.end()));
#else
    const char* value = std::getenv(Cp1251ToUtf8(name).c_str());
    // An unset variable gives a null pointer, which must not be turned into a string_view.
    return value ? Utf8ToCp1251(value) : std::string();
#endif
}

} // namespace kv
