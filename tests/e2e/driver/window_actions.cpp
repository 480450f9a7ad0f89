/*
 * Posts button and window requests without waiting for their handlers, and repeats the foreground
 * request until it takes effect.
 */
#include "driver/window_actions.h"

#include "driver/wait.h"

namespace e2e {

void PressButton(HWND button) {
    ::PostMessageW(button, BM_CLICK, 0, 0);
}

void RequestClose(HWND window) {
    ::PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
}

void RequestMinimize(HWND window) {
    ::PostMessageW(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
}

bool BringToFront(HWND window) {
    return WaitUntil([&] {
        if (::GetForegroundWindow() == window)
            return true;
        ::SetForegroundWindow(window);
        // Looked at again at once, so a request that worked costs no poll interval.
        return ::GetForegroundWindow() == window;
    });
}

} // namespace e2e
