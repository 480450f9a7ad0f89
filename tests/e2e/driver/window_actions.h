#pragma once
// What a person does to a window without the mouse and the keyboard: press a button, ask the
// window to close or to minimise as its boxes do, bring it to the front.

#include <windows.h>

namespace e2e {

// BM_CLICK, posted: the button's handler may open a modal box, and the test must stay free to
// answer it.
void PressButton(HWND button);

// The close box's request (WM_SYSCOMMAND with SC_CLOSE), posted.
void RequestClose(HWND window);
// The minimise box's request (WM_SYSCOMMAND with SC_MINIMIZE), posted.
void RequestMinimize(HWND window);

// Makes the window the foreground window and waits until the system says it is; tells whether
// it became so before the deadline.
bool BringToFront(HWND window);

} // namespace e2e
