#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

#include <windows.h>

namespace kv::sys::win32 {

// The system's message for an error code in the user's language, as Windows-1251, without the
// line break that ends it; empty for a code the system has no message for.
std::string SystemErrorText(DWORD code);

// A Win32 call that failed, thrown where a window or its plumbing cannot be made: the call's
// name and the system's message for its error, in Windows-1251 as every text of ours is.
class SystemCallFailed : public std::runtime_error {
public:
    SystemCallFailed(std::string_view call, DWORD code);
};

} // namespace kv::sys::win32
