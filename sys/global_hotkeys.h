#pragma once
// A key combination held for the program from anywhere on the desktop: the system tells the
// program of every press, whichever window has the keyboard.

#include "core/hotkey.h"

#include <functional>

namespace kv::sys {

class GlobalHotkeys {
public:
    virtual ~GlobalHotkeys() = default;
    // Asks the system for the combination; `pressed` runs on the window thread at each press
    // from then on. False when the system refuses, as it does while another program holds it.
    virtual bool claim(const Hotkey& hotkey, std::function<void()> pressed) = 0;
};

} // namespace kv::sys
