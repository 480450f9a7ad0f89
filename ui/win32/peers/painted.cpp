#include "painted.h"

#include "dc.h"
#include "gdi_and_menu_handles.h"
#include "sys/win32/icon.h"
#include "window_class.h"

namespace kv::ui::win32 {

PaintedPeer::PaintedPeer(ui::Control& control, PeerContext& context, ui::Property shownProperty)
    : WindowPeer(control, context), shownProperty_(shownProperty) {}

void PaintedPeer::changed(ui::Property property) {
    WindowPeer::changed(property);
    if (property == shownProperty_)
        InvalidateRect(hwnd(), nullptr, TRUE);
}

bool PaintedPeer::handle(UINT message, WPARAM, LPARAM, LRESULT&) {
    if (message != WM_PAINT)
        return false;
    // BeginPaint also marks the area as painted; without it the system would keep sending
    // WM_PAINT.
    PaintScope scope(hwnd());
    RECT client{};
    GetClientRect(hwnd(), &client);
    paint(scope.dc(), client);
    return true;
}

GaugePeer::GaugePeer(ui::Gauge& gauge, PeerContext& context)
    : PaintedPeer(gauge, context, ui::Property::Progress), gauge_(gauge), shownProgress_(gauge.progress()) {
    createOwnChild({L"KvilonGauge", CS_HREDRAW | CS_VREDRAW, COLOR_WINDOW}, 0, 0);
}

void GaugePeer::changed(ui::Property property) {
    // A refresh reports its progress at every node, and the percentage moves at one in several:
    // the bar is drawn again only when it moves.
    if (property == ui::Property::Progress) {
        if (gauge_.progress() == shownProgress_)
            return;
        // Remembered before the window is invalidated, so a repeat of the same percentage returns
        // early even if the paint is still to come.
        shownProgress_ = gauge_.progress();
    }
    PaintedPeer::changed(property);
}

void GaugePeer::paint(HDC dc, const RECT& client) const {
    RECT bar = client;
    // MulDiv rounds to the nearest pixel and keeps the product in 64 bits: 150 pixels at 33
    // percent give 49.5, drawn as 50.
    bar.right = bar.left + MulDiv(bar.right - bar.left, gauge_.progress(), 100);
    const ui::Rgb& color = gauge_.barColor();
    const UniqueBrush brush(CreateSolidBrush(RGB(color.red, color.green, color.blue)));
    FillRect(dc, &bar, brush.get());
}

ImagePeer::ImagePeer(ui::Image& image, PeerContext& context)
    : PaintedPeer(image, context, ui::Property::Icon), image_(image) {
    createOwnChild({L"KvilonImage", CS_HREDRAW | CS_VREDRAW}, 0, 0);
}

void ImagePeer::paint(HDC dc, const RECT& client) const {
    const HICON icon = sys::win32::HandleOf(image_.icon());
    if (!icon)
        return;
    DrawIconEx(dc, 0, 0, icon, client.right, client.bottom, 0, nullptr, DI_NORMAL);
}

} // namespace kv::ui::win32
