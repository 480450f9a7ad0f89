#pragma once
// One line of the [main] section of a "start.ini", changed in place: an administrator's new menu
// folder, hotkey or choice of the last good copy must not cost the lines added to the file by
// hand.

#include <string>
#include <string_view>

namespace kv::installer {

// The text with the line that the launcher takes `key` from (the last `key` line of the last
// [main] section) made `key=value`, its line break kept; without one, that line goes just under
// the head of the last [main] section, and without a [main] section a new one, holding that line
// and the blank line the launcher ends its file with, ends the file. Every other byte stays as
// it was.
std::string WithMainLine(std::string_view text, std::string_view key, std::string_view value);

} // namespace kv::installer
