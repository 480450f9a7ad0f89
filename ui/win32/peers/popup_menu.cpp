#include "popup_menu.h"

#include "sys/win32/text.h"

#include <new>

namespace kv::ui::win32 {

PopupMenuPeer::PopupMenuPeer(ui::PopupMenu& menu) : menu_(menu) {
    build();
}

void PopupMenuPeer::changed(ui::Property property) {
    if (property == ui::Property::Items)
        build();
}

void PopupMenuPeer::build() {
    UniqueMenu made(CreatePopupMenu());
    if (!made)
        throw std::bad_alloc();
    const auto& items = menu_.items();
    for (std::size_t i = 0; i < items.size(); ++i)
        // Command 0 means "nothing chosen", so the items count from 1.
        if (items[i].visible)
            AppendMenuW(made.get(), MF_STRING | (items[i].checked ? MF_CHECKED : MF_UNCHECKED), i + 1,
                        sys::win32::Wide(items[i].caption).c_str());
    handle_ = std::move(made);
}

void PopupMenuPeer::openAtCursor(HWND owner) {
    POINT at{};
    GetCursorPos(&at);
    const BOOL chosen =
        TrackPopupMenuEx(handle_.get(), TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, at.x, at.y, owner, nullptr);
    if (chosen > 0)
        menu_.choose(static_cast<std::size_t>(chosen - 1));
}

void OpenPopupMenu(const ui::PopupMenu& menu, HWND owner) {
    if (auto* peer = dynamic_cast<PopupMenuPeer*>(menu.peer()))
        peer->openAtCursor(owner);
}

} // namespace kv::ui::win32
