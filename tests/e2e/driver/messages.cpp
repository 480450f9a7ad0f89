/*
 * Sends a message with a time limit; 0 can be the window's own answer as well as a timeout.
 */
#include "driver/messages.h"

#include "driver/wait.h"

namespace e2e {

LRESULT SendAndWait(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    DWORD_PTR answer = 0;
    if (!::SendMessageTimeoutW(window, message, wParam, lParam, SMTO_NORMAL, static_cast<UINT>(kPatience.count()),
                               &answer))
        return 0;
    return static_cast<LRESULT>(answer);
}

} // namespace e2e
