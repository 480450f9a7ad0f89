#include "menu_path_line.h"

#include "core/cp1251.h"
#include "core/ini_line.h"
#include "core/text_lines.h"

namespace kv::installer {

namespace {

constexpr std::size_t kNone = std::string_view::npos;

// The length of the line break at `at`, where a line of ForEachLine ended: CR LF, a lone CR, a
// lone LF, or none at the end of the text.
std::size_t LineBreakLength(std::string_view text, std::size_t at) {
    if (at == text.size())
        return 0;
    return text.compare(at, 2, "\r\n") == 0 ? 2 : 1;
}

bool EndsWithLineBreak(std::string_view text) {
    return text.ends_with('\n') || text.ends_with('\r');
}

} // namespace

std::string WithMainLine(std::string_view text, std::string_view key, std::string_view value) {
    // Lines are told apart as the INI image tells them (ReadIniLine): lines before the first
    // section ignored, names in any letter case.
    bool inMain = false;
    std::size_t mainHeadEnd = kNone; // just past the last [main] line and its line break
    std::size_t lineStart = kNone;   // the last `key` line of that section
    std::size_t lineEnd = kNone;     // where its line break begins
    ForEachLine(text, [&](std::string_view raw) {
        const std::size_t start = static_cast<std::size_t>(raw.data() - text.data());
        const std::size_t end = start + raw.size();
        const IniLine line = ReadIniLine(raw);
        if (line.kind == IniLine::Kind::Section) {
            inMain = EqualsIgnoreCase(line.name, "main");
            if (inMain) {
                mainHeadEnd = end + LineBreakLength(text, end);
                lineStart = lineEnd = kNone;
            }
        } else if (line.kind == IniLine::Kind::Key && inMain && EqualsIgnoreCase(line.name, key)) {
            lineStart = start;
            lineEnd = end;
        }
    });

    const std::string newLine = std::string(key) + '=' + std::string(value);
    std::string result(text);
    if (lineStart != kNone)
        return result.replace(lineStart, lineEnd - lineStart, newLine);
    if (mainHeadEnd != kNone) {
        // A head that ends the text without a line break has none to put the new line after.
        const bool headUnended = mainHeadEnd == text.size() && !EndsWithLineBreak(text);
        return result.insert(mainHeadEnd, headUnended ? "\r\n" + newLine : newLine + "\r\n");
    }
    if (!result.empty() && !EndsWithLineBreak(result))
        result += "\r\n";
    return result + "[main]\r\n" + newLine + "\r\n\r\n";
}

} // namespace kv::installer
