#pragma once
// Lines of a text file as the menu's files have them: a line ends at CR LF, a lone CR or a lone LF;
// the last line needs no end; the text ends at its first zero character.

#include <string>
#include <string_view>
#include <vector>

namespace kv {

// Calls `line` for every line, in order, with a view into `text`.
template <typename LineFn> void ForEachLine(std::string_view text, LineFn&& line) {
    const std::size_t zero = text.find('\0');
    if (zero != std::string_view::npos)
        text = text.substr(0, zero);
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            line(text.substr(start));
            return;
        }
        line(text.substr(start, end - start));
        start = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
    }
}

std::vector<std::string> SplitLines(std::string_view text);

// Every line followed by CR LF, the last one included.
std::string JoinLines(const std::vector<std::string>& lines);

// The text without blanks and control characters at either end.
std::string_view Strip(std::string_view text);

} // namespace kv
