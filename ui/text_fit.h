#pragma once
// The layout gives every control a design size; the texts must still fit in the font that the
// system really gives, which may be wider than the design's. A control whose text would not fit
// grows, and so do the panels and the window that hold it: the design sizes are the minimum,
// nothing shrinks, and whatever fits stays where the design puts it.

#include "form.h"

#include <string>

namespace kv::ui {

// How wide a text is in the font that a control is drawn with, in pixels at 96 DPI.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual int width(const Control& control, const std::string& text) const = 0;
};

// The room a push button's frame takes beside its caption.
inline constexpr int kButtonFramePixels = 4;

// Grows the labels and buttons of the form whose texts would not fit, then the columns and the
// strips of the form that hold them, then the form itself, whose client area holds its columns
// side by side and its strips whole; its minimum size grows with it.
void FitToTexts(Form& form, const TextMeasure& measure);

} // namespace kv::ui
