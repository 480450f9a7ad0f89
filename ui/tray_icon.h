#pragma once
#include "control.h"
#include "sys/icons.h"

#include <functional>

namespace kv::ui {

class Form;

// The program's icon in the notification area, with its tooltip (the caption). Hiding to the
// tray makes the owner invisible, taskbar button included; showing from the tray restores it and
// brings it to the front.
class TrayIcon : public Control {
public:
    TrayIcon(Form& owner, std::string name);
    ControlKind kind() const override { return ControlKind::TrayIcon; }
    Form& owner() const { return owner_; }
    // The picture in the notification area.
    const sys::Icon& icon() const { return icon_; }
    void setIcon(sys::Icon icon) {
        icon_ = std::move(icon);
        notify(Property::Icon);
    }

    void hideToTray();
    void showFromTray();

    // A left click on the icon.
    void click();
    std::function<void()> onClick;

private:
    Form& owner_;
    sys::Icon icon_;
};

} // namespace kv::ui
