#pragma once
#include "control.h"

namespace kv::ui {

// A progress bar from 0 to 100 percent in a fixed colour, without a border.
class Gauge : public Control {
public:
    using Control::Control;
    ControlKind kind() const override { return ControlKind::Gauge; }
    int progress() const { return progress_; }
    void setProgress(int percent);
    const Rgb& barColor() const { return barColor_; }

private:
    int progress_ = 0;
    Rgb barColor_{0, 128, 0};
};

} // namespace kv::ui
