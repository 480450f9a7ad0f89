#pragma once
#include "control.h"

#include <functional>

namespace kv::ui {

class Button : public Control {
public:
    using Control::Control;
    ControlKind kind() const override { return ControlKind::Button; }
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool wrap) {
        wordWrap_ = wrap;
        notify(Property::WordWrap);
    }
    // The default button answers Enter in its dialog.
    bool isDefault() const { return default_; }
    void setDefault(bool isDefault) {
        default_ = isDefault;
        notify(Property::Default);
    }

    // A click, by the user or a test: does nothing while the button is hidden or disabled.
    void click();
    std::function<void()> onClick;

private:
    bool wordWrap_ = false;
    bool default_ = false;
};

} // namespace kv::ui
