#pragma once
// Long work on the window thread (a refresh of the whole menu) keeps the message loop from
// running, so nothing that waits to be painted is painted until it ends. The peers that hear of
// every step of such work let the waiting paints through now and then, so that the window never
// looks frozen.

#include <windows.h>

namespace kv::ui::win32 {

class PendingPaints {
public:
    // At most once in this many milliseconds.
    static constexpr DWORD kIntervalMs = 50;

    // Paints what waits to be painted in the window's top-level window and all its children,
    // when the interval has passed since it last did.
    void letThroughNowAndThen(HWND window);

private:
    DWORD letThroughAt_ = GetTickCount();
};

} // namespace kv::ui::win32
