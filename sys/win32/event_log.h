#pragma once
// The Application log of this computer. The source is opened at the first event: most runs
// write none.

#include "sys/event_log.h"

#include <windows.h>

namespace kv::sys::win32 {

inline constexpr wchar_t kEventSource[] = L"Kvilon";

class Win32EventLog : public sys::EventLog {
public:
    Win32EventLog() = default;
    ~Win32EventLog() override;
    Win32EventLog(const Win32EventLog&) = delete;
    Win32EventLog& operator=(const Win32EventLog&) = delete;

    void report(const LogEvent& event) override;

private:
    HANDLE source_ = nullptr;
    bool opened_ = false;
};

} // namespace kv::sys::win32
