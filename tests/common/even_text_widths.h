#pragma once
// A text measure for headless layouts: every character is as wide as the next, whatever the
// control and its font.

#include "ui/text_fit.h"

#include <string>

namespace kv::test {

class EvenTextWidths : public ui::TextMeasure {
public:
    // With `only`, the texts of every other control take no room.
    explicit EvenTextWidths(int pixels, const ui::Control* only = nullptr) : pixels_(pixels), only_(only) {}
    int width(const ui::Control& control, const std::string& text) const override {
        return only_ && only_ != &control ? 0 : static_cast<int>(text.size()) * pixels_;
    }

private:
    int pixels_;
    const ui::Control* only_;
};

} // namespace kv::test
