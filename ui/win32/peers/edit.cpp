#include "edit.h"

#include "reflection.h"
#include "sys/win32/text.h"

#include <string>

namespace kv::ui::win32 {

EditPeer::EditPeer(ui::Edit& edit, PeerContext& context) : WindowPeer(edit, context), edit_(edit) {
    createCommonControl(L"EDIT", ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE);
}

bool EditPeer::handle(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    if (message != kReflectedCommand || HIWORD(wParam) != EN_CHANGE)
        return false;
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd())) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(hwnd(), text.data(), static_cast<int>(text.size()))));
    edit_.typed(sys::win32::Narrow(text));
    result = 0;
    return true;
}

} // namespace kv::ui::win32
