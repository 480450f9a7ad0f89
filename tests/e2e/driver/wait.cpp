#include "driver/wait.h"

#include <windows.h>

namespace e2e {

bool WaitUntil(const std::function<bool()>& condition, milliseconds deadline) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    for (;;) {
        if (condition())
            return true;
        if (std::chrono::steady_clock::now() >= end)
            return false;
        // Between two looks the other programs get the processor; this is the poll interval of
        // the wait, not a pause that the test relies on.
        ::Sleep(15);
    }
}

} // namespace e2e
