#include "tray_icon.h"

#include "sys/win32/icon.h"
#include "sys/win32/text.h"

#include <cwchar>

namespace kv::ui::win32 {

TrayIconPeer::TrayIconPeer(ui::TrayIcon& tray, HWND ownerWindow)
    : FormHookPeer(tray, ownerWindow), tray_(tray), taskbarCreated_(RegisterWindowMessageW(L"TaskbarCreated")) {
    if (tray_.visible())
        show();
}

TrayIconPeer::~TrayIconPeer() {
    // Must run before the hook member lets go of the window, since the shell finds the icon by
    // window and number.
    remove();
}

NOTIFYICONDATAW TrayIconPeer::data() const {
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    data.hWnd = formWindow();
    data.uID = kTrayIconId;
    data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    data.uCallbackMessage = kTrayIconMessage;
    data.hIcon = sys::win32::HandleOf(tray_.icon());
    std::wcsncpy(data.szTip, sys::win32::Wide(tray_.caption()).c_str(), std::size(data.szTip) - 1);
    return data;
}

void TrayIconPeer::show() {
    if (!formWindow())
        return;
    NOTIFYICONDATAW icon = data();
    if (shown_ && Shell_NotifyIconW(NIM_MODIFY, &icon))
        return;
    shown_ = Shell_NotifyIconW(NIM_ADD, &icon) != FALSE;
}

void TrayIconPeer::remove() {
    if (!shown_ || !formWindow())
        return;
    NOTIFYICONDATAW icon = data();
    Shell_NotifyIconW(NIM_DELETE, &icon);
    shown_ = false;
}

void TrayIconPeer::changed(ui::Property property) {
    switch (property) {
    case ui::Property::Visible:
        tray_.visible() ? show() : remove();
        break;
    case ui::Property::Caption:
    case ui::Property::Icon:
    case ui::Property::HiddenToTray: // the icon must be there either way
        if (tray_.visible())
            show();
        break;
    default:
        break;
    }
}

bool TrayIconPeer::onFormMessage(UINT message, WPARAM, LPARAM lParam, LRESULT& result) {
    if (message == WM_DPICHANGED) {
        // The shell takes the icon again at the size of the new density.
        if (tray_.visible())
            show();
        return false; // the form lays itself out anew
    }
    if (message == taskbarCreated_) {
        // The new taskbar knows no icons: add it, not modify it.
        shown_ = false;
        if (tray_.visible())
            show();
        return false; // other handlers of the window may want to know too
    }
    if (message != kTrayIconMessage)
        return false;
    if (LOWORD(lParam) == WM_LBUTTONUP)
        tray_.click();
    result = 0;
    return true;
}

} // namespace kv::ui::win32
