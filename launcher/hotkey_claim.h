#pragma once
// The launcher's key from "start.ini" ("Hotkey=Ctrl+Alt+M"), asked of the system once, at start.
// A key that cannot be had is said once, and the launcher goes on without it.

#include "sys/global_hotkeys.h"
#include "ui/application.h"

#include <functional>
#include <string>

namespace kv {

// No text, no hotkey and no message.
void ClaimHotkey(const std::string& text, sys::GlobalHotkeys& hotkeys, ui::Application& application,
                 std::function<void()> pressed);

} // namespace kv
