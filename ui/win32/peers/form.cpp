#include "form.h"

#include "core/scoped_flag.h"
#include "layout.h"
#include "popup_menu.h"
#include "reflection.h"
#include "sys/win32/icon.h"
#include "sys/win32/text.h"
#include "text_extents.h"
#include "ui/button.h"
#include "window_class.h"

namespace kv::ui::win32 {
namespace {

const ui::Button* DefaultButtonIn(const ui::Control& root) {
    for (const ui::Control* child : root.children()) {
        if (child->kind() == ui::ControlKind::Button) {
            const auto& button = static_cast<const ui::Button&>(*child);
            if (button.isDefault() && button.visible() && button.enabled())
                return &button;
        }
        if (const ui::Button* found = DefaultButtonIn(*child))
            return found;
    }
    return nullptr;
}

// The work area of the screen that the user works on: the active window's, which a modal form
// opens over at that screen's density, or else the main screen's.
RECT WorkArea() {
    MONITORINFO screen{};
    screen.cbSize = sizeof screen;
    const HMONITOR monitor = MonitorFromWindow(GetActiveWindow(), MONITOR_DEFAULTTONULL);
    if (monitor && GetMonitorInfoW(monitor, &screen) && !(screen.dwFlags & MONITORINFOF_PRIMARY))
        return screen.rcWork;
    RECT desktop{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &desktop, 0);
    return desktop;
}

RECT CentredOnDesktop(SIZE size) {
    const RECT desktop = WorkArea();
    const LONG left = desktop.left + (desktop.right - desktop.left - size.cx) / 2;
    const LONG top = desktop.top + (desktop.bottom - desktop.top - size.cy) / 2;
    return {left, top, left + size.cx, top + size.cy};
}

} // namespace

UINT ApplicationIconChangedMessage() {
    static const UINT message = RegisterWindowMessageW(L"KvilonApplicationIconChanged");
    return message;
}

FormPeer::FormPeer(ui::Form& form, PeerContext& context)
    : WindowPeer(form, context), form_(form), fitting_(form), shownDpi_(form.dpi()) {
    // Sized for the fonts first, so that the window opens at its size, centred.
    fitting_.fit(TextExtents(context));
    const SIZE size = outerSize();
    const RECT place = form.centered() ? CentredOnDesktop(size)
                                       : RECT{scale(form.bounds().x), scale(form.bounds().y),
                                              scale(form.bounds().x) + size.cx, scale(form.bounds().y) + size.cy};
    CreateOwnWindow({sys::win32::Wide(form.className()), CS_DBLCLKS}, *this, exStyle(), style(), place, nullptr);
    SetWindowTextW(hwnd(), sys::win32::Wide(form.caption()).c_str());
    showIcon();
}

DWORD FormPeer::style() const {
    // A dialog border cannot be dragged and has no minimise or maximise box.
    const DWORD frame = form_.borderStyle() == ui::BorderStyle::Dialog ? WS_CAPTION | WS_SYSMENU : WS_OVERLAPPEDWINDOW;
    return frame | WS_CLIPCHILDREN;
}

DWORD FormPeer::exStyle() const {
    // Keyboard navigation goes into the panels' children too.
    return WS_EX_CONTROLPARENT | (form_.borderStyle() == ui::BorderStyle::Dialog ? WS_EX_DLGMODALFRAME : 0);
}

SIZE FormPeer::outerSize() const {
    RECT outer{0, 0, scale(form_.bounds().width), scale(form_.bounds().height)};
    AdjustWindowRectEx(&outer, style(), FALSE, exStyle());
    return {outer.right - outer.left, outer.bottom - outer.top};
}

void FormPeer::changed(ui::Property property) {
    switch (property) {
    case ui::Property::Bounds: {
        // The fit at a new density grows the form as it grows it at the start; the window takes
        // the place that the system offers instead.
        if (rescaling_)
            break;
        const SIZE size = outerSize();
        SetWindowPos(hwnd(), nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        break;
    }
    case ui::Property::Visible:
        ShowWindow(hwnd(), form_.visible() ? SW_SHOW : SW_HIDE);
        break;
    case ui::Property::WindowState:
        applyWindowState();
        break;
    case ui::Property::ModalResult:
        // A modal loop waiting for its next message learns that its result is in.
        if (form_.modal() && form_.modalResult() != ui::ModalResult::None)
            PostMessageW(hwnd(), WM_NULL, 0, 0);
        break;
    case ui::Property::Paint:
        RedrawWindow(hwnd(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        break;
    case ui::Property::Foreground:
        SetForegroundWindow(hwnd());
        break;
    case ui::Property::Icon:
        showIcon();
        break;
    case ui::Property::Dpi:
        rescaleWindow();
        break;
    default:
        WindowPeer::changed(property);
        break;
    }
}

bool FormPeer::handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (ReflectToChild(message, wParam, lParam, result))
        return true;
    switch (message) {
    case WM_CLOSE:
        // The form decides: it may refuse, hide or end the program. The window itself stays
        // until the form is gone.
        form_.close();
        return true;
    case WM_WINDOWPOSCHANGED:
        followVisibility(reinterpret_cast<const WINDOWPOS*>(lParam)->flags);
        // The default handling goes on to tell the new size and place.
        return false;
    case WM_SIZE:
        onSize(wParam);
        return true;
    case WM_DPICHANGED: {
        offeredPlace_ = *reinterpret_cast<const RECT*>(lParam);
        const int dpi = LOWORD(wParam);
        // Moved back and forth before it heard of the first move, the window may be offered a
        // new place at the density it already has.
        if (dpi == form_.dpi())
            rescaleWindow();
        else
            form_.setDpi(dpi);
        offeredPlace_.reset();
        result = 0;
        return true;
    }
    case WM_GETMINMAXINFO: {
        auto& info = *reinterpret_cast<MINMAXINFO*>(lParam);
        if (form_.minimumWidth() > 0)
            info.ptMinTrackSize.x = scale(form_.minimumWidth());
        if (form_.minimumHeight() > 0)
            info.ptMinTrackSize.y = scale(form_.minimumHeight());
        return true;
    }
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE || HIWORD(wParam))
            return false;
        focusActiveControl();
        return true;
    case DM_GETDEFID:
        // Asked by the dialog keys: Enter presses the default button, if the form has one.
        result = defaultButtonId();
        return true;
    case WM_CONTEXTMENU:
        if (!form_.popupMenu())
            return false;
        OpenPopupMenu(*form_.popupMenu(), hwnd());
        return true;
    default:
        if (message == ApplicationIconChangedMessage()) {
            showIcon();
            return true;
        }
        return false;
    }
}

void FormPeer::followVisibility(UINT changes) const {
    // Every show and hide passes here, the program's own and another program's: a second
    // launcher shows the first one's window, restoring it at once when it was minimised, which
    // comes with no WM_SHOWWINDOW. A window with an owner, a modal form, is hidden and shown
    // again by the system along with its owner, and stays as its form has it meanwhile.
    if (!(changes & (SWP_SHOWWINDOW | SWP_HIDEWINDOW)) || GetWindow(hwnd(), GW_OWNER))
        return;
    form_.visibilityChangedOutside((changes & SWP_SHOWWINDOW) != 0);
}

void FormPeer::onSize(WPARAM kind) {
    if (kind == SIZE_MINIMIZED) {
        // A minimise that the program asked for itself is no news to the form.
        if (form_.windowState() != ui::WindowState::Minimized)
            form_.minimizedByUser();
        return;
    }
    form_.restoredByUser();
    LayoutChildren(form_);
}

void FormPeer::focusActiveControl() const {
    HWND target = form_.activeControl() ? WindowOf(*form_.activeControl()) : nullptr;
    if (!target || !IsWindowVisible(target) || !IsWindowEnabled(target))
        target = GetNextDlgTabItem(hwnd(), nullptr, FALSE);
    if (target)
        SetFocus(target);
}

LRESULT FormPeer::defaultButtonId() const {
    const ui::Button* button = DefaultButtonIn(form_);
    const HWND window = button ? WindowOf(*button) : nullptr;
    if (!window)
        return 0;
    return MAKELRESULT(GetDlgCtrlID(window), DC_HASDEFID);
}

void FormPeer::applyWindowState() const {
    const bool iconic = IsIconic(hwnd());
    if (form_.windowState() == ui::WindowState::Minimized && !iconic)
        ShowWindow(hwnd(), SW_MINIMIZE);
    else if (form_.windowState() == ui::WindowState::Normal && iconic)
        ShowWindow(hwnd(), SW_RESTORE);
}

void FormPeer::rescaleWindow() {
    const RECT place = rescaledPlace();
    shownDpi_ = form_.dpi();
    {
        const ScopedFlag rescaling(rescaling_);
        fitting_.fit(TextExtents(context()));
    }
    RescaleSubtree(form_);
    if (!IsIconic(hwnd()))
        SetWindowPos(hwnd(), nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    // Also when the size in pixels stayed as it was and no WM_SIZE comes.
    LayoutChildren(form_);
    // Painted whole at once: nothing of the old scale stays on screen.
    RedrawWindow(hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

RECT FormPeer::rescaledPlace() const {
    if (offeredPlace_)
        return *offeredPlace_;
    // Told by the program rather than by the system: the window keeps its corner and scales
    // its client area.
    RECT window{};
    GetWindowRect(hwnd(), &window);
    RECT client{};
    GetClientRect(hwnd(), &client);
    RECT outer{0, 0, MulDiv(client.right, form_.dpi(), shownDpi_), MulDiv(client.bottom, form_.dpi(), shownDpi_)};
    AdjustWindowRectEx(&outer, style(), FALSE, exStyle());
    return {window.left, window.top, window.left + outer.right - outer.left, window.top + outer.bottom - outer.top};
}

ui::Form* FormOfWindow(HWND window) {
    auto* peer = dynamic_cast<FormPeer*>(OwnHandlerOf(window));
    return peer && peer->attached() ? &static_cast<ui::Form&>(peer->control()) : nullptr;
}

void FormPeer::showIcon() const {
    const auto icon = reinterpret_cast<LPARAM>(sys::win32::HandleOf(form_.shownIcon()));
    SendMessageW(hwnd(), WM_SETICON, ICON_BIG, icon);
    SendMessageW(hwnd(), WM_SETICON, ICON_SMALL, icon);
}

} // namespace kv::ui::win32
