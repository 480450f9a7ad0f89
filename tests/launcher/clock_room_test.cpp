// The clock keeps room for the widest time of day that the user's format writes, so that no
// hour cuts it off, and the column and the window make room for a clock wider than its design.
#include "launcher/clock_room.h"

#include "launcher_rig.h"
#include "tests/common/even_text_widths.h"
#include "ui/text_fit.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

TEST(WidestClockText, GivesEveryNumberTwoDigitsAndKeepsTheRest) {
    const struct {
        const char* shown;
        const char* widest;
    } cases[] = {
        {"9:05:07", "00:00:00"},
        {"21:05:07", "00:00:00"},
        {"2:56:02 PM", "00:00:00 PM"},
        {"12:10:25 AM", "00:00:00 AM"},
        {"\xf3\xf2\xf0\xe0 9.05.07", "\xf3\xf2\xf0\xe0 00.00.00"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WidestClockText(c.shown), c.widest) << c.shown;
}

TEST(LauncherClock, KeepsRoomForTheWidestTimeAndTheWindowMakesRoomForIt) {
    Launcher l;
    TForm1& f = l.form;
    EXPECT_EQ(f.lblTime.roomFor(), "00:00:00");

    // Ten pixels a character: "00:00:00" and a blank take 90, past the clock's 70 and, from its
    // place at 1, past the column's 87.
    ui::FitToTexts(f, EvenTextWidths(10, &f.lblTime));
    EXPECT_EQ(f.lblTime.bounds(), (ui::Rect{1, 416, 90, 24}));
    EXPECT_EQ(f.pnlRight.bounds().width, 92);
    EXPECT_EQ(f.bounds().width, 546);
    EXPECT_EQ(f.minimumWidth(), 546);
    EXPECT_EQ(f.minimumHeight(), 558);
}

} // namespace
} // namespace kv::test
