/*
 * Checks the scaling of design pixels, drawn for 96 DPI, to other densities. Single lengths round
 * to the nearest pixel with halves away from zero, while rectangles are scaled by their edges so
 * that neighbours still meet.
 */
#include "ui/dpi_scale.h"

#include <gtest/gtest.h>

namespace kv::ui {
namespace {

struct ScaleCase {
    int pixels;
    int dpi;
    int scaled;
};

// 541 at 144 DPI is 541 * 144 / 96 = 811.5 and gives 812; -11 gives -16.5 and thus -17. 87 at 72
// DPI is 65.25 and gives 65.
TEST(ScalePixels, RoundsHalfAwayFromZeroAtEveryDensity) {
    const ScaleCase cases[] = {
        {541, 96, 541},  {0, 144, 0},   {541, 144, 812}, {11, 144, 17}, {1, 144, 2},
        {-11, 144, -17}, {75, 120, 94}, {19, 120, 24},   {16, 192, 32}, {87, 72, 65},
    };
    for (const ScaleCase& c : cases)
        EXPECT_EQ(ScalePixels(c.pixels, c.dpi), c.scaled) << c.pixels << " px at " << c.dpi << " DPI";
}

TEST(ScaleRect, KeepsTouchingControlsTouchingAndScalesItsPlace) {
    // The launcher's column of buttons: each one's bottom edge is the next one's top edge.
    const Rect upper{6, 1, 75, 24};
    const Rect lower{6, 25, 75, 24};
    for (int dpi : {96, 120, 144, 168, 192}) {
        const Rect a = ScaleRect(upper, dpi);
        const Rect b = ScaleRect(lower, dpi);
        // At 144 DPI the shared edge 25 becomes 37.5 and rounds to 38 for both controls.
        EXPECT_EQ(a.y + a.height, b.y) << dpi << " DPI";
        EXPECT_EQ(a.x, b.x);
        EXPECT_EQ(a.width, b.width);
    }
    // The bottom edge 26 scales to 39 and the top edge 1 to 2, so the height is 37; scaled alone,
    // 25 would give 38 and overlap a neighbour.
    EXPECT_EQ(ScaleRect({6, 1, 75, 25}, 144), (Rect{9, 2, 113, 37}));
    EXPECT_EQ(ScaleRect({6, 1, 75, 25}, 96), (Rect{6, 1, 75, 25}));
}

} // namespace
} // namespace kv::ui
