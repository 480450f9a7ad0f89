#pragma once
// A file written whole and put in the place of its target in one step, as Win32FileSystem
// replaces files; and the clearing up after saves that were cut short.

#include <string>
#include <string_view>

#include <windows.h>

namespace kv::sys::win32 {

// Writes `content` to a temporary file beside `target` and moves it over the target, which keeps
// its hidden, system and not-indexed attributes (`targetAttributes`, INVALID_FILE_ATTRIBUTES for
// a new file). False with the system's error code when it cannot; the target is then as it was
// and no temporary is left.
bool WriteInPlace(const std::string& target, DWORD targetAttributes, std::string_view content, DWORD& error);

// Removes the stale temporaries of saves (see kv::TemporarySweeps) from `folder`, which ends with
// its separator. Whatever fails in it is left as it is.
void RemoveStaleTemporaries(const std::string& folder);

} // namespace kv::sys::win32
