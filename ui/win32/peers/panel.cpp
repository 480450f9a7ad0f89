#include "panel.h"

#include "dc.h"
#include "layout.h"
#include "reflection.h"
#include "window_class.h"

namespace kv::ui::win32 {
namespace {

// Each bevel is a line of one pixel: light above and left when raised, dark when lowered.
UINT EdgeOf(ui::Bevel bevel) {
    return bevel == ui::Bevel::Raised ? BDR_RAISEDINNER : BDR_SUNKENOUTER;
}

int WidthOf(ui::Bevel bevel) {
    return bevel == ui::Bevel::None ? 0 : 1;
}

} // namespace

PanelPeer::PanelPeer(ui::Panel& panel, PeerContext& context) : WindowPeer(panel, context), panel_(panel) {
    // Keyboard navigation goes into the panel's children.
    createOwnChild({L"KvilonPanel", CS_HREDRAW | CS_VREDRAW}, WS_CLIPCHILDREN, WS_EX_CONTROLPARENT);
}

void PanelPeer::changed(ui::Property property) {
    if (property != ui::Property::Bevel) {
        WindowPeer::changed(property);
        return;
    }
    // The children's room changes with the bevels.
    LayoutChildren(panel_);
    InvalidateRect(hwnd(), nullptr, TRUE);
}

RECT PanelPeer::childArea() const {
    RECT area = WindowPeer::childArea();
    const int inset = WidthOf(panel_.bevelOuter()) + WidthOf(panel_.bevelInner());
    InflateRect(&area, -inset, -inset);
    return area;
}

bool PanelPeer::handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (ReflectToChild(message, wParam, lParam, result))
        return true;
    if (message != WM_PAINT)
        return false;
    paint();
    return true;
}

void PanelPeer::paint() const {
    PaintScope paint(hwnd());
    RECT frame{};
    GetClientRect(hwnd(), &frame);
    for (ui::Bevel bevel : {panel_.bevelOuter(), panel_.bevelInner()})
        if (bevel != ui::Bevel::None)
            DrawEdge(paint.dc(), &frame, EdgeOf(bevel), BF_RECT | BF_ADJUST);
}

} // namespace kv::ui::win32
