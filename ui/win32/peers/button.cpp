#include "button.h"

#include "reflection.h"

namespace kv::ui::win32 {

ButtonPeer::ButtonPeer(ui::Button& button, PeerContext& context) : WindowPeer(button, context), button_(button) {
    const DWORD kind = button.isDefault() ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
    createCommonControl(L"BUTTON", kind | (button.wordWrap() ? BS_MULTILINE : 0) | WS_TABSTOP, 0);
}

void ButtonPeer::changed(ui::Property property) {
    switch (property) {
    case ui::Property::WordWrap:
        setStyleBit(BS_MULTILINE, button_.wordWrap());
        // A changed style bit alone does not redraw the caption with its new line breaks.
        InvalidateRect(hwnd(), nullptr, TRUE);
        break;
    case ui::Property::Default:
        // The default look is part of the button's type, which is changed by message; TRUE asks
        // for a redraw.
        SendMessageW(hwnd(), BM_SETSTYLE, button_.isDefault() ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
        break;
    default:
        WindowPeer::changed(property);
        break;
    }
}

bool ButtonPeer::handle(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    // The high word holds the notification code; other notifications are left unhandled.
    if (message != kReflectedCommand || HIWORD(wParam) != BN_CLICKED)
        return false;
    button_.click();
    result = 0;
    return true;
}

} // namespace kv::ui::win32
