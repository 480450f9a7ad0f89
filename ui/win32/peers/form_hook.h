#pragma once
// The peer of a control that has no window of its own and lives on its form's window instead
// (the timer, the tray icon): it hooks that window, hears its messages while the control is
// there, and is told nothing more once the window goes first.

#include "subclass.h"
#include "ui/control.h"

namespace kv::ui::win32 {

class FormHookPeer : public ui::ControlPeer, private MessageHandler {
protected:
    FormHookPeer(const ui::Control& control, HWND formWindow) : control_(control), formWindow_(formWindow, *this) {}

    // The form's window; none once it has gone.
    HWND formWindow() const { return formWindow_.window(); }
    // A message of the form's window while the control is attached: true when handled, with
    // `result` its answer; false passes it on.
    virtual bool onFormMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) = 0;

private:
    bool onMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
        return attached() && onFormMessage(message, wParam, lParam, result);
    }
    void windowDestroyed() override { detach(); }
    const ui::Application& application() const override { return control_.application(); }

    const ui::Control& control_;
    Subclass formWindow_;
};

} // namespace kv::ui::win32
