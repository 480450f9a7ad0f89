// The window holds its columns: the right column holds its buttons, the top strip its two
// fields, and the client area both, with the minimum size grown as much.
#include "configurator_rig.h"
#include "tests/common/even_text_widths.h"
#include "ui/text_fit.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

// The control's place in the form's client area.
ui::Rect PlaceInForm(const ui::Control& control) {
    ui::Rect place = control.bounds();
    for (const ui::Control* parent = control.parent(); parent && parent->parent(); parent = parent->parent()) {
        place.x += parent->align() == ui::Align::Right ? parent->form().bounds().width - parent->bounds().width
                                                       : parent->bounds().x;
    }
    return place;
}

void ExpectInside(const ui::Control& parent, const ui::Form& form) {
    for (const ui::Control* child : parent.children()) {
        if (child->align() == ui::Align::None && child->bounds().width > 0) {
            const ui::Rect place = PlaceInForm(*child);
            EXPECT_LE(place.x + place.width, form.bounds().width) << child->name();
        }
        ExpectInside(*child, form);
    }
}

TEST(ConfiguratorWindow, HoldsItsColumnsWhenItsTextsFit) {
    Configurator c;
    TForm1& f = c.form;
    // No text wider than its design: only the design's own places decide.
    ui::FitToTexts(f, EvenTextWidths(1));

    // ">" ends at 83 in the column that its buttons begin 3 pixels into.
    EXPECT_EQ(f.pnlRight.bounds().width, 86);
    EXPECT_EQ(f.bounds().width, 542);
    EXPECT_EQ(f.bounds().height, 637);
    EXPECT_EQ(f.minimumWidth(), 550);
    EXPECT_EQ(f.minimumHeight(), 580);
    ExpectInside(f, f);
    // What fitted stays where the design puts it.
    EXPECT_EQ(f.edtUpdInter.bounds(), (ui::Rect{416, 0, 121, 21}));
    EXPECT_EQ(f.btnAbout.bounds(), (ui::Rect{3, 448, 78, 25}));
}

} // namespace
} // namespace kv::test
