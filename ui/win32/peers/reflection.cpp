#include "reflection.h"

#include <commctrl.h>

namespace kv::ui::win32 {

bool ReflectToChild(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
    case WM_COMMAND:
        // Menus and accelerators, and the dialog keys' IDOK and IDCANCEL without such a
        // control, come without a window.
        if (!lParam)
            return false;
        result = SendMessageW(reinterpret_cast<HWND>(lParam), kReflectedCommand, wParam, lParam);
        return true;
    case WM_NOTIFY:
        // A tree control reports each item that it deletes, and no peer answers that. Under Wine a
        // message through the child's hook costs calls to the server: a clear of the tree would
        // make them for every item.
        if (reinterpret_cast<const NMHDR*>(lParam)->code == TVN_DELETEITEMW)
            return false;
        result = SendMessageW(reinterpret_cast<const NMHDR*>(lParam)->hwndFrom, kReflectedNotify, wParam, lParam);
        return true;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
        // A child that has no colours of its own answers nothing and gets the default ones.
        result = SendMessageW(reinterpret_cast<HWND>(lParam), kReflectedColor, wParam, lParam);
        return result != 0;
    default:
        return false;
    }
}

} // namespace kv::ui::win32
