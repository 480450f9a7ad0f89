#pragma once
// A save writes its file under a temporary name beside the target and then moves it into place.
// The name is the target's own followed by ".~", hexadecimal digits and ".tmp" ("menu.ini" is
// written as "menu.ini.~3f09c2a1b4d5e6f700000001.tmp"), so that a temporary left by a save that
// was cut short (the program killed, a power cut) is known for what it is, and whose.

#include <chrono>
#include <string>
#include <string_view>

namespace kv {

// `target` with a suffix that no other writer, in this process or on another computer, picks.
std::string TemporaryNameBeside(std::string_view target);

// Whether `fileName` is a temporary of a save of the file named `targetFileName`. Names are
// compared without regard to letter case, as Windows compares them.
bool IsTemporaryOf(std::string_view targetFileName, std::string_view fileName);

// A save removes the temporaries of its target that have not been written to for this long. A
// save writes and moves its temporary within seconds, but the time of a file on a share comes
// from the server's clock, which may stand minutes away from this computer's; an hour keeps a
// save that another computer is making now safe from us.
inline constexpr std::chrono::minutes kStaleTemporaryAge{60};

} // namespace kv
