#pragma once
#include "control.h"
#include "sys/icons.h"

namespace kv::ui {

// A picture stretched to the control's bounds. It keeps its own reference to the icon, so the
// icon it was given stays usable elsewhere after the image is gone.
class Image : public Control {
public:
    using Control::Control;
    ControlKind kind() const override { return ControlKind::Image; }
    const sys::Icon& icon() const { return icon_; }
    void setIcon(sys::Icon icon) {
        icon_ = std::move(icon);
        notify(Property::Icon);
    }

private:
    sys::Icon icon_;
};

} // namespace kv::ui
