#pragma once
// A parent window hands the notifications of its children (WM_COMMAND, WM_NOTIFY, the colour
// questions) back to the child that sent them, so that each peer decodes its own.

#include <windows.h>

namespace kv::ui::win32 {

// The reflected messages, as the child's peer receives them: wParam and lParam as the parent got
// them.
inline constexpr UINT kReflectedCommand = WM_APP + 0x100;
inline constexpr UINT kReflectedNotify = WM_APP + 0x101;
inline constexpr UINT kReflectedColor = WM_APP + 0x102; // of WM_CTLCOLORSTATIC, EDIT, BTN

// Used by every window that has children. True when the child answered.
bool ReflectToChild(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

} // namespace kv::ui::win32
