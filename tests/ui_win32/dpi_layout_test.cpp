// The layout of the design, in pixels at 96 DPI, scaled to the screen's density and arranged by
// the controls' alignment. The run at 144 DPI has a prefix set to that density and says so.
#include "sample_window.h"
#include "win32_probe.h"

#include "ui/dpi_scale.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace kv::test {
namespace {

// KV_EXPECTED_DPI must start with a number, as std::stoi throws on other text. Unset, it means the
// design density, so a screen of another density then fails the first test.
int ExpectedDpi() {
    const char* dpi = std::getenv("KV_EXPECTED_DPI");
    return dpi ? std::stoi(dpi) : ui::kDesignDpi;
}

// The expected places are scaled with the host's own density, so these tests hold at whatever
// density the host works. Whether that density is the right one is left to the first test.
class ScaledLayout : public testing::Test {
protected:
    int s(int pixels) const { return ui::ScalePixels(pixels, w.host.dpi()); }
    ui::Rect scaled(const ui::Rect& r) const { return ui::ScaleRect(r, w.host.dpi()); }
    // The place is read from the real window and counts from its parent's corner, not the form's:
    // tv1 and stat1 are placed within pnlCenter.
    ui::Rect place(const ui::Control& control) const { return PlaceInParent(w.window(control)); }

    SampleWindow w;
};

TEST_F(ScaledLayout, TheHostWorksAtTheScreensDensity) {
    EXPECT_EQ(w.host.dpi(), ExpectedDpi());
    const HDC screen = GetDC(nullptr);
    EXPECT_EQ(w.host.dpi(), GetDeviceCaps(screen, LOGPIXELSX));
    ReleaseDC(nullptr, screen);
}

TEST_F(ScaledLayout, AlignedPanelsShareTheClientAreaAndOthersKeepTheirScaledPlace) {
    // The second client area shows that the aligned controls follow a new size while the others
    // stay put.
    for (const ui::Rect client : {kSampleClient, ui::Rect{0, 0, 620, 400}}) {
        w.form.setBounds(client);
        const int width = s(client.width), height = s(client.height);
        // Each strip is scaled by itself and then subtracted, since scaling the difference could
        // round to another pixel. At 96 DPI the area of 620 by 400 leaves the centre 533 by 383,
        // and the tree above the 19 of stat1 gets 364.
        const int centreWidth = width - s(87), centreHeight = height - s(17);
        const struct {
            const ui::Control& control;
            ui::Rect expected;
        } cases[] = {
            {w.form.pnlTop, {0, 0, width, s(17)}},
            {w.form.pnlRight, {centreWidth, s(17), s(87), centreHeight}},
            {w.form.pnlCenter, {0, s(17), centreWidth, centreHeight}},
            {w.form.tv1, {0, 0, centreWidth, centreHeight - s(19)}},
            {w.form.stat1, {0, centreHeight - s(19), centreWidth, s(19)}},
            {w.form.lblComp, scaled({0, 0, 240, 17})},
            {w.form.btnLoad, scaled({6, 4, 75, 25})},
            {w.form.btnSaveIco, scaled({6, 29, 75, 33})},
            {w.form.btnV, scaled({40, 66, 7, 9})},
            {w.form.g1, scaled({4, 208, 80, 42})},
            {w.form.imgIcon, scaled({4, 4, 33, 33})},
        };
        for (const auto& c : cases)
            EXPECT_EQ(place(c.control), c.expected) << c.control.name() << " in a client area of " << client.width;
    }
}

TEST_F(ScaledLayout, AHiddenAlignedControlLeavesItsRoomToTheOthers) {
    w.form.pnlRight.setVisible(false);
    EXPECT_EQ(place(w.form.pnlCenter).width, s(kSampleClient.width));
    w.form.stat1.setVisible(false);
    // Only the top strip is still taken off the height, as stat1 has given up its own.
    EXPECT_EQ(place(w.form.tv1).height, s(kSampleClient.height) - s(17));
    w.form.pnlRight.setVisible(true);
    w.form.stat1.setVisible(true);
    EXPECT_EQ(place(w.form.pnlCenter).width, s(kSampleClient.width) - s(87));
    EXPECT_EQ(place(w.form.stat1).height, s(19));
}

TEST_F(ScaledLayout, AControlMovedByTheProgramTakesItsNewScaledPlace) {
    w.form.btnLoad.setBounds({6, 300, 75, 25});
    EXPECT_EQ(place(w.form.btnLoad), scaled({6, 300, 75, 25}));
    // The width of 0 is not what counts here: the test looks at the height and at what lies below.
    w.form.pnlTop.setBounds({0, 0, 0, 30});
    EXPECT_EQ(place(w.form.pnlTop).height, s(30));
    EXPECT_EQ(place(w.form.pnlCenter).y, s(30)) << "the others make room";
}

} // namespace
} // namespace kv::test
