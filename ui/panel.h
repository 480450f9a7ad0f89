/*
 * Keeps an inner and an outer bevel for a panel, both None until set.
 */
#pragma once
#include "control.h"

namespace kv::ui {

enum class Bevel { None, Raised, Lowered };

class Panel : public Control {
public:
    using Control::Control;
    ControlKind kind() const override { return ControlKind::Panel; }
    Bevel bevelInner() const { return inner_; }
    Bevel bevelOuter() const { return outer_; }
    // Both are stored before the one notification, so the peer sees the new pair together.
    void setBevels(Bevel inner, Bevel outer) {
        inner_ = inner;
        outer_ = outer;
        notify(Property::Bevel);
    }

private:
    Bevel inner_ = Bevel::None;
    Bevel outer_ = Bevel::None;
};

} // namespace kv::ui
