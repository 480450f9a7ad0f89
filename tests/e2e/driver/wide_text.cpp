/*
 * Converts text between Windows-1251 and UTF-16 by copying through char16_t strings; UTF-8 is
 * reached by way of Windows-1251.
 */
#include "driver/wide_text.h"

namespace e2e {

std::wstring Wide(std::string_view cp1251) {
    const std::u16string wide = kv::Cp1251ToUtf16(cp1251);
    return {wide.begin(), wide.end()};
}

std::string Cp1251(std::wstring_view text) {
    return kv::Utf16ToCp1251(std::u16string(text.begin(), text.end()));
}

std::string Utf8(std::wstring_view text) {
    return kv::Cp1251ToUtf8(Cp1251(text));
}

} // namespace e2e
