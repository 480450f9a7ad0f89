#pragma once
// What every peer of one host shares: the screen's density and the fonts made for it.

#include "peer_fonts.h"
#include "ui/control.h"

#include <windows.h>

namespace kv::win32 {

class PeerContext {
public:
    explicit PeerContext(int dpi) : dpi_(dpi), fonts_(dpi) {}
    PeerContext(const PeerContext&) = delete;
    PeerContext& operator=(const PeerContext&) = delete;

    int dpi() const { return dpi_; }
    int scale(int pixels) const;
    RECT scale(const ui::Rect& rect) const;
    HFONT fontOf(const ui::Control& control);
    // An identifier for a new child window, unique among its siblings and never one of the
    // dialog manager's own (IDOK, IDCANCEL...).
    int nextControlId() { return nextId_++; }

private:
    int dpi_;
    FontCache fonts_;
    int nextId_ = 1000;
};

} // namespace kv::win32
