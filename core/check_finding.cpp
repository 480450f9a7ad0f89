/*
 * Turns findings into report text and an exit code. ReportLines puts one FindingLine per entry in
 * list order and closes with SummaryLine; the summary and ExitCodeOf both count through CountOf,
 * so they agree on the severities.
 */
#include "check_finding.h"

#include "cp1251.h"

#include <algorithm>

namespace kv {
namespace {

std::size_t CountOf(const Findings& findings, Severity severity) {
    return static_cast<std::size_t>(
        std::count_if(findings.begin(), findings.end(), [&](const Finding& f) { return f.severity == severity; }));
}

} // namespace

std::string FindingLine(const Finding& finding) {
    // The _cp literals are Windows-1251 bytes like the finding's own texts, so the joined line
    // stays in one encoding.
    std::string line(finding.severity == Severity::Error ? "ошибка"_cp : "предупреждение"_cp);
    if (!finding.section.empty())
        line += " [" + finding.section + "]";
    if (!finding.key.empty())
        line += " " + finding.key;
    return line + ": " + finding.text;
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
