#pragma once
#include "sys/icons.h"

namespace kv::win32 {

// The icon that the running executable carries as its main icon (resource 1), at the system's
// large icon size; empty when it has none.
ui::Icon ProgramIcon();

} // namespace kv::win32
