#pragma once
#include "control.h"

namespace kv::ui {

class Label : public Control {
public:
    using Control::Control;
    ControlKind kind() const override { return ControlKind::Label; }
    TextAlign textAlign() const { return textAlign_; }
    void setTextAlign(TextAlign align) {
        textAlign_ = align;
        notify(Property::TextAlign);
    }
    // A label sized to its text grows to the right from its place.
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool autoSize) {
        autoSize_ = autoSize;
        notify(Property::AutoSize);
    }

private:
    TextAlign textAlign_ = TextAlign::Left;
    bool autoSize_ = false;
};

} // namespace kv::ui
