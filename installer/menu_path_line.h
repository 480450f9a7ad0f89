#pragma once
// The one line of a "start.ini" that names the menu folder, changed in place: an administrator's
// new menu folder must not cost the lines added to the file by hand (a hotkey, LocalCopy=0).

#include <string>
#include <string_view>

namespace kv::installer {

// The text with the line that the launcher takes its menu folder from (the last MenuPath line of
// the last [main] section) made `MenuPath=menuPath`, its line break kept; without one, that line
// goes just under the head of the last [main] section, and without a [main] section a new one
// ends the file. Every other byte stays as it was.
std::string WithMenuPath(std::string_view text, std::string_view menuPath);

} // namespace kv::installer
