/*
 * Checks how ArrangeAligned divides an area among children by their alignment. Each case gives the
 * area, the children in the order they were made and the expected rectangles in that same order.
 * Top and bottom strips take their height first, left and right columns share what is left between
 * them, and a client child gets the remainder.
 */
#include "ui/align_layout.h"

#include <gtest/gtest.h>

namespace kv::ui {
namespace {

// In a child's own rectangle just the size across its edge counts, such as the height of a top
// strip; unaligned children use all of it. Entry n of places belongs to entry n of children.
struct LayoutCase {
    const char* name;
    Rect area;
    std::vector<AlignedChild> children;
    std::vector<Rect> places;
};

TEST(ArrangeAligned, PlacesStripsColumnsAndTheRest) {
    // In the launcher case the top strip takes 17 of 558, leaving 541; the right column starts at
    // 541 - 87 = 454, and the client gets 454 by 541. Bottom strips stack upwards: in 100 the
    // first, 5 high, lies at 95 and the next, 7 high, at 88. With room for 30, a top strip of 20
    // leaves 10 for the bottom one and a height of 0 for the client. Sizes never go below 0, even
    // in a negative area.
    const LayoutCase cases[] = {
        {"launcher window: top strip, right column, centre",
         {0, 0, 541, 558},
         {{Align::Top, {0, 0, 100, 17}}, {Align::Right, {0, 0, 87, 10}}, {Align::Client, {}}},
         {{0, 0, 541, 17}, {454, 17, 87, 541}, {0, 17, 454, 541}}},
        {"tree above the status line, whatever order they were made in",
         {0, 0, 454, 541},
         {{Align::Client, {}}, {Align::Bottom, {0, 0, 0, 19}}},
         {{0, 0, 454, 522}, {0, 522, 454, 19}}},
        {"strips stack in the order they were made",
         {0, 0, 200, 100},
         {{Align::Top, {0, 0, 0, 10}},
          {Align::Top, {0, 0, 0, 20}},
          {Align::Bottom, {0, 0, 0, 5}},
          {Align::Bottom, {0, 0, 0, 7}}},
         {{0, 0, 200, 10}, {0, 10, 200, 20}, {0, 95, 200, 5}, {0, 88, 200, 7}}},
        {"left and right columns between the strips",
         {0, 0, 200, 100},
         {{Align::Left, {0, 0, 30, 0}}, {Align::Top, {0, 0, 0, 10}}, {Align::Right, {0, 0, 40, 0}}},
         {{0, 10, 30, 90}, {0, 0, 200, 10}, {160, 10, 40, 90}}},
        {"unaligned children keep their place",
         {5, 5, 100, 100},
         {{Align::None, {34, 336, 25, 25}}, {Align::Top, {0, 0, 0, 10}}},
         {{34, 336, 25, 25}, {5, 5, 100, 10}}},
        {"an area inside bevels", {1, 1, 98, 48}, {{Align::Client, {}}}, {{1, 1, 98, 48}}},
        {"strips larger than the room get only the room",
         {0, 0, 50, 30},
         {{Align::Top, {0, 0, 0, 20}}, {Align::Bottom, {0, 0, 0, 20}}, {Align::Client, {}}},
         {{0, 0, 50, 20}, {0, 20, 50, 10}, {0, 20, 50, 0}}},
        {"a window shrunk below nothing", {0, 0, -10, -5}, {{Align::Client, {}}}, {{0, 0, 0, 0}}},
    };
    for (const LayoutCase& c : cases)
        EXPECT_EQ(ArrangeAligned(c.area, c.children), c.places) << c.name;
}

} // namespace
} // namespace kv::ui
