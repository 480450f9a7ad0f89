#pragma once
// A popup menu: a real menu built from the items, opened at the cursor; the item chosen is
// reported to the control.

#include "gdi_and_menu_handles.h"
#include "ui/popup_menu.h"

namespace kv::ui::win32 {

class PopupMenuPeer : public ui::ControlPeer {
public:
    explicit PopupMenuPeer(ui::PopupMenu& menu);
    void changed(ui::Property property) override;
    // Runs the menu at the cursor until the user chooses an item or leaves it.
    void openAtCursor(HWND owner);

private:
    void build();

    ui::PopupMenu& menu_;
    UniqueMenu handle_;
};

// Opens a menu that has a peer; a headless one stays closed.
void OpenPopupMenu(const ui::PopupMenu& menu, HWND owner);

} // namespace kv::ui::win32
