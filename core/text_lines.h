#pragma once
// Lines of a text file as the menu's files have them: a line ends at CR LF, a lone CR or a lone LF;
// the last line needs no end.

#include <string>
#include <string_view>
#include <vector>

namespace kv {

// Calls `line` for every line of the whole text, in order, with a view into `text`. A zero
// character is a character like any other: an INI file is read to its end, whatever a line holds.
template <typename LineFn> void ForEachLine(std::string_view text, LineFn&& line) {
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* start = begin;
    // A plain scan: find_first_of would search its set of two characters anew for every byte.
    for (const char* p = begin; p != end; ++p) {
        if (*p != '\r' && *p != '\n')
            continue;
        line(std::string_view(start, static_cast<std::size_t>(p - start)));
        if (*p == '\r' && p + 1 != end && p[1] == '\n')
            ++p;
        start = p + 1;
    }
    if (start != end)
        line(std::string_view(start, static_cast<std::size_t>(end - start)));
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
