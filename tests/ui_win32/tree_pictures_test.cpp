// The tree's pictures on the screen's density: the image list that a main window makes for its
// host holds images of 16 pixels times the scale, of the image of each icon file that has that
// size, and the tree shows them whole, also when they are made anew at another size. The run at
// 144 DPI has 24-pixel pictures.
#include "sample_window.h"
#include "win32_probe.h"

#include "sys/win32/file_system.h"
#include "sys/win32/icon_system.h"
#include "tests/common/icon_size_cases.h"
#include "ui/dpi_scale.h"
#include "window/icon_size.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace kv::test {
namespace {

int ExpectedDpi() {
    const char* dpi = std::getenv("KV_EXPECTED_DPI");
    return dpi ? std::stoi(dpi) : ui::kDesignDpi;
}

TEST(TreePictures, AreOfTheSizeOfTheScreensScaleAndShownWhole) {
    SampleWindow w;
    const int pixels = IconPixelsAt(w.host.dpi());
    EXPECT_EQ(pixels, ui::ScalePixels(16, ExpectedDpi()));

    sys::win32::Win32FileSystem files;
    sys::win32::Win32IconSystem icons{files};
    const std::unique_ptr<sys::ImageList> list = icons.newImageList(pixels);
    // A file of three sizes: 100, 150 and 200 % take their own image.
    list->add(icons.decodeListIcon(FileOfSides({16, 24, 32}), "a.ico", pixels));
    w.form.tv1.setImages(list.get());
    MenuTree& tree = w.form.tv1.tree();
    tree.clear();
    for (const char* caption : {"One", "Two", "Three"})
        tree.addChild(nullptr, caption);

    const HWND treeWindow = w.window(w.form.tv1);
    const auto shown = reinterpret_cast<HIMAGELIST>(SendMessageW(treeWindow, TVM_GETIMAGELIST, TVSIL_NORMAL, 0));
    int width = 0;
    int height = 0;
    ASSERT_TRUE(ImageList_GetIconSize(shown, &width, &height));
    EXPECT_EQ(width, pixels);
    EXPECT_EQ(height, pixels);
    EXPECT_GE(SendMessageW(treeWindow, TVM_GETITEMHEIGHT, 0, 0), pixels) << "items as tall as their pictures";

    // The image of the size, else the nearest larger one.
    const std::uint32_t color = kColorOfSide.at(pixels <= 16 ? 16 : pixels <= 24 ? 24 : 32);
    EXPECT_EQ(PixelsOf(treeWindow, RGB(color >> 16 & 0xFF, color >> 8 & 0xFF, color & 0xFF)), 3 * pixels * pixels)
        << "three whole pictures of the file's image of " << pixels << " pixels";

    // Moved to a screen of twice the density, the window makes its pictures anew and tells the tree.
    list->setImageSize(2 * pixels);
    w.form.tv1.setImages(list.get());
    EXPECT_GE(SendMessageW(treeWindow, TVM_GETITEMHEIGHT, 0, 0), 2 * pixels) << "items as tall as the new pictures";
    const std::uint32_t larger = kColorOfSide.at(32);
    const int largerShown = PixelsOf(treeWindow, RGB(larger >> 16 & 0xFF, larger >> 8 & 0xFF, larger & 0xFF));
    // Where a picture is as tall as its item, Wine's tree leaves out the last item's bottom row.
    EXPECT_GE(largerShown, 3 * 4 * pixels * pixels - 2 * pixels) << "three pictures of " << 2 * pixels << " pixels";
    EXPECT_LE(largerShown, 3 * 4 * pixels * pixels) << "three pictures of " << 2 * pixels << " pixels";
    w.form.tv1.setImages(&w.form.il1);
}

} // namespace
} // namespace kv::test
