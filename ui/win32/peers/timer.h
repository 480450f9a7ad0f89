#pragma once
// A timer: a real window timer on its form's window, so that it ticks inside every modal loop,
// message boxes included, just as the window code expects.

#include "subclass.h"
#include "ui/timer.h"

namespace kv::win32 {

class TimerPeer : public ui::ControlPeer, private MessageHandler {
public:
    TimerPeer(ui::Timer& timer, HWND formWindow);
    ~TimerPeer() override;

    void changed(ui::Property property) override;

private:
    bool onMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    // The form's window went first: the control is told nothing more.
    void windowDestroyed() override { detach(); }
    const ui::Application& application() const override;
    UINT_PTR id() const { return reinterpret_cast<UINT_PTR>(this); }
    void apply() const;

    ui::Timer& timer_;
    Subclass formWindow_;
};

} // namespace kv::win32
