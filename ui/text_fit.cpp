#include "text_fit.h"

#include "button.h"
#include "label.h"

#include <algorithm>
#include <string_view>

namespace kv::ui {
namespace {

// A caption that wraps needs room for its widest word; one that does not, for the whole of it.
int CaptionWidth(const Control& control, const std::string& caption, bool wraps, const TextMeasure& measure) {
    if (!wraps)
        return measure.width(control, caption);
    // Split by hand: a string stream would draw the C++ locale machinery, a megabyte, into both
    // programs.
    int widest = 0;
    const std::string_view text = caption;
    for (std::size_t start = text.find_first_not_of(" \t\r\n"); start != std::string_view::npos;) {
        const std::size_t end = std::min(text.find_first_of(" \t\r\n", start), text.size());
        widest = std::max(widest, measure.width(control, std::string(text.substr(start, end - start))));
        start = text.find_first_not_of(" \t\r\n", end);
    }
    return widest;
}

// The width the control's text asks for; 0 for a control without a text of its own to fit.
int NeededWidth(const Control& control, const TextMeasure& measure) {
    switch (control.kind()) {
    case ControlKind::Label: {
        const auto& label = static_cast<const Label&>(control);
        // A label sized to its text takes the size of each text it is given.
        if (label.autoSize())
            return 0;
        // With a blank after it: a text flush with the edge may lose its last pixels where the
        // system draws a line a little wider than it measures it.
        return std::max(measure.width(label, label.caption() + ' '), measure.width(label, label.roomFor() + ' '));
    }
    case ControlKind::Button: {
        const auto& button = static_cast<const Button&>(control);
        return CaptionWidth(button, button.caption(), button.wordWrap(), measure) + kButtonFramePixels;
    }
    default:
        return 0;
    }
}

void FitControl(Control& control, const TextMeasure& measure) {
    // An aligned control takes the size that its parent gives it: its text is not measured.
    if (control.align() != Align::None)
        return;
    Rect bounds = control.bounds();
    const int grow = NeededWidth(control, measure) - bounds.width;
    if (grow <= 0)
        return;
    bounds.width += grow;
    // A right-aligned text keeps its right edge, which is what it lines up with.
    if (control.kind() == ControlKind::Label && static_cast<const Label&>(control).textAlign() == TextAlign::Right)
        bounds.x = std::max(0, bounds.x - grow);
    control.setBounds(bounds);
}

// The width that holds the unaligned children: the design's, unless they run past its edge; then
// as wide as they reach with the margin on the right that the nearest of them keeps on the left.
int HoldingWidth(const Control& parent) {
    int left = parent.bounds().width;
    int right = 0;
    for (const Control* child : parent.children())
        if (child->align() == Align::None && child->bounds().width > 0) {
            left = std::min(left, child->bounds().x);
            right = std::max(right, child->bounds().x + child->bounds().width);
        }
    return right > parent.bounds().width ? right + left : parent.bounds().width;
}

void FitSubtree(Control& control, const TextMeasure& measure) {
    for (Control* child : control.children())
        FitSubtree(*child, measure);
    FitControl(control, measure);
    // A column grows to hold what it carries; the form then makes room for it.
    if (control.align() == Align::Left || control.align() == Align::Right) {
        Rect bounds = control.bounds();
        bounds.width = std::max(bounds.width, HoldingWidth(control));
        if (bounds != control.bounds())
            control.setBounds(bounds);
    }
}

} // namespace

void FitToTexts(Form& form, const TextMeasure& measure) {
    // The columns' widths as designed, to tell how much they grew.
    int designedColumns = 0;
    for (const Control* child : form.children())
        if (child->align() == Align::Left || child->align() == Align::Right)
            designedColumns += child->bounds().width;

    for (Control* child : form.children())
        FitSubtree(*child, measure);

    // The room left to the control that fills the rest stays as designed, beside the columns
    // as they are now; a strip across the window asks for the room that holds its contents.
    int columns = 0;
    int strips = 0;
    for (const Control* child : form.children()) {
        if (child->align() == Align::Left || child->align() == Align::Right)
            columns += child->bounds().width;
        else if (child->align() == Align::Top || child->align() == Align::Bottom)
            strips = std::max(strips, HoldingWidth(*child));
    }
    Rect bounds = form.bounds();
    const int needed = std::max({bounds.width + columns - designedColumns, strips, HoldingWidth(form)});
    const int grow = needed - bounds.width;
    if (grow <= 0)
        return;
    bounds.width += grow;
    form.setBounds(bounds);
    if (form.minimumWidth() > 0)
        form.setMinimumSize(form.minimumWidth() + grow, form.minimumHeight());
}

TextFitting::TextFitting(Form& form)
    : form_(form), designMinimumWidth_(form.minimumWidth()), fittedMinimumWidth_(form.minimumWidth()) {
    keep(form);
}

void TextFitting::keep(Control& control) {
    sizes_.push_back({&control, control.bounds(), control.bounds()});
    for (Control* child : control.children())
        keep(*child);
}

void TextFitting::fit(const TextMeasure& measure) {
    // A place that the program gave since the last fit is the design from now on.
    for (Sizes& sizes : sizes_) {
        if (sizes.control->bounds() != sizes.fitted)
            sizes.design = sizes.control->bounds();
        else if (sizes.fitted != sizes.design)
            sizes.control->setBounds(sizes.design);
    }
    if (form_.minimumWidth() != fittedMinimumWidth_)
        designMinimumWidth_ = form_.minimumWidth();
    else if (fittedMinimumWidth_ != designMinimumWidth_)
        form_.setMinimumSize(designMinimumWidth_, form_.minimumHeight());
    FitToTexts(form_, measure);
    for (Sizes& sizes : sizes_)
        sizes.fitted = sizes.control->bounds();
    fittedMinimumWidth_ = form_.minimumWidth();
}

} // namespace kv::ui
