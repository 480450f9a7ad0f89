#pragma once
// A timer: a real window timer on its form's window, so that it ticks inside every modal loop,
// message boxes included, just as the window code expects.

#include "form_hook.h"
#include "ui/timer.h"

namespace kv::ui::win32 {

class TimerPeer : public FormHookPeer {
public:
    TimerPeer(ui::Timer& timer, HWND formWindow);
    ~TimerPeer() override;

    void changed(ui::Property property) override;

private:
    bool onFormMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    UINT_PTR id() const { return reinterpret_cast<UINT_PTR>(this); }
    void apply() const;

    ui::Timer& timer_;
};

} // namespace kv::ui::win32
