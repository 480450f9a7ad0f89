// The layout of the design, in pixels at 96 DPI, scaled to the screen's density and arranged by
// the controls' alignment, and laid out again when the window moves to a screen of another
// density. The run at 144 DPI has a prefix set to that density and says so.
#include "sample_window.h"
#include "watchdog.h"
#include "win32_probe.h"

#include "ui/button.h"
#include "ui/dpi_scale.h"
#include "ui/effective_font.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace kv::test {
namespace {

// Compares the places, fonts and tree metrics of real windows with a design given in pixels at 96
// DPI. DesignPlaces works out where controls belong for a density and a client size, and the
// fixture's place() measures where they are. The first tests run at the host's own density, taken
// from KV_EXPECTED_DPI or else the design's. The later ones imitate a move between screens by
// sending WM_DPICHANGED with a rectangle from OfferedPlace, then check the form again, or a dialog
// opened over it.
int ExpectedDpi() {
    const char* dpi = std::getenv("KV_EXPECTED_DPI");
    return dpi ? std::stoi(dpi) : ui::kDesignDpi;
}

// Refers to the control without owning it, so a list of these must not outlive the form it was
// made from.
struct DesignPlace {
    const ui::Control& control;
    ui::Rect expected;
};

// Where the sample's controls go at `dpi` in a client area of `width` by `height` pixels.
std::vector<DesignPlace> DesignPlaces(const SampleForm& form, int dpi, int width, int height) {
    const auto s = [dpi](int pixels) { return ui::ScalePixels(pixels, dpi); };
    const auto scaled = [dpi](const ui::Rect& r) { return ui::ScaleRect(r, dpi); };
    // The parts are scaled first and then subtracted, so that rounding leaves no gap or overlap
    // between panels. At 96 DPI a client area of 620 by 400 gives a centre of 533 by 383, and the
    // tree in it, above the 19 pixels of the status line, is 533 by 364.
    const int centreWidth = width - s(87), centreHeight = height - s(17);
    // Each place is relative to the control's parent, hence the tree starts at 0, 0 although its
    // panel begins below the top one. Aligned controls depend on the client size; the rest are
    // just the design's rectangle scaled.
    return {
        {form.pnlTop, {0, 0, width, s(17)}},
        {form.pnlRight, {centreWidth, s(17), s(87), centreHeight}},
        {form.pnlCenter, {0, s(17), centreWidth, centreHeight}},
        {form.tv1, {0, 0, centreWidth, centreHeight - s(19)}},
        {form.stat1, {0, centreHeight - s(19), centreWidth, s(19)}},
        {form.lblComp, scaled({0, 0, 240, 17})},
        {form.btnLoad, scaled({6, 4, 75, 25})},
        {form.btnSaveIco, scaled({6, 29, 75, 33})},
        {form.btnV, scaled({40, 66, 7, 9})},
        {form.g1, scaled({4, 208, 80, 42})},
        {form.imgIcon, scaled({4, 4, 33, 33})},
    };
}

class ScaledLayout : public testing::Test {
protected:
    int s(int pixels) const { return ui::ScalePixels(pixels, w.host.dpi()); }
    ui::Rect scaled(const ui::Rect& r) const { return ui::ScaleRect(r, w.host.dpi()); }
    ui::Rect place(const ui::Control& control) const { return PlaceInParent(w.window(control)); }

