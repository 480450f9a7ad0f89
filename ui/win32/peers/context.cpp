/*
 * Scales design pixels to the screen's density, and resolves a control's effective font before
 * asking the cache, which takes no height of 0.
 */
#include "context.h"

#include "ui/dpi_scale.h"
#include "ui/effective_font.h"

namespace kv::win32 {

int PeerContext::scale(int pixels) const {
    return ui::ScalePixels(pixels, dpi_);
}

RECT PeerContext::scale(const ui::Rect& rect) const {
    const ui::Rect r = ui::ScaleRect(rect, dpi_);
    return {r.x, r.y, r.x + r.width, r.y + r.height};
}

HFONT PeerContext::fontOf(const ui::Control& control) {
    return fonts_.font(ui::EffectiveFont(control));
}

} // namespace kv::win32
