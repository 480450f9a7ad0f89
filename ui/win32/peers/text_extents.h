#pragma once
// Texts measured in the fonts that the system really gives the controls, for the layout that
// makes them fit.

#include "context.h"
#include "dc.h"
#include "ui/text_fit.h"

namespace kv::ui::win32 {

// Holds the screen's device context while the layout measures: one for all of its texts.
class TextExtents : public ui::TextMeasure {
public:
    explicit TextExtents(PeerContext& context) : context_(context) {}
    // The text's extent in the control's font on its form's screen, in pixels at 96 DPI, rounded
    // up.
    int width(const ui::Control& control, const std::string& text) const override;

private:
    PeerContext& context_;
    const WindowDc screen_{nullptr};
};

} // namespace kv::ui::win32
