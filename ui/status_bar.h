#pragma once
#include "control.h"

#include <string>

namespace kv::ui {

// The status line: one simple panel, whose text is the caption, and a background colour.
class StatusBar : public Control {
public:
    using Control::Control;
    ControlKind kind() const override { return ControlKind::StatusBar; }
    const std::string& text() const { return caption(); }
    void setText(std::string text) { setCaption(std::move(text)); }
    const Color& color() const { return color_; }
    void setColor(Color color) {
        color_ = color;
        notify(Property::Color);
    }

private:
    Color color_ = Color::ButtonFace();
};

} // namespace kv::ui
