#pragma once
// What every peer of one host shares: the density of the system's screen, at which a window
// without an owner opens, the fonts, and the paints let through during long work.

#include "fonts.h"
#include "pending_paints.h"
#include "ui/control.h"

#include <windows.h>

namespace kv::ui::win32 {

class PeerContext {
public:
    explicit PeerContext(int dpi) : dpi_(dpi) {}
    PeerContext(const PeerContext&) = delete;
    PeerContext& operator=(const PeerContext&) = delete;

    int dpi() const { return dpi_; }
    // In the density of the control's form.
    HFONT fontOf(const ui::Control& control);
    PendingPaints& pendingPaints() { return pendingPaints_; }
    // An identifier for a new child window, unique among its siblings and never one of the
    // dialog manager's own (IDOK, IDCANCEL...). The dialog keys carry 16 bits of it, so a
    // program that opens dialogs all day starts again from the first one.
    int nextControlId() {
        if (nextId_ > kLastId)
            nextId_ = kFirstId;
        return nextId_++;
    }

private:
    static constexpr int kFirstId = 1000;
    static constexpr int kLastId = 0x7FFF;

    int dpi_;
    FontCache fonts_;
    PendingPaints pendingPaints_;
    int nextId_ = kFirstId;
};

} // namespace kv::ui::win32
