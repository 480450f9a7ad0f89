#pragma once
#include "control.h"

#include <functional>

namespace kv::ui {

// A window timer. Its ticks are window messages: they never interrupt a handler but do arrive
// inside any modal loop. A test fires a tick with fire(), also from inside a message box.
class Timer : public Control {
public:
    Timer(Control* parent, std::string name, int intervalMs, bool enabled = true);
    ControlKind kind() const override { return ControlKind::Timer; }
    int interval() const { return interval_; }
    void setInterval(int ms);
    bool active() const { return active_; }
    void setActive(bool active);

    // One tick: runs onTimer when the timer is on.
    void fire();
    std::function<void()> onTimer;

private:
    int interval_;
    bool active_;
};

} // namespace kv::ui
