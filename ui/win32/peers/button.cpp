#include "button.h"

#include "reflection.h"

namespace kv::win32 {

ButtonPeer::ButtonPeer(ui::Button& button, PeerContext& context) : WindowPeer(button, context), button_(button) {
    const DWORD kind = button.isDefault() ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
    createCommonControl(L"BUTTON", kind | (button.wordWrap() ? BS_MULTILINE : 0) | WS_TABSTOP, 0);
}

void ButtonPeer::changed(ui::Property property) {
    WindowPeer::changed(property);
    if (!hwnd())
        return;
    if (property == ui::Property::Caption) {
        setStyleBit(BS_MULTILINE, button_.wordWrap());
        InvalidateRect(hwnd(), nullptr, TRUE);
    }
    if (property == ui::Property::State)
        SendMessageW(hwnd(), BM_SETSTYLE, button_.isDefault() ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
}

bool ButtonPeer::handle(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    if (message != kReflectedCommand || HIWORD(wParam) != BN_CLICKED)
        return false;
    button_.click();
    result = 0;
    return true;
}

} // namespace kv::win32