    SampleWindow w;
};

TEST_F(ScaledLayout, TheHostWorksAtTheScreensDensity) {
    EXPECT_EQ(w.host.dpi(), ExpectedDpi());
    const HDC screen = GetDC(nullptr);
    // The density is checked against two independent sources, the environment's word and the
    // screen's device context, so a prefix set up wrongly shows as well.
    EXPECT_EQ(w.host.dpi(), GetDeviceCaps(screen, LOGPIXELSX));
    ReleaseDC(nullptr, screen);
}

TEST_F(ScaledLayout, AlignedPanelsShareTheClientAreaAndOthersKeepTheirScaledPlace) {
    for (const ui::Rect client : {kSampleClient, ui::Rect{0, 0, 620, 400}}) {
        w.form.setBounds(client);
        // setBounds takes design pixels, but the places are measured in real ones, so the client
        // size is scaled on its way into DesignPlaces.
        for (const DesignPlace& c : DesignPlaces(w.form, w.host.dpi(), s(client.width), s(client.height)))
            EXPECT_EQ(place(c.control), c.expected) << c.control.name() << " in a client area of " << client.width;
    }
}

TEST_F(ScaledLayout, AHiddenAlignedControlLeavesItsRoomToTheOthers) {
    w.form.pnlRight.setVisible(false);
    EXPECT_EQ(place(w.form.pnlCenter).width, s(kSampleClient.width));
    w.form.stat1.setVisible(false);
    EXPECT_EQ(place(w.form.tv1).height, s(kSampleClient.height) - s(17));
    // Showing the controls again must take the room back from their neighbours: the centre returns
    // to the client width less 87.
    w.form.pnlRight.setVisible(true);
    w.form.stat1.setVisible(true);
    EXPECT_EQ(place(w.form.pnlCenter).width, s(kSampleClient.width) - s(87));
    EXPECT_EQ(place(w.form.stat1).height, s(19));
}

TEST_F(ScaledLayout, AControlMovedByTheProgramTakesItsNewScaledPlace) {
    w.form.btnLoad.setBounds({6, 300, 75, 25});
    EXPECT_EQ(place(w.form.btnLoad), scaled({6, 300, 75, 25}));
    // Only the height matters for a panel that spans the top. Going from 17 to 30 moves the centre
    // panel's top edge down to 30.
    w.form.pnlTop.setBounds({0, 0, 0, 30});
    EXPECT_EQ(place(w.form.pnlTop).height, s(30));
    EXPECT_EQ(place(w.form.pnlCenter).y, s(30)) << "the others make room";
}

// The place that the system offers a window moving to a screen of `dpi`: its corner where it is,
// its client area the sample's design at that density.
RECT OfferedPlace(HWND window, int dpi) {
    RECT now{};
    GetWindowRect(window, &now);
    // AdjustWindowRectEx grows this client rectangle by the frame, which makes left and top
    // negative. The outer size is therefore right minus left and bottom minus top: from -4 to 404
    // is 408 wide.
    RECT outer{0, 0, ui::ScalePixels(kSampleClient.width, dpi), ui::ScalePixels(kSampleClient.height, dpi)};
    AdjustWindowRectEx(&outer, static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE)));
    return {now.left, now.top, now.left + outer.right - outer.left, now.top + outer.bottom - outer.top};
}

// The message carries the density for both axes in its two words and a pointer to the offered
// rectangle. It must be sent, not posted, because the pointer is to a parameter that is gone once
// this function returns.
void MoveToDensity(HWND window, int dpi, RECT place) {
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&place));
}

