#include "pending_paints.h"

namespace kv::ui::win32 {

void PendingPaints::letThroughNowAndThen(HWND window) {
    const DWORD now = GetTickCount();
    if (now - letThroughAt_ < kIntervalMs || !window)
        return;
    letThroughAt_ = now;
    RedrawWindow(GetAncestor(window, GA_ROOT), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

} // namespace kv::ui::win32
