// The size of the tree's pictures: made for the screen's density when the window is created, and
// made anew when the window moves to a screen of another density.

#include "core/cp1251.h"
#include "test_window.h"
#include "tests/common/tree_peer_stub.h"
#include "tests/common/window_parts.h"
#include "window/icon_size.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kv::test {
namespace {

// Checks that the tree's pictures follow the density of the screen, both when the window is
// created and when it changes later. ScreenWindow sets the density, lays out the files and the
// menu, and only then creates the window, which loads the pictures without a separate refresh. The
// fakes name pictures instead of drawing them, so the tests compare names for identity and read
// the size from the image list and from the sizes asked of the icon system.
const std::vector<Item> kMenu = {{"Own", ""}, {"Program", "C:\\app.exe"}, {"Plain", ""}};

// A screen of `dpi` before any window exists.
struct ScreenAt : ProgramRig {
    // Set in a base class because bases are complete before members: ScreenWindow's window is
    // built from a rig that already knows its density.
    explicit ScreenAt(int dpi) { host.screenDpi = dpi; }
};

// A window created on a screen of `dpi`, over a standard icon, an own icon file and a program.
struct ScreenWindow : ScreenAt {
    explicit ScreenWindow(int dpi) : ScreenAt(dpi) {
        disk.files[kIconFolder + std::string("стандарт.ico"_cp)] = IcoFile("std");
        disk.files[kIconFolder + "Own.ico"] = IcoFile("own");
        disk.files["C:\\app.exe"] = ProgramFile("app");
        writeMenu(kMenu);
        window.SetupMode = true;
        window.create();
    }
    std::vector<std::string> pictures() const {
        std::vector<std::string> shown;
        for (const Item& item : kMenu)
            shown.push_back(window.pictureOf(item.name));
        return shown;
    }
    // False when nothing was asked, since all_of is true for an empty range and would pass without
    // any loading.
    bool allAskedAt(int pixels) const {
        return !icons.sizesAsked.empty() && std::all_of(icons.sizesAsked.begin(), icons.sizesAsked.end(),
                                                        [&](int asked) { return asked == pixels; });
    }

    TestWindow window{*this};
};

// The size is 16 * dpi / 96, so 120 gives 20 and 144 gives 24.
TEST(IconSize, IsSixteenPixelsTimesTheScaleOfTheScreenTheWindowOpensOn) {
    const struct {
        int dpi;
        int pixels;
    } cases[] = {{96, 16}, {120, 20}, {144, 24}, {192, 32}};
    for (const auto& c : cases) {
        EXPECT_EQ(IconPixelsAt(c.dpi), c.pixels) << c.dpi;
        ScreenWindow w(c.dpi);
        EXPECT_EQ(w.window.tv1.images()->imageSize(), c.pixels) << c.dpi;
        EXPECT_TRUE(w.allAskedAt(c.pixels)) << "icon files and programs at " << c.dpi;
        EXPECT_EQ(w.pictures(), (std::vector<std::string>{"own", "app", "std"})) << c.dpi;
    }
}

TEST(IconSize, ANewSizeRemakesThePicturesWithoutReadingAndTellsTheTree) {
    ScreenWindow w(96);
    const std::vector<std::string> before = w.pictures();
    std::vector<ui::Property> told;
    Record<RecordingPeer>(w.window.tv1, told);
    // Clears what the creation recorded, so that anything found below comes from setImageSize.
    w.disk.calls.clear();
    w.icons.sizesAsked.clear();

    PartsOf(w.window).iconSet.setImageSize(24);

    EXPECT_EQ(w.window.tv1.images()->imageSize(), 24);
    EXPECT_EQ(w.pictures(), before) << "every node keeps its picture";
    EXPECT_TRUE(w.disk.calls.empty()) << "no file is looked at again";
    EXPECT_TRUE(w.icons.sizesAsked.empty()) << "no program is asked again";
    EXPECT_EQ(told, std::vector<ui::Property>{ui::Property::Icon}) << "the tree measures its items anew";

    told.clear();
    // Setting the current size again must not make the tree measure its items once more.
    PartsOf(w.window).iconSet.setImageSize(24);
    EXPECT_TRUE(told.empty()) << "the same size changes nothing";

    PartsOf(w.window).refresh.Load2();
    EXPECT_TRUE(w.allAskedAt(24)) << "the next refresh loads at the new size";
    EXPECT_EQ(w.pictures(), before);
}

TEST(IconSize, AWindowMovedToAScreenOfAnotherDensityShowsItsPicturesAtItsSize) {
    ScreenWindow w(96);
    const std::vector<std::string> before = w.pictures();
    // Grows twice and then returns to the first density, so shrinking is covered too. The names
    // are compared with those from before the first move, which would show a picture lost at any
    // step.
    for (const auto& [dpi, pixels] : {std::pair{144, 24}, std::pair{192, 32}, std::pair{96, 16}}) {
        w.window.setDpi(dpi);
        EXPECT_EQ(w.window.tv1.images()->imageSize(), pixels) << dpi;
        EXPECT_EQ(w.pictures(), before) << dpi;
    }
}

} // namespace
} // namespace kv::test
