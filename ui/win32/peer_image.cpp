/*
 * Draws the control's icon over its whole client area, fetching the icon at each paint; a new icon
 * only has to invalidate the window.
 */
#include "peer_image.h"

#include "peer_dc.h"
#include "peer_window_class.h"
#include "sys_icon.h"

namespace kv::win32 {

ImagePeer::ImagePeer(ui::Image& image, PeerContext& context) : WindowPeer(image, context), image_(image) {
    createOwnChild({L"KvilonImage", CS_HREDRAW | CS_VREDRAW}, 0, 0);
}

void ImagePeer::changed(ui::Property property) {
    WindowPeer::changed(property);
    if (property == ui::Property::Icon && hwnd())
        InvalidateRect(hwnd(), nullptr, TRUE);
}

bool ImagePeer::handle(UINT message, WPARAM, LPARAM, LRESULT&) {
    if (message != WM_PAINT)
        return false;
    paint();
    return true;
}

void ImagePeer::paint() const {
    // Opened before the icon is checked: a paint request that is not answered with a begun paint
    // would keep coming back.
    PaintScope paint(hwnd());
    const HICON icon = HandleOf(image_.icon());
    if (!icon)
        return;
    RECT area{};
    GetClientRect(hwnd(), &area);
    // A client rectangle starts at 0,0, so its right and bottom are the width and height to
    // stretch to.
    DrawIconEx(paint.dc(), 0, 0, icon, area.right, area.bottom, 0, nullptr, DI_NORMAL);
}

} // namespace kv::win32
