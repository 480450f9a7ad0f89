/*
 * Paints a gauge in a window of its own class, reading progress and colour from the control at
 * each paint, so the peer keeps no copy of either.
 */
#include "peer_gauge.h"

#include "peer_dc.h"
#include "peer_handles.h"
#include "peer_window_class.h"

namespace kv::win32 {

GaugePeer::GaugePeer(ui::Gauge& gauge, PeerContext& context) : WindowPeer(gauge, context), gauge_(gauge) {
    // The bar is a share of the width, so a resize must repaint the whole window and not just the
    // uncovered strip.
    createOwnChild({L"KvilonGauge", CS_HREDRAW | CS_VREDRAW, COLOR_WINDOW}, 0, 0);
}

void GaugePeer::changed(ui::Property property) {
    WindowPeer::changed(property);
    if (property == ui::Property::Value && hwnd())
        InvalidateRect(hwnd(), nullptr, TRUE);
}

bool GaugePeer::handle(UINT message, WPARAM, LPARAM, LRESULT&) {
    if (message != WM_PAINT)
        return false;
    paint();
    return true;
}

void GaugePeer::paint() const {
    PaintScope paint(hwnd());
    RECT bar{};
    GetClientRect(hwnd(), &bar);
    // At 45 percent a client width of 200 gives a bar of 90. MulDiv multiplies in 64 bits and
    // rounds to the nearest pixel; at 0 the rectangle is empty and nothing is filled.
    bar.right = bar.left + MulDiv(bar.right - bar.left, gauge_.progress(), 100);
    const ui::Rgb& color = gauge_.barColor();
    const UniqueBrush brush(CreateSolidBrush(RGB(color.red, color.green, color.blue)));
    FillRect(paint.dc(), &bar, brush.get());
}

} // namespace kv::win32
