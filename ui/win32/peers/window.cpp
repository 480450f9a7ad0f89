#include "window.h"

#include "layout.h"
#include "sys/win32/error_text.h"
#include "sys/win32/text.h"
#include "ui/dpi_scale.h"
#include "ui/form.h"
#include "window_class.h"

namespace kv::ui::win32 {

WindowPeer::WindowPeer(ui::Control& control, PeerContext& context) : control_(control), context_(context) {}

WindowPeer::~WindowPeer() {
    // Unbound first: the derived peer is gone already, and the messages of the window's end must
    // not reach it.
    if (subclass_)
        subclass_.reset();
    else if (hwnd_)
        UnbindOwnWindow(hwnd_);
    // Still set only if the window has not ended by itself; windowDestroyed() nulls it, so a dead
    // handle is not destroyed again.
    if (hwnd_)
        DestroyWindow(hwnd_);
}

const ui::Application& WindowPeer::application() const {
    return control_.application();
}

void WindowPeer::windowDestroyed() {
    hwnd_ = nullptr;
    detach();
}

int WindowPeer::scale(int pixels) const {
    return ui::ScalePixels(pixels, control_.form().dpi());
}

RECT WindowPeer::scale(const ui::Rect& rect) const {
    const ui::Rect r = ui::ScaleRect(rect, control_.form().dpi());
    return {r.x, r.y, r.x + r.width, r.y + r.height};
}

DWORD WindowPeer::childStyle() const {
    // The initial state goes into the style because changed() reports only later changes: a
    // visible, disabled control starts with WS_VISIBLE and WS_DISABLED both set.
    return WS_CHILD | WS_CLIPSIBLINGS | (control_.visible() ? WS_VISIBLE : 0) | (control_.enabled() ? 0 : WS_DISABLED);
}

HMENU WindowPeer::newChildId() const {
    return reinterpret_cast<HMENU>(static_cast<INT_PTR>(context_.nextControlId()));
}

void WindowPeer::createOwnChild(const OwnWindowClass& windowClass, DWORD style, DWORD exStyle) {
    CreateOwnWindow(windowClass, *this, exStyle, style | childStyle(), scale(control_.bounds()),
                    WindowOf(*control_.parent()), newChildId());
}

void WindowPeer::createCommonControl(const wchar_t* windowClass, DWORD style, DWORD exStyle) {
    const RECT place = scale(control_.bounds());
    hwnd_ = CreateWindowExW(exStyle, windowClass, sys::win32::Wide(control_.caption()).c_str(), style | childStyle(),
                            place.left, place.top, place.right - place.left, place.bottom - place.top,
                            WindowOf(*control_.parent()), newChildId(), GetModuleHandleW(nullptr), nullptr);
    if (!hwnd_)
        throw sys::win32::SystemCallFailed("CreateWindowExW", GetLastError());
    subclass_.emplace(hwnd_, *this);
    applyFont();
}

void WindowPeer::changed(ui::Property property) {
    switch (property) {
    case ui::Property::Bounds:
    case ui::Property::Align:
        relayoutParent();
        break;
    case ui::Property::Visible:
        ShowWindow(hwnd_, control_.visible() ? SW_SHOWNA : SW_HIDE);
        relayoutParent();
        break;
    case ui::Property::Enabled:
        EnableWindow(hwnd_, control_.enabled());
        break;
    case ui::Property::Caption:
        SetWindowTextW(hwnd_, sys::win32::Wide(control_.caption()).c_str());
        break;
    case ui::Property::Font:
        ApplyFontToSubtree(control_);
        break;
    case ui::Property::Focus:
        // A window that is not active takes the focus when it next becomes active.
        if (GetActiveWindow() == GetAncestor(hwnd_, GA_ROOT))
            SetFocus(hwnd_);
        break;
    default:
        break;
    }
}

bool WindowPeer::onMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    // A control that went hears nothing of what its window does on its way out.
    if (!attached())
        return false;
    // Recorded before handle() runs, so the form learns of its active control even when the
    // derived peer consumes the message.
    if (message == WM_SETFOCUS && control_.kind() != ui::ControlKind::Form)
        control_.form().setActiveControl(&control_);
    return handle(message, wParam, lParam, result);
}

bool WindowPeer::handle(UINT, WPARAM, LPARAM, LRESULT&) {
    return false;
}

RECT WindowPeer::childArea() const {
    RECT area{};
    GetClientRect(hwnd_, &area);
    return area;
}

void WindowPeer::applyFont() {
    SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(context_.fontOf(control_)), TRUE);
}

void WindowPeer::setStyleBit(DWORD bit, bool on) const {
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(hwnd_, GWL_STYLE));
    const DWORD wanted = on ? (style | bit) : (style & ~bit);
    // Writing the style sends the window WM_STYLECHANGING and WM_STYLECHANGED, so an unchanged
    // style is not written.
    if (wanted != style)
        SetWindowLongPtrW(hwnd_, GWL_STYLE, static_cast<LONG_PTR>(wanted));
}

void WindowPeer::relayoutParent() const {
    if (control_.parent())
        LayoutChildren(*control_.parent());
}

WindowPeer* WindowPeerOf(const ui::Control& control) {
    return dynamic_cast<WindowPeer*>(control.peer());
}

HWND WindowOf(const ui::Control& control) {
    const WindowPeer* peer = WindowPeerOf(control);
    return peer ? peer->hwnd() : nullptr;
}

} // namespace kv::ui::win32
