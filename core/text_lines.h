#pragma once
// Lines of a text file as the menu's files have them: a line ends at CR LF, a lone CR or a lone LF;
// the last line needs no end.

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

// The first CR or LF at or after `p`, or `end`. Eight bytes at a time where it can: every byte of
// every menu file passes through here.
inline const char* NextLineBreak(const char* p, const char* const end) {
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t ones = 0x0101010101010101u;
        constexpr std::uint64_t highs = 0x8080808080808080u;
        for (; end - p >= 8; p += 8) {
            std::uint64_t word;
            std::memcpy(&word, p, sizeof word);
            const std::uint64_t cr = word ^ (ones * '\r');
            const std::uint64_t lf = word ^ (ones * '\n');
            // The high bit of each byte that is zero, and perhaps of bytes after the first such
            // byte, never before it: the lowest bit set is the first line break.
            const std::uint64_t found = (((cr - ones) & ~cr) | ((lf - ones) & ~lf)) & highs;
            if (found)
                return p + std::countr_zero(found) / 8;
        }
    }
    while (p != end && *p != '\r' && *p != '\n')
        ++p;
    return p;
}

// Calls `line` for every line of the whole text, in order, with a view into `text`. A zero
// character is a character like any other: an INI file is read to its end, whatever a line holds.
template <typename LineFn> void ForEachLine(std::string_view text, LineFn&& line) {
    const char* const end = text.data() + text.size();
    const char* start = text.data();
    while (start != end) {
        const char* const lineEnd = NextLineBreak(start, end);
        line(std::string_view(start, static_cast<std::size_t>(lineEnd - start)));
        if (lineEnd == end)
            return;
        start = lineEnd + (*lineEnd == '\r' && lineEnd + 1 != end && lineEnd[1] == '\n' ? 2 : 1);
    }
}

// The lines of a list file, whose text ends at its first zero character.
std::vector<std::string> SplitLines(std::string_view text);

// Every line followed by CR LF, the last one included.
std::string JoinLines(const std::vector<std::string>& lines);

// The text without blanks and control characters at either end. Inline: the INI image strips
// every line, key and value it reads.
inline std::string_view Strip(std::string_view text) {
    auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace kv
