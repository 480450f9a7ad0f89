#pragma once
// The system's event log, Application, under the program's source "Kvilon", whose message table
// the launcher carries.

#include "core/menu_file_events.h"

namespace kv::sys {

class EventLog {
public:
    virtual ~EventLog() = default;
    // Writes the event. A log that cannot be written is no concern of the program: the event is
    // dropped and nothing else changes.
    virtual void report(const LogEvent& event) = 0;
};

} // namespace kv::sys
