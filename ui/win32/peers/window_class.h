#pragma once
// The windows whose class is our own (forms, panels, gauges, images): one window procedure for
// all of them, which finds its handler through the create parameter.

#include "message_handler.h"

#include <string>

namespace kv::ui::win32 {

struct OwnWindowClass {
    std::wstring name;
    UINT style = 0;
    int backgroundColor = COLOR_BTNFACE; // a system colour index
};

// Registers the class once per process and creates a window of it, bound to `handler` from
// WM_NCCREATE until WM_NCDESTROY. Throws when the window cannot be made.
HWND CreateOwnWindow(const OwnWindowClass& windowClass, MessageHandler& handler, DWORD exStyle, DWORD style,
                     const RECT& place, HWND parent, HMENU idOrMenu = nullptr);
// From now on the window's messages no longer reach its handler (which is going away).
void UnbindOwnWindow(HWND window);
// The handler of a window of one of our own classes; null for any other window.
MessageHandler* OwnHandlerOf(HWND window);

} // namespace kv::ui::win32
