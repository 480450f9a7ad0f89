// The launcher in the notification area: its icon is there, also while the window is hidden,
// and a click on it brings the window back.
#include "driver/screenshot.h"
#include "driver/user_input.h"
#include "driver/window_actions.h"
#include "driver/windows.h"
#include "launcher_tests/launcher_test.h"
#include "launcher_tests/test_menu.h"
#include "support/icon_search.h"

namespace e2e {
namespace {

using ::testing::Ne;

class TrayTest : public LauncherTest {
protected:
    // Where on the screen the launcher's icon shows in the taskbar's notification area.
    std::optional<POINT> IconInTray() const {
        RECT bar{};
        if (!::GetWindowRect(tray_, &bar))
            return std::nullopt;
        const auto picture = ScreenPicture(bar);
        const auto corner = picture ? FindIcon(*picture, *look_) : std::nullopt;
        if (!corner)
            return std::nullopt;
        return POINT{bar.left + corner->x, bar.top + corner->y};
    }

    void SetUp() override {
        LauncherTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(PrepareMenuFolder());
        look_ = ProgramIconLook(InFolder(kLauncher));
        ASSERT_TRUE(look_.has_value()) << "the launcher has no icon of its own";
        // Wine's virtual desktop in shell mode draws a taskbar with a notification area.
        tray_ = FirstWindowOfClass(L"Shell_TrayWnd");
        ASSERT_THAT(tray_, Ne(nullptr));
        ASSERT_FALSE(IconInTray().has_value()) << "the icon shows before the launcher runs";
    }

    std::optional<IconLook> look_;
    HWND tray_ = nullptr;
};

TEST_F(TrayTest, TheIconStaysWhileTheWindowIsHiddenAndAClickOnItBringsTheWindowBack) {
    Program& launcher = StartLauncher();
    HWND window = WaitForMenu(launcher, test_menu::kPrunedOutline);
    ASSERT_THAT(window, Ne(nullptr));
    EXPECT_TRUE(WaitUntil([&] { return IconInTray().has_value(); })) << "no icon while the window is shown";

    RequestClose(window);
    ASSERT_TRUE(WaitUntil([&] { return !IsShown(window); }));
    const auto icon = WaitFor([&] { return IconInTray(); });
    ASSERT_TRUE(icon.has_value()) << "no icon while the window is hidden";
    EXPECT_TRUE(SaveScreenshot(ArtifactPath("launcher_in_tray.bmp")));

    ClickAt({icon->x + 8, icon->y + 8});

    EXPECT_TRUE(WaitUntil([&] { return IsShown(window); }));
    EXPECT_TRUE(WaitUntil([&] { return ::GetForegroundWindow() == window; }));
}

} // namespace
} // namespace e2e
