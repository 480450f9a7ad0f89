#pragma once
// Where the menu core sends what it has to tell the user, so that the programs show it in their
// windows and tests record it. A header of its own, so that no unrelated header is included for
// a type.

#include <functional>
#include <string>

namespace kv {

// Shows one of the system's messages to the user (a modal box in the programs).
using MessageSink = std::function<void(const std::string& text)>;

// Shows a progress text in the status line.
using StatusSink = std::function<void(const std::string& text)>;

} // namespace kv
