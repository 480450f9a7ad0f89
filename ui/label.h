#pragma once
#include "control.h"

#include <string>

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

    // A text the label keeps room for whatever it shows, such as the widest time of a clock;
    // taken when the window is laid out.
    const std::string& roomFor() const { return roomFor_; }
    void setRoomFor(std::string text) { roomFor_ = std::move(text); }

private:
    TextAlign textAlign_ = TextAlign::Left;
    bool autoSize_ = false;
    std::string roomFor_;
};

} // namespace kv::ui
