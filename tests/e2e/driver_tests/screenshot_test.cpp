// Screenshots: 24-bit BMP files of the screen or of one window, kept as artefacts of the run.
#include "driver/files.h"
#include "driver/screenshot.h"
#include "driver/window_actions.h"
#include "driver_tests/fixture_window_test.h"
#include "support/bitmap_file.h"

namespace e2e {
namespace {

using ::testing::Gt;
using ::testing::Ne;

class ScreenshotTest : public FixtureWindowTest {};

TEST_F(ScreenshotTest, AWindowsPictureHasItsSizeAndShowsMoreThanOneColour) {
    HWND window = WaitForShownWindow(StartWindowProgram());
    ASSERT_THAT(window, Ne(nullptr));
    // In front, the window is not covered by others when its picture is taken.
    ASSERT_TRUE(BringToFront(window));
    const std::wstring path = ArtifactPath("fixture_window.bmp");

    ASSERT_TRUE(SaveWindowScreenshot(window, path));

    RECT rect{};
    ::GetWindowRect(window, &rect);
    // An unreadable file turns into empty bytes, so the failure is reported by the assertion on
    // the picture instead of by an access to an empty optional.
    const auto picture = ReadBitmapFile(ReadFileBytes(path).value_or(""));
    ASSERT_TRUE(picture.has_value());
    // The right and bottom edges lie just outside the window, so the plain difference is the size:
    // edges at 100 and 500 make 400 pixels.
    EXPECT_EQ(picture->width, rect.right - rect.left);
    EXPECT_EQ(picture->height, rect.bottom - rect.top);
    // A blank picture would have the right size as well; a second colour tells that something was
    // drawn.
    EXPECT_THAT(picture->DistinctColours(), Gt(1u));
}

TEST_F(ScreenshotTest, TheScreensPictureHasTheScreensSize) {
    ASSERT_THAT(WaitForShownWindow(StartWindowProgram()), Ne(nullptr));
    const std::wstring path = ArtifactPath("fixture_screen.bmp");

    ASSERT_TRUE(SaveScreenshot(path));

    const auto picture = ReadBitmapFile(ReadFileBytes(path).value_or(""));
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->width, ::GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(picture->height, ::GetSystemMetrics(SM_CYSCREEN));
    EXPECT_THAT(picture->DistinctColours(), Gt(1u));
}

} // namespace
} // namespace e2e
