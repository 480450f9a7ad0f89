// The texts fit in the font the system gives: controls whose texts are wider than their design
// grow, the column and the window that hold them make room, and what fits stays as designed.
#include "ui/text_fit.h"

#include "tests/common/even_text_widths.h"
#include "ui/application.h"
#include "ui/button.h"
#include "ui/edit.h"
#include "ui/headless_host.h"
#include "ui/label.h"
#include "ui/panel.h"

#include <gtest/gtest.h>

namespace kv::ui {
namespace {

using EvenWidths = test::EvenTextWidths;

// Characters whose width, in pixels at 96 DPI, depends on the density of the form's screen, as
// the system's hinted fonts do, only more so.
class WidthsByDensity : public TextMeasure {
public:
    int width(const Control& control, const std::string& text) const override {
        return static_cast<int>(text.size()) * (control.form().dpi() == 96    ? 6
                                                : control.form().dpi() == 120 ? 5
                                                : control.form().dpi() == 144 ? 4
                                                                              : 3);
    }
};

// A window laid out like the programs' main windows: a strip on top, a column on the right and
// the rest in the middle.
class FittedWindow : public testing::Test {
protected:
    FittedWindow() {
        form.setBounds({0, 0, 300, 200});
        form.setMinimumSize(308, 220);
        top.setAlign(Align::Top);
        top.setBounds({0, 0, 300, 20});
        right.setAlign(Align::Right);
        right.setBounds({220, 20, 80, 180});
        centre.setAlign(Align::Client);
        field.setBounds({150, 0, 140, 20});
        caption.setBounds({60, 0, 90, 16});
        caption.setTextAlign(TextAlign::Right);
        caption.setCaption("field:");
        clock.setBounds({2, 100, 60, 20});
        clock.setCaption("00:00");
        button.setBounds({4, 10, 72, 25});
        button.setCaption("Save");
        wrapped.setBounds({4, 40, 72, 34});
        wrapped.setWordWrap(true);
        wrapped.setCaption("Save the icons");
    }

