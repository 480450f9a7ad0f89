// The child controls' windows: texts, visibility, clicks, typing, fonts and colours as the
// controls hold them.
#include "sample_window.h"
#include "win32_probe.h"

#include "core/cp1251.h"
#include "sys/win32/text.h"
#include "ui/dpi_scale.h"

#include <commctrl.h>
#include <gtest/gtest.h>

namespace kv::test {
namespace {

using namespace kv::literals;

// Drives the child controls of a sample form from one side and checks them from the other. Most
// tests change a control through its own methods and read its window back with Win32 calls for
// text, style bits, font or pixels; the click and typing tests act on the window and look at the
// control. The test framework builds the fixture anew for each test, so captions, handlers and
// fonts set in one do not reach the next. Sizes are written in design pixels and pass through
// scaled() before they are compared with real windows.
class ChildControls : public testing::Test {
protected:
    int scaled(int pixels) const { return ui::ScalePixels(pixels, w.host.dpi()); }
    HWND window(const ui::Control& control) const { return w.window(control); }

    SampleWindow w;
};

// SB_GETTEXTW takes no buffer length, so the status text has to fit in the 256 characters here,
// its terminator included.
std::string StatusText(HWND bar) {
    wchar_t text[256] = {};
    // The simple panel answers as part 0.
    SendMessageW(bar, SB_GETTEXTW, 0, reinterpret_cast<LPARAM>(text));
    return sys::win32::Narrow(text);
}

TEST_F(ChildControls, ShowTheCaptionsOfTheirControls) {
    const struct {
        const char* name;
        ui::Control& control;
        std::function<std::string()> shown;
    } cases[] = {
        {"label", w.form.lblComp, [&] { return WindowText(window(w.form.lblComp)); }},
        {"button", w.form.btnLoad, [&] { return WindowText(window(w.form.btnLoad)); }},
        {"edit", w.form.edtInterval, [&] { return WindowText(window(w.form.edtInterval)); }},
        {"status bar", w.form.stat1, [&] { return StatusText(window(w.form.stat1)); }},
    };
    // The texts follow one another on the same control, so the empty one must wipe out its
    // predecessor, and "a & b" must come back with its single ampersand, neither doubled nor
    // swallowed.
    for (const auto& c : cases)
        for (const std::string_view text : {"Компьютер: ПК-1"_cp, "Сохр. (стар)"_cp, ""_cp, "a & b"_cp}) {
            c.control.setCaption(std::string(text));
            EXPECT_EQ(c.shown(), text) << c.name;
        }
}

TEST_F(ChildControls, AreVisibleWhileTheirControlsAre) {
    ui::Control* controls[] = {&w.form.btnLoad, &w.form.lblUser, &w.form.edtInterval, &w.form.pnlIcon,
                               &w.form.imgIcon, &w.form.g1,      &w.form.tv1,         &w.form.stat1};
    for (ui::Control* control : controls) {
        control->setVisible(false);
        EXPECT_FALSE(IsWindowVisible(window(*control))) << control->name();
        // IsWindowVisible also needs every ancestor to be visible, so each control is shown again
        // before the next one is tried; a panel left hidden would make its children fail.
        control->setVisible(true);
        EXPECT_TRUE(IsWindowVisible(window(*control))) << control->name();
    }
}

TEST_F(ChildControls, ButtonsRaiseTheirClickOnlyWhileTheyCanBePressed) {
    int clicks = 0;
    w.form.btnLoad.onClick = [&] { ++clicks; };
    const HWND button = window(w.form.btnLoad);
    // BM_CLICK is sent, not posted, so the handler has run by the time the count is read. The
    // count goes 1, 1, 2: the press on the disabled button adds nothing.
    SendMessageW(button, BM_CLICK, 0, 0);
    EXPECT_EQ(clicks, 1);
    w.form.btnLoad.setEnabled(false);
    EXPECT_FALSE(IsWindowEnabled(button));
    SendMessageW(button, BM_CLICK, 0, 0);
    EXPECT_EQ(clicks, 1);
    w.form.btnLoad.setEnabled(true);
    SendMessageW(button, BM_CLICK, 0, 0);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ChildControls, ButtonsAreDefaultOrWrappingAsTheirControlsSay) {
    const auto styleOf = [&](const ui::Control& c) { return GetWindowLongPtrW(window(c), GWL_STYLE); };
    // The button type is a number in the low bits of the style, not a set of flags, so it is
    // masked out and compared whole. BS_PUSHBUTTON is 0 and could not be found by testing a bit.
    EXPECT_EQ(styleOf(w.form.btnAbout) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
    EXPECT_EQ(styleOf(w.form.btnLoad) & BS_TYPEMASK, BS_PUSHBUTTON);
    EXPECT_TRUE(styleOf(w.form.btnSaveIco) & BS_MULTILINE);
    EXPECT_FALSE(styleOf(w.form.btnLoad) & BS_MULTILINE);
    // The default style has to follow a change made after the windows exist, which is why styleOf
    // reads the style afresh on each call.
    w.form.btnAbout.setDefault(false);
    w.form.btnLoad.setDefault(true);
    EXPECT_EQ(styleOf(w.form.btnAbout) & BS_TYPEMASK, BS_PUSHBUTTON);
    EXPECT_EQ(styleOf(w.form.btnLoad) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
}

TEST_F(ChildControls, WhatTheUserTypesBecomesTheEditsText) {
    for (const std::string_view typed : {"25"_cp, "двадцать пять"_cp, ""_cp}) {
        // Setting the window's text behind the control's back stands in for typing. The empty text
        // comes last, so it has to replace a text that is already there.
        SetWindowTextW(window(w.form.edtInterval), sys::win32::Wide(typed).c_str());
        EXPECT_EQ(w.form.edtInterval.text(), typed);
    }
}

TEST_F(ChildControls, UseMsSansSerifAtTheirHeightAndWeight) {
    const struct {
        const ui::Control& control;
        int height;
        bool bold;
    } cases[] = {
        {w.form.lblComp, 11, true},  {w.form.lblTime, 19, false}, {w.form.btnV, 8, false},
        {w.form.btnLoad, 11, false}, {w.form.tv1, 16, false},     {w.form.edtInterval, 11, false},
    };
    for (const auto& c : cases) {
        const LOGFONTW font = FontOf(window(c.control));
        EXPECT_STREQ(font.lfFaceName, L"MS Sans Serif") << c.control.name();
        // A negative lfHeight asks for a character height instead of a cell height. The tree's 16
        // design pixels, for example, become -24 at 144 DPI.
        EXPECT_EQ(font.lfHeight, -scaled(c.height)) << c.control.name();
        EXPECT_EQ(font.lfWeight, c.bold ? FW_BOLD : FW_NORMAL) << c.control.name();
    }
}

TEST_F(ChildControls, LabelsAreDrawnInTheirFontsColour) {
    const COLORREF red = RGB(255, 0, 0), blue = RGB(0, 0, 255);
    // How many pixels a glyph covers depends on the font drawn, so the wanted colour need only
    // occur, while the other one must be missing entirely.
    EXPECT_GT(PixelsOf(window(w.form.lblComp), red), 0);
    EXPECT_EQ(PixelsOf(window(w.form.lblComp), blue), 0);
    EXPECT_GT(PixelsOf(window(w.form.lblUser), blue), 0);
    w.form.lblUser.setFont({0, true, ui::Color::Fixed(255, 0, 0)});
    // Invalidates the whole label and has its background erased, so that no blue from the earlier
    // drawing is left to be counted.
    InvalidateRect(window(w.form.lblUser), nullptr, TRUE);
    EXPECT_GT(PixelsOf(window(w.form.lblUser), red), 0);
    EXPECT_EQ(PixelsOf(window(w.form.lblUser), blue), 0);
}

TEST_F(ChildControls, LabelsSizedToTheirTextGrowToTheRightFromTheirPlace) {
    const HWND label = window(w.form.lblUser);
    const ui::Rect before = PlaceInParent(label);
    w.form.lblUser.setCaption(w.form.lblUser.caption() + " (администратор)"_cp.data());
    const ui::Rect after = PlaceInParent(label);
    // The left edge is held to the design and the top to where it was before; the longer caption
    // may change the width alone.
    EXPECT_EQ(after.x, scaled(241));
    EXPECT_EQ(after.y, before.y);
    EXPECT_GT(after.width, before.width);
    w.form.lblUser.setCaption("");
    EXPECT_EQ(PlaceInParent(label).width, 0);
    EXPECT_GT(PlaceInParent(label).height, 0) << "an empty text keeps the height of a line";
}

TEST_F(ChildControls, TheStatusLineShowsItsColour) {
    const HWND bar = window(w.form.stat1);
    // With no text in the bar, the pixel taken from its middle is background and cannot belong to
    // a letter.
    w.form.stat1.setText("");
    const struct {
        const char* name;
        ui::Color color;
        COLORREF shown;
    } cases[] = {
        {"unreachable menu", ui::Color::Fixed(255, 0, 0), RGB(255, 0, 0)},
        {"launching", ui::Color::Fixed(0, 0, 255), RGB(0, 0, 255)},
        {"otherwise", ui::Color::ButtonFace(), GetSysColor(COLOR_BTNFACE)},
    };
    for (const auto& c : cases) {
        w.form.stat1.setColor(c.color);
        const ui::Rect size = ClientSize(bar);
        EXPECT_EQ(PixelAt(bar, size.width / 2, size.height / 2), c.shown) << c.name;
    }
}

TEST_F(ChildControls, TheGaugeFillsItsShareOfTheWidthInGreen) {
    const HWND gauge = window(w.form.g1);
    const ui::Rect size = ClientSize(gauge);
    const COLORREF green = RGB(0, 128, 0);
    // Progress above 100 fills the same as 100. Half of an odd width rounds down. In a client area
    // of 80 by 42 pixels, 50 % means 40 columns, so 40 * 42 = 1680 green pixels, which also proves
    // that the fill runs the full height.
    const struct {
        int progress;
        int greenColumns;
    } cases[] = {{0, 0}, {50, size.width / 2}, {100, size.width}, {150, size.width}};
    for (const auto& c : cases) {
        w.form.g1.setProgress(c.progress);
        EXPECT_EQ(PixelsOf(gauge, green), c.greenColumns * size.height) << c.progress << " %";
    }
    w.form.g1.setProgress(50);
    EXPECT_EQ(PixelAt(gauge, size.width - 1, 0), GetSysColor(COLOR_WINDOW)) << "the rest is white, no border";
}

// A refresh reports its progress at every node; under Wine each drawing asked for costs the server.
TEST_F(ChildControls, TheGaugeIsDrawnAgainOnlyWhenItsProgressMoves) {
    const HWND gauge = window(w.form.g1);
    const auto waitsToBeDrawn = [gauge] { return GetUpdateRect(gauge, nullptr, FALSE) != FALSE; };
    w.form.g1.setProgress(40);
    // Paints what the change to 40 left pending, so that an update region seen later can come only
    // from the calls that follow.
    UpdateWindow(gauge);
    ASSERT_FALSE(waitsToBeDrawn());
    for (const int same : {40, 40}) {
        w.form.g1.setProgress(same);
        EXPECT_FALSE(waitsToBeDrawn()) << "the same progress again";
    }
    w.form.g1.setProgress(41);
    EXPECT_TRUE(waitsToBeDrawn());
}

TEST_F(ChildControls, TheImageDrawsItsIconOverItsWholeBounds) {
    const HWND image = window(w.form.imgIcon);
    const ui::Rect size = ClientSize(image);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    EXPECT_EQ(PixelsOf(image, face), size.width * size.height) << "no icon yet";
    w.form.imgIcon.setIcon(SystemIcon(MAKEINTRESOURCEW(32516)));
    const int background = PixelsOf(image, face);
    // Less than half of the area may keep the face colour: in 33 by 33 pixels, fewer than 544 of
    // the 1089.
    EXPECT_LT(background, size.width * size.height / 2);
    EXPECT_NE(PixelAt(image, size.width / 2, size.height - 3), face) << "stretched down to the bottom";
}

TEST_F(ChildControls, PanelsAreFramedByTheirBevels) {
    const HWND panel = window(w.form.pnlIcon);
    const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT), dark = GetSysColor(COLOR_BTNSHADOW),
                   face = GetSysColor(COLOR_BTNFACE);
    // The pixel at (0, 0) lies on the outer bevel and the one at (1, 1) on the inner. Raised is
    // light at the top left, lowered is dark. Without an outer bevel the inner one moves out to
    // the edge, as the third case shows, and the second pixel is plain face.
    const struct {
        ui::Bevel inner, outer;
        COLORREF edge, second;
    } cases[] = {
        {ui::Bevel::Raised, ui::Bevel::Lowered, dark, light},
        {ui::Bevel::None, ui::Bevel::Raised, light, face},
        {ui::Bevel::Lowered, ui::Bevel::None, dark, face},
        {ui::Bevel::None, ui::Bevel::None, face, face},
    };
    for (const auto& c : cases) {
        w.form.pnlIcon.setBevels(c.inner, c.outer);
        EXPECT_EQ(PixelAt(panel, 0, 0), c.edge);
        EXPECT_EQ(PixelAt(panel, 1, 1), c.second);
    }
}

} // namespace
} // namespace kv::test
