#pragma once
// Messages to the windows of another process. A program that is busy answers late; the driver
// waits for an answer as long as it waits for anything, and never forever.

#include <windows.h>

namespace e2e {

// The answer to the message, or 0 when none came before the deadline.
LRESULT SendAndWait(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace e2e
