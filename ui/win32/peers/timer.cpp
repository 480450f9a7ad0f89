/*
 * Turns the control's active flag and interval into a window timer and passes its ticks on to the
 * control. The peer's address is the timer's identifier, so peers that share a form window can
 * tell their ticks apart.
 */
#include "timer.h"

namespace kv::win32 {

TimerPeer::TimerPeer(ui::Timer& timer, HWND formWindow) : timer_(timer), formWindow_(formWindow, *this) {
    apply();
}

TimerPeer::~TimerPeer() {
    // The hook is a member and outlives this body, so it still knows the window unless that was
    // destroyed first.
    if (formWindow_.window())
        KillTimer(formWindow_.window(), id());
}

const ui::Application& TimerPeer::application() const {
    return timer_.application();
}

void TimerPeer::changed(ui::Property property) {
    if (property == ui::Property::Active || property == ui::Property::Interval)
        apply();
}

void TimerPeer::apply() const {
    const HWND window = formWindow_.window();
    if (!window)
        return;
    // Setting it again with the same identifier restarts it with the new interval.
    if (timer_.active() && timer_.interval() > 0)
        SetTimer(window, id(), static_cast<UINT>(timer_.interval()), nullptr);
    else
        KillTimer(window, id());
}

bool TimerPeer::onMessage(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    if (!attached() || message != WM_TIMER || wParam != id())
        return false;
    timer_.fire();
    result = 0;
    return true;
}

} // namespace kv::win32
