#pragma once
// The icon in the notification area, with its tooltip. Its messages arrive at the owner form's
// window; when the taskbar starts again (Explorer restarted) the icon is put back.

#include "form_hook.h"
#include "ui/tray_icon.h"

#include <shellapi.h>

namespace kv::ui::win32 {

// The message by which the shell reports the mouse on the icon; lParam holds the mouse message.
inline constexpr UINT kTrayIconMessage = WM_APP + 0x200;
// The icon's number among the icons of its owner window.
inline constexpr UINT kTrayIconId = 1;

class TrayIconPeer : public FormHookPeer {
public:
    TrayIconPeer(ui::TrayIcon& tray, HWND ownerWindow);
    ~TrayIconPeer() override;

    void changed(ui::Property property) override;

private:
    bool onFormMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    NOTIFYICONDATAW data() const;
    // Shows the icon as the control is, adding it when the shell does not have it.
    void show();
    void remove();

    ui::TrayIcon& tray_;
    UINT taskbarCreated_;
    bool shown_ = false;
};

} // namespace kv::ui::win32
