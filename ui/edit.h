#pragma once
#include "control.h"

#include <functional>
#include <string>

namespace kv::ui {

// A one-line edit; its caption is its text.
class Edit : public Control {
public:
    using Control::Control;
    ControlKind kind() const override { return ControlKind::Edit; }
    const std::string& text() const { return caption(); }
    void setText(std::string text) { setCaption(std::move(text)); }
    // What the user typed, reported by the peer; raises onChange.
    void typed(std::string text) {
        captionFromPeer(std::move(text));
        if (onChange)
            raise(onChange);
    }

    // The text changed under the user's hands (not by setText).
    std::function<void()> onChange;
};

} // namespace kv::ui