TEST_F(ScaledLayout, AWindowMovedToAScreenOfAnotherDensityTakesTheOfferedPlaceAndLaysItselfOutAtIt) {
    const HWND form = w.window(w.form);
    std::vector<int> told;
    w.form.onDpiChange = [&] { told.push_back(w.form.dpi()); };
    // When the host runs at 96 or 144 DPI, each entry differs from the density before it, so every
    // step is a real change and the handler's record can be compared with this list. The last step
    // leads back to the start.
    const std::vector<int> densities{120, 144, 192, w.host.dpi()};
    for (int dpi : densities) {
        const RECT offered = OfferedPlace(form, dpi);
        MoveToDensity(form, dpi, offered);
        const auto at = [dpi](int pixels) { return ui::ScalePixels(pixels, dpi); };

        EXPECT_EQ(w.form.dpi(), dpi);
        RECT taken{};
        GetWindowRect(form, &taken);
        EXPECT_TRUE(EqualRect(&taken, &offered)) << dpi << " DPI";
        // The client area is measured from the window as it now stands, so alignment is judged by
        // the room the controls really have.
        const ui::Rect client = ClientSize(form);
        for (const DesignPlace& c : DesignPlaces(w.form, dpi, client.width, client.height))
            EXPECT_EQ(place(c.control), c.expected) << c.control.name() << " at " << dpi << " DPI";
        EXPECT_EQ(FontOf(w.window(w.form.lblTime)).lfHeight, -at(19)) << dpi << " DPI";
        EXPECT_EQ(FontOf(w.window(w.form.tv1)).lfHeight, -at(16)) << dpi << " DPI";
        EXPECT_EQ(FontOf(w.window(w.form.stat1)).lfHeight, -at(ui::kDefaultFontHeight)) << dpi << " DPI";
        const HWND tree = w.window(w.form.tv1);
        EXPECT_EQ(SendMessageW(tree, TVM_GETINDENT, 0, 0), at(w.form.tv1.indent())) << dpi << " DPI";
        // A line holds the text of the new font.
        EXPECT_GE(SendMessageW(tree, TVM_GETITEMHEIGHT, 0, 0), at(16)) << dpi << " DPI";
        // The label sized to its text grows with its font.
        EXPECT_GE(place(w.form.lblTime).height, at(19)) << dpi << " DPI";
    }
    // The handler reads the form's density when it is called, so equal lists show that the new
    // value is already in place by then and that each move is told once.
    EXPECT_EQ(told, densities);
    EXPECT_EQ(w.host.dpi(), ExpectedDpi()) << "the system's density stays as it is";
}

TEST_F(ScaledLayout, AModalFormOpensAtTheDensityOfItsOwnersScreen) {
    const HWND owner = w.window(w.form);
    // Picks a density other than the host's; otherwise a dialog that ignored its owner and used
    // the host's would pass too.
    const int dpi = w.host.dpi() == 192 ? 144 : 192;
    MoveToDensity(owner, dpi, OfferedPlace(owner, dpi));

    ui::Form dialog(w.application, "Dialog", "TKvTestDensity");
    dialog.setBorderStyle(ui::BorderStyle::Dialog);
    dialog.setBounds({0, 0, 240, 90});
    ui::Button ok(&dialog, "ok");
    ok.setBounds({8, 40, 75, 25});
    ok.setCaption("OK");
    int shownDpi = 0;
    ui::Rect shownClient, shownButton;
    // showModal does not return until the dialog ends, so the measuring is done from the owner's
    // timer, which keeps ticking meanwhile. Ticks that come before the dialog is visible are
    // passed over.
    w.form.tmrTime.onTimer = [&] {
        const HWND window = w.window(dialog);
        if (!window || !IsWindowVisible(window))
            return;
        shownDpi = dialog.dpi();
        shownClient = ClientSize(window);
        shownButton = PlaceInParent(w.window(ok));
        dialog.setModalResult(ui::ModalResult::Ok);
    };
    w.form.tmrTime.setInterval(20);
    w.form.tmrTime.setActive(true);
    const Watchdog watchdog(std::chrono::seconds(30), [&] { PostMessageW(w.window(dialog), WM_CLOSE, 0, 0); });
    EXPECT_EQ(dialog.showModal(), ui::ModalResult::Ok);
    w.form.tmrTime.setActive(false);
    EXPECT_FALSE(watchdog.fired());
    EXPECT_EQ(shownDpi, dpi);
    // With the host at 96 DPI the owner is at 192, so the client area is 480 by 180 and the button
    // lies at 16, 80 with a size of 150 by 50.
    EXPECT_EQ(shownClient, (ui::Rect{0, 0, ui::ScalePixels(240, dpi), ui::ScalePixels(90, dpi)}));
    EXPECT_EQ(shownButton, ui::ScaleRect({8, 40, 75, 25}, dpi));
}

} // namespace
} // namespace kv::test
