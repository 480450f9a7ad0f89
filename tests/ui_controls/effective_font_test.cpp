/*
 * Checks which font a control is drawn with. A label sits on a panel and the panel on a form, and
 * the height comes from the nearest of them that sets one. Weight and colour are the label's own
 * and are not inherited.
 */
#include "ui/effective_font.h"

#include "ui/application.h"
#include "ui/form.h"
#include "ui/headless_host.h"
#include "ui/label.h"
#include "ui/panel.h"

#include <gtest/gtest.h>

namespace kv::ui {
namespace {

// A height of 0 means not set, so the search goes on to the parent.
struct FontCase {
    const char* name;
    int formHeight;
    int panelHeight;
    Font labelFont;
    Font expected;
};

TEST(EffectiveFont, TakesTheNearestHeightAndItsOwnWeightAndColour) {
    const Color red = Color::Fixed(255, 0, 0);
    // With 13 on the form and 21 on the panel, the label gets 21; once it has 8 itself, it gets 8.
    // With none set, kDefaultFontHeight applies.
    const FontCase cases[] = {
        {"nothing set anywhere: the main windows' font", 0, 0, {}, {kDefaultFontHeight, false, {}}},
        {"the form's height", 13, 0, {}, {13, false, {}}},
        {"the panel's height before the form's", 13, 21, {}, {21, false, {}}},
        {"its own height before any parent's", 13, 21, {8, false, {}}, {8, false, {}}},
        {"its own weight and colour, the parent's height", 0, 16, {0, true, red}, {16, true, red}},
    };
    for (const FontCase& c : cases) {
        HeadlessHost host;
        Application application(host, "test");
        Form form(application, "Form1", "TForm1");
        Panel panel(&form, "pnl");
        Label label(&panel, "lbl");
        // The form is bold and blue in every case, so an inherited weight or colour would show up
        // in the result.
        form.setFont({c.formHeight, true, Color::Fixed(0, 0, 255)});
        panel.setFont({c.panelHeight, false, {}});
        label.setFont(c.labelFont);
        EXPECT_EQ(EffectiveFont(label), c.expected) << c.name;
    }
}

} // namespace
} // namespace kv::ui
