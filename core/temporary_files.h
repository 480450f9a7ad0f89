#pragma once
// A save writes its file under a temporary name beside the target and then moves it into place.
// The name is the target's own followed by ".~", hexadecimal digits and ".tmp" ("menu.ini" is
// written as "menu.ini.~3f09c2a1b4d5e6f700000001.tmp"), so that a temporary left by a save that
// was cut short (the program killed, a power cut) is known for what it is. Saves remove such
// leftovers from the folders they write into once they are stale.

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace kv {

// `target` with a suffix that no other writer, in this process or on another computer, picks.
std::string TemporaryNameBeside(std::string_view target);

// Whether `fileName` is the name of a save's temporary, whatever its target. The extension is
// compared without regard to letter case, as Windows compares names.
bool IsTemporaryName(std::string_view fileName);

// A temporary that has not been written to for this long is stale. A save writes and moves its
// temporary within seconds, but the time of a file on a share comes from the server's clock,
// which may stand minutes away from this computer's; an hour keeps a save that another computer
// is making now safe from us.
inline constexpr std::chrono::minutes kStaleTemporaryAge{60};

// When the folders that a file system writes into are to be looked through for stale
// temporaries: at the first save into each, and again once another kStaleTemporaryAge has
// passed. The icon saving writes thousands of files into one folder, and looking through it at
// each of them would cost more than the writing.
class TemporarySweeps {
public:
    // Calls `sweep` with the folder of `target` (a path written the Windows way, the folder with
    // its trailing separator) when that folder is due.
    void sweepFolderOf(const std::string& target, const std::function<void(const std::string& folder)>& sweep);

private:
    std::map<std::string, std::chrono::steady_clock::time_point> last_;
};

} // namespace kv
