#pragma once
// What a check of the menu file found, as data: the configurator shows it in a box, the command
// line prints it, tests compare it.

#include <string>
#include <string_view>
#include <vector>

namespace kv {

enum class Severity {
    Warning, // the menu reads, but not as its author meant
    Error,   // the menu stops reading, reads empty, or the file cannot be read
};

struct Finding {
    Severity severity = Severity::Warning;
    std::string section; // as written between the brackets; empty for the file as a whole
    std::string key;     // empty for a whole section
    std::string text;    // Windows-1251, like every text of the system
    bool operator==(const Finding&) const = default;
};

using Findings = std::vector<Finding>;

// One line: "ошибка [0] parentIndex: ..." or "предупреждение: ..." for the file as a whole. Every
// control character of the file's texts in it is shown as \xHH ("\x1B" for an escape).
std::string FindingLine(const Finding& finding);

// The last line of a report: "замечаний нет", or how many errors and warnings there are.
std::string SummaryLine(const Findings& findings);

// What the console prints and the configurator shows: a line per finding, then the summary.
std::vector<std::string> ReportLines(const Findings& findings);

// 0 when nothing was found, 1 for warnings alone, 2 when there is an error.
int ExitCodeOf(const Findings& findings);

} // namespace kv
