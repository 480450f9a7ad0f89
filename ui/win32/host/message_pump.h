#pragma once
// One message of the loop: keys that move between controls, press the default button and so on
// go to the window's dialog handling; everything else is translated and dispatched.

#include <windows.h>

namespace kv::ui::win32 {

void PumpMessage(MSG& message);

} // namespace kv::ui::win32
