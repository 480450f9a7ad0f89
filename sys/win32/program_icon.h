#pragma once
#include "sys/icons.h"

namespace kv::sys::win32 {

// The icon that the running executable carries as its main icon (resource 1), at the system's
// large icon size; empty when it has none.
sys::Icon ProgramIcon();

} // namespace kv::sys::win32
