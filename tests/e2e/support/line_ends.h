#pragma once
// The programs' files end every line with CR LF; the tests write their texts with plain line
// feeds, which read better in the source.

#include <string>
#include <string_view>

namespace e2e {

inline std::string WithCrLf(std::string_view text) {
    std::string crlf;
    for (char c : text) {
        if (c == '\n')
            crlf += '\r';
        crlf += c;
    }
    return crlf;
}

} // namespace e2e
