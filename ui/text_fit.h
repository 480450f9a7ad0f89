#pragma once
// The layout gives every control a design size; the texts must still fit in the font that the
// system really gives, which may be wider than the design's. A control whose text would not fit
// grows, and so do the panels and the window that hold it: the design sizes are the minimum,
// nothing shrinks, and whatever fits stays where the design puts it.

#include "form.h"

#include <string>
#include <vector>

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

// The fit of one form, done again whenever the window moves to a screen of another density. Each
// fit starts from the design's sizes, kept from before the first one, and not from what an
// earlier fit at another density made of them; a control that the program has placed anew since
// keeps the program's place and is fitted from there.
class TextFitting {
public:
    explicit TextFitting(Form& form);
    void fit(const TextMeasure& measure);

private:
    struct Sizes {
        Control* control;
        Rect design;
        Rect fitted;
    };
    void keep(Control& control);

    Form& form_;
    std::vector<Sizes> sizes_;
    int designMinimumWidth_;
    int fittedMinimumWidth_;
};

} // namespace kv::ui
