#include "event_log.h"

#include "text.h"

#include <string>
#include <vector>

namespace kv::sys::win32 {
namespace {

WORD TypeOf(EventLevel level) {
    switch (level) {
    case EventLevel::Warning:
        return EVENTLOG_WARNING_TYPE;
    case EventLevel::Error:
        return EVENTLOG_ERROR_TYPE;
    case EventLevel::Information:
        break;
    }
    return EVENTLOG_INFORMATION_TYPE;
}

} // namespace

Win32EventLog::~Win32EventLog() {
    if (source_)
        DeregisterEventSource(source_);
}

void Win32EventLog::report(const LogEvent& event) {
    if (!opened_) {
        opened_ = true;
        source_ = RegisterEventSourceW(nullptr, kEventSource);
    }
    if (!source_)
        return;
    std::vector<std::wstring> wide;
    for (const std::string& text : event.strings)
        wide.push_back(Wide(text));
    std::vector<LPCWSTR> strings;
    for (const std::wstring& text : wide)
        strings.push_back(text.c_str());
    // Its result does not matter: a full or closed log loses the event, and that is all.
    ReportEventW(source_, TypeOf(event.level), 0, event.id, nullptr, static_cast<WORD>(strings.size()), 0,
                 strings.data(), nullptr);
}

} // namespace kv::sys::win32