    HeadlessHost host;
    Application app{host, "test"};
    Form form{app, "form", "TTest"};
    Panel top{&form, "top"};
    Panel right{&form, "right"};
    Panel centre{&form, "centre"};
    Edit field{&top, "field"};
    Label caption{&top, "caption"};
    Label clock{&right, "clock"};
    Button button{&right, "button"};
    Button wrapped{&right, "wrapped"};
};

TEST_F(FittedWindow, WhatFitsKeepsItsDesign) {
    FitToTexts(form, EvenWidths(6));
    EXPECT_EQ(caption.bounds(), (Rect{60, 0, 90, 16}));
    EXPECT_EQ(clock.bounds(), (Rect{2, 100, 60, 20}));
    EXPECT_EQ(button.bounds(), (Rect{4, 10, 72, 25}));
    // Its widest word fits, though the whole caption would not.
    EXPECT_EQ(wrapped.bounds(), (Rect{4, 40, 72, 34}));
    EXPECT_EQ(right.bounds().width, 80);
    EXPECT_EQ(form.bounds(), (Rect{0, 0, 300, 200}));
    EXPECT_EQ(form.minimumWidth(), 308);
    EXPECT_EQ(form.minimumHeight(), 220);
}

TEST_F(FittedWindow, ATextTooWideGrowsItsControlAndTheWindowMakesRoomForTheColumn) {
    clock.setRoomFor("00:00:00 PM");
    FitToTexts(form, EvenWidths(6));
    // The eleven characters and a blank after them.
    EXPECT_EQ(clock.bounds(), (Rect{2, 100, 72, 20}));
    // The column holds it with the margin that its nearest child keeps on the left.
    EXPECT_EQ(right.bounds().width, 80);

    clock.setRoomFor("00:00:00 PM and more");
    FitToTexts(form, EvenWidths(6));
    EXPECT_EQ(clock.bounds(), (Rect{2, 100, 126, 20}));
    EXPECT_EQ(right.bounds().width, 130);
    // The middle keeps its 220 beside the wider column; the minimum grows as much.
    EXPECT_EQ(form.bounds(), (Rect{0, 0, 350, 200}));
    EXPECT_EQ(form.minimumWidth(), 358);
    EXPECT_EQ(form.minimumHeight(), 220);
}

TEST_F(FittedWindow, EachKindOfControlGrowsTheWayItsTextRuns) {
    FitToTexts(form, EvenWidths(20));
    const struct {
        const char* name;
        const Control& control;
        Rect bounds;
    } cases[] = {
        // Seven characters with the blank: 140; it grows to the left, away from its field.
        {"a right-aligned label keeps its right edge", caption, {10, 0, 140, 16}},
        // The frame's 4 pixels beside the four letters.
        {"a button grows to the right", button, {4, 10, 84, 25}},
        // "icons", its widest word, and the frame.
        {"a wrapping button needs its widest word", wrapped, {4, 40, 104, 34}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.control.bounds(), c.bounds) << c.name;
}

TEST_F(FittedWindow, AStripWhoseContentsRunPastTheWindowWidensIt) {
    // The field ends at 305, five pixels past the window's 300; the strip's nearest child keeps
    // 60 on the left and so gets 60 on the right.
    field.setBounds({150, 0, 155, 20});
    FitToTexts(form, EvenWidths(1));
    EXPECT_EQ(form.bounds().width, 365);
    EXPECT_EQ(form.minimumWidth(), 373);
}

TEST_F(FittedWindow, NothingShrinks) {
    clock.setRoomFor("00:00:00 PM and more");
    FitToTexts(form, EvenWidths(6));
    clock.setRoomFor({});
    FitToTexts(form, EvenWidths(1));
    EXPECT_EQ(clock.bounds().width, 126);
    EXPECT_EQ(right.bounds().width, 130);
    EXPECT_EQ(form.bounds().width, 350);
}

TEST_F(FittedWindow, EachDensityFitsFromTheDesignWhicheverCameBefore) {
    clock.setRoomFor("00:00:00 PM and more");
    TextFitting fitting(form);
    const struct {
        int dpi;
        int clock;
        int column;
        int window;
    } cases[] = {
        // The twenty characters and the blank at 6, 5, 4 and 3 pixels each. The column holds
        // the clock with its margin of 2 on both sides, the window the column beside the 220
        // of the middle; at 192 DPI the column's design holds it.
        {96, 126, 130, 350}, {192, 63, 80, 300}, {120, 105, 109, 329}, {144, 84, 88, 308}, {96, 126, 130, 350},
    };
    for (const auto& c : cases) {
        form.setDpi(c.dpi);
        fitting.fit(WidthsByDensity());
        EXPECT_EQ(clock.bounds(), (Rect{2, 100, c.clock, 20})) << c.dpi << " DPI";
        EXPECT_EQ(right.bounds().width, c.column) << c.dpi << " DPI";
        EXPECT_EQ(form.bounds(), (Rect{0, 0, c.window, 200})) << c.dpi << " DPI";
        EXPECT_EQ(form.minimumWidth(), c.window + 8) << c.dpi << " DPI";
        EXPECT_EQ(form.minimumHeight(), 220) << c.dpi << " DPI";
        EXPECT_EQ(button.bounds(), (Rect{4, 10, 72, 25})) << c.dpi << " DPI";
    }
}

TEST_F(FittedWindow, APlaceThatTheProgramGivesBetweenTwoFitsIsTheDesignFromThen) {
    clock.setRoomFor("00:00:00 PM and more");
    TextFitting fitting(form);
    fitting.fit(WidthsByDensity());
    clock.setBounds({2, 100, 70, 20});
    form.setMinimumSize(400, 220);
    form.setDpi(192);
    fitting.fit(WidthsByDensity());
    EXPECT_EQ(clock.bounds(), (Rect{2, 100, 70, 20})) << "its text fits in the program's width";
    EXPECT_EQ(form.minimumWidth(), 400);
    form.setDpi(96);
    fitting.fit(WidthsByDensity());
    EXPECT_EQ(clock.bounds(), (Rect{2, 100, 126, 20}));
    EXPECT_EQ(form.minimumWidth(), 450);
    form.setDpi(192);
    fitting.fit(WidthsByDensity());
    EXPECT_EQ(clock.bounds(), (Rect{2, 100, 70, 20}));
    EXPECT_EQ(form.minimumWidth(), 400);
}

} // namespace
} // namespace kv::ui
