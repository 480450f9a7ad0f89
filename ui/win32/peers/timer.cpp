#include "timer.h"

namespace kv::ui::win32 {

TimerPeer::TimerPeer(ui::Timer& timer, HWND formWindow) : FormHookPeer(timer, formWindow), timer_(timer) {
    apply();
}

TimerPeer::~TimerPeer() {
    if (formWindow())
        KillTimer(formWindow(), id());
}

void TimerPeer::changed(ui::Property property) {
    if (property == ui::Property::Active || property == ui::Property::Interval)
        apply();
}

void TimerPeer::apply() const {
    const HWND window = formWindow();
    if (!window)
        return;
    // Setting it again with the same identifier restarts it with the new interval.
    if (timer_.active() && timer_.interval() > 0)
        SetTimer(window, id(), static_cast<UINT>(timer_.interval()), nullptr);
    else
        KillTimer(window, id());
}

bool TimerPeer::onFormMessage(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    if (message != WM_TIMER || wParam != id())
        return false;
    timer_.fire();
    result = 0;
    return true;
}

} // namespace kv::ui::win32
