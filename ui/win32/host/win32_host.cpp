#include "win32_host.h"

#include "message_pump.h"
#include "sys/win32/window_handle.h"
#include "ui/form.h"
#include "ui/win32/peers/factory.h"
#include "ui/win32/peers/form.h"
#include "ui/win32/peers/screen_dpi.h"
#include "ui/win32/peers/window.h"

#include <commctrl.h>

namespace kv::ui::win32 {
namespace {

// The windows are laid out for the screen's density: the system must not scale them as
// bitmaps. Set before any window exists; a manifest saying the same does no harm.
int PrepareScreen() {
    BecomeDpiAware();
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_TREEVIEW_CLASSES | ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    return SystemDpi();
}

BOOL CALLBACK TellIconChanged(HWND window, LPARAM) {
    SendMessageW(window, ApplicationIconChangedMessage(), 0, 0);
    return TRUE;
}

} // namespace

Win32Host::Win32Host() : context_(PrepareScreen()) {}

void Win32Host::realize(ui::Form& form) {
    form.setDpi(context_.dpi());
    CreatePeers(form, context_);
    // A screen of another density than the system's, where the system can tell.
    form.setDpi(WindowDpi(WindowOf(form), form.dpi()));
}

int Win32Host::dpiOf(HWND window) const {
    const ui::Form* form = FormOfWindow(window);
    return form ? form->dpi() : WindowDpi(window, context_.dpi());
}

sys::WindowHandle Win32Host::windowOf(const ui::Form& form) const {
    return sys::win32::FromHwnd(WindowOf(form));
}

bool Win32Host::inFront(const ui::Form& form) const {
    const HWND window = WindowOf(form);
    return window && IsWindowVisible(window) && GetForegroundWindow() == window;
}

ui::ModalResult Win32Host::showModal(ui::Form& form) {
    // The window the user was working in waits, disabled, until the form is done; the form
    // opens at the density that window is shown at.
    HWND owner = GetActiveWindow();
    if (owner && owner == WindowOf(form))
        owner = nullptr;
    form.setDpi(owner ? dpiOf(owner) : context_.dpi());
    if (!form.peer())
        CreatePeers(form, context_);
    const HWND dialog = WindowOf(form);
    if (owner) {
        SetWindowLongPtrW(dialog, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
        EnableWindow(owner, FALSE);
    }
    form.show();
    MSG message{};
    while (form.modalResult() == ui::ModalResult::None && form.visible()) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got <= 0) {
            // The program is ending: the outer loop must see the request too.
            PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        PumpMessage(message);
    }
    // Enabled again before the form hides, so that the owner and not another program becomes
    // the active window.
    if (owner)
        EnableWindow(owner, TRUE);
    form.hide();
    return form.modalResult() == ui::ModalResult::None ? ui::ModalResult::Cancel : form.modalResult();
}

void Win32Host::processMessages() {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        PumpMessage(message);
    }
}

void Win32Host::run() {
    if (quitRequested_)
        return;
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        PumpMessage(message);
}

void Win32Host::terminate() {
    quitRequested_ = true;
    PostQuitMessage(0);
}

void Win32Host::applicationIconChanged() {
    EnumThreadWindows(GetCurrentThreadId(), TellIconChanged, 0);
}

} // namespace kv::ui::win32
