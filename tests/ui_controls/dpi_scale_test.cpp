#include "ui/dpi_scale.h"

#include "ui/align_layout.h"
#include "ui/application.h"
#include "ui/form.h"
#include "ui/headless_host.h"

#include <gtest/gtest.h>

#include <vector>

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

TEST(ScaledLayout, TheLaunchersDesignAtEveryDensity) {
    // The launcher's window at 96 DPI: a client area of 541 by 541, a strip of 17 on top, a
    // column of 87 on the right, a status line of 19 under the tree, the first button at
    // {6, 4, 75, 25} in the column.
    const struct {
        int dpi;
        int client;
        int strip;
        int column;
        int status;
        Rect button;
    } cases[] = {
        {96, 541, 17, 87, 19, {6, 4, 75, 25}},
        // The column's edges scale, not its width: 567.5 rounds up to 568, 676.25 down to 676.
        {120, 676, 21, 108, 23, {8, 5, 93, 31}},
        {144, 812, 26, 131, 29, {9, 6, 113, 38}},
        {192, 1082, 34, 174, 38, {12, 8, 150, 50}},
    };
    for (const auto& c : cases) {
        const auto scaled = [&c](Rect r) { return ScaleRect(r, c.dpi); };
        const Rect client{0, 0, ScalePixels(541, c.dpi), ScalePixels(541, c.dpi)};
        const std::vector<Rect> window = ArrangeAligned(client, {
                                                                    {Align::Top, scaled({0, 0, 541, 17})},
                                                                    {Align::Right, scaled({454, 17, 87, 541})},
                                                                    {Align::Client, scaled({0, 17, 454, 524})},
                                                                });
        const int middle = c.client - c.column;
        const int below = c.client - c.strip;
        EXPECT_EQ(client.width, c.client) << c.dpi << " DPI";
        EXPECT_EQ(window[0], (Rect{0, 0, c.client, c.strip})) << c.dpi << " DPI";
        EXPECT_EQ(window[1], (Rect{middle, c.strip, c.column, below})) << c.dpi << " DPI";
        EXPECT_EQ(window[2], (Rect{0, c.strip, middle, below})) << c.dpi << " DPI";

        const std::vector<Rect> centre =
            ArrangeAligned({0, 0, middle, below}, {
                                                      {Align::Client, {}},
                                                      {Align::Bottom, scaled({0, 522, 454, 19})},
                                                  });
        EXPECT_EQ(centre[0], (Rect{0, 0, middle, below - c.status})) << c.dpi << " DPI";
        EXPECT_EQ(centre[1], (Rect{0, below - c.status, middle, c.status})) << c.dpi << " DPI";
        EXPECT_EQ(ArrangeAligned(window[1], {{Align::None, scaled({6, 4, 75, 25})}})[0], c.button) << c.dpi << " DPI";
    }
}

TEST(FormDensity, IsTheDesignsUntilTheHostSaysOtherwiseAndEachChangeIsTold) {
    HeadlessHost host;
    Application app{host, "test"};
    Form form{app, "form", "TTest"};
    EXPECT_EQ(form.dpi(), kDesignDpi);
    std::vector<int> told;
    form.onDpiChange = [&] { told.push_back(form.dpi()); };
    for (int dpi : {144, 144, 192, 96})
        form.setDpi(dpi);
    EXPECT_EQ(told, (std::vector<int>{144, 192, 96}));
}

} // namespace
} // namespace kv::ui
