/*
 * Hides and restores the owner form; HiddenToTray is reported both ways, and only after the form's
 * own visibility has been set.
 */
#include "tray_icon.h"

#include "form.h"

namespace kv::ui {

TrayIcon::TrayIcon(Form& owner, std::string name) : Control(&owner, std::move(name)), owner_(owner) {}

void TrayIcon::hideToTray() {
    owner_.hide();
    notify(Property::HiddenToTray);
}

void TrayIcon::showFromTray() {
    // Restored before it is shown, so a form that was minimized does not come back minimized.
    owner_.setWindowState(WindowState::Normal);
    owner_.show();
    notify(Property::HiddenToTray);
    owner_.bringToFront();
}

void TrayIcon::click() {
    raise(onClick);
}

} // namespace kv::ui
