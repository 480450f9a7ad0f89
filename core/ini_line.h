#pragma once
// One line of an INI file as the image reads it, for the image and for the writers that change a
// file's lines in place and must find the same lines it finds.

#include "text_lines.h"

#include <string_view>

namespace kv {

struct IniLine {
    // Nothing: an empty line, a comment (";") or a line without "=".
    enum class Kind { Nothing, Section, Key };
    Kind kind;
    std::string_view name;  // the section's or the key's, stripped
    std::string_view value; // the key's, stripped
};

// Inline: every line of every menu file passes through here.
inline IniLine ReadIniLine(std::string_view raw) {
    const std::string_view line = Strip(raw);
    if (line.empty() || line.front() == ';')
        return {IniLine::Kind::Nothing, {}, {}};
    if (line.front() == '[' && line.back() == ']' && line.size() >= 2)
        return {IniLine::Kind::Section, Strip(line.substr(1, line.size() - 2)), {}};
    const auto eq = line.find('=');
    if (eq == std::string_view::npos)
        return {IniLine::Kind::Nothing, {}, {}};
    return {IniLine::Kind::Key, Strip(line.substr(0, eq)), Strip(line.substr(eq + 1))};
}

} // namespace kv
