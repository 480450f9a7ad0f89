#include "check_finding.h"

#include "cp1251.h"

#include <algorithm>

namespace kv {
namespace {

std::size_t CountOf(const Findings& findings, Severity severity) {
    return static_cast<std::size_t>(
        std::count_if(findings.begin(), findings.end(), [&](const Finding& f) { return f.severity == severity; }));
}

bool IsControl(unsigned char c) {
    // 0x98 is the byte that the code page leaves unassigned: it reads as the control U+0098.
    return c < 0x20 || c == 0x7F || c == 0x98;
}

// The text with each control character as \xHH. The file's sections, keys and values go into the
// line as they are written, and a line break would split the line, an escape sequence or a
// backspace would overwrite or hide what the console shows.
std::string Visible(std::string_view text) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string visible;
    visible.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (!IsControl(byte)) {
            visible += c;
            continue;
        }
        visible += "\\x";
        visible += kDigits[byte >> 4];
        visible += kDigits[byte & 0xF];
    }
    return visible;
}

} // namespace

std::string FindingLine(const Finding& finding) {
    std::string line(finding.severity == Severity::Error ? "ошибка"_cp : "предупреждение"_cp);
    if (!finding.section.empty())
        line += " [" + Visible(finding.section) + "]";
    if (!finding.key.empty())
        line += " " + Visible(finding.key);
    return line + ": " + Visible(finding.text);
}

std::string SummaryLine(const Findings& findings) {
    if (findings.empty())
        return std::string("замечаний нет"_cp);
    return std::string("ошибок: "_cp) + std::to_string(CountOf(findings, Severity::Error)) +
           std::string(", предупреждений: "_cp) + std::to_string(CountOf(findings, Severity::Warning));
}

std::vector<std::string> ReportLines(const Findings& findings) {
    std::vector<std::string> lines;
    lines.reserve(findings.size() + 1);
    for (const Finding& finding : findings)
        lines.push_back(FindingLine(finding));
    lines.push_back(SummaryLine(findings));
    return lines;
}

// One error outweighs any number of warnings: three warnings give 1, three warnings and an error
// give 2.
int ExitCodeOf(const Findings& findings) {
    if (findings.empty())
        return 0;
    return CountOf(findings, Severity::Error) > 0 ? 2 : 1;
}

} // namespace kv
