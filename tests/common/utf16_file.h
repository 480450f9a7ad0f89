#pragma once
// A text as an editor saves it in UTF-16 with its byte-order mark, what Notepad calls "Unicode".

#include "core/cp1251.h"

#include <string>
#include <string_view>

namespace kv::test {

enum class ByteOrder { LittleEndian, BigEndian };

// The UTF-8 text in UTF-16 of that byte order, after the mark; characters beyond U+FFFF become
// surrogate pairs.
inline std::string Utf16File(std::string_view utf8, ByteOrder order) {
    std::string bytes;
    const auto unit = [&](char32_t u) {
        const char high = static_cast<char>(u >> 8);
        const char low = static_cast<char>(u & 0xFF);
        bytes += order == ByteOrder::BigEndian ? high : low;
        bytes += order == ByteOrder::BigEndian ? low : high;
    };
    unit(0xFEFF);
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t cp = cp1251_detail::DecodeUtf8(utf8, i);
        if (cp < 0x10000) {
            unit(cp);
        } else {
            unit(0xD800 + ((cp - 0x10000) >> 10));
            unit(0xDC00 + ((cp - 0x10000) & 0x3FF));
        }
    }
    return bytes;
}

} // namespace kv::test
