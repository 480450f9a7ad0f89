#pragma once
#include <string>

#include <windows.h>

namespace kv::win32 {

// The system's message for an error code in the user's language, as Windows-1251, without the
// line break that ends it; empty for a code the system has no message for.
std::string SystemErrorText(DWORD code);

} // namespace kv::win32
