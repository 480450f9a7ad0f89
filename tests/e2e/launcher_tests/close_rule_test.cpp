// Closing the window: outside setup mode the launcher only hides and goes on in the tray; in
// setup mode the program ends.
#include "driver/window_actions.h"
#include "driver/windows.h"
#include "launcher_tests/launcher_test.h"
#include "launcher_tests/test_menu.h"

namespace e2e {
namespace {

using ::testing::Eq;
using ::testing::Ne;
using ::testing::Optional;

class CloseRuleTest : public LauncherTest {
protected:
    void SetUp() override {
        LauncherTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(PrepareMenuFolder());
    }
};

TEST_F(CloseRuleTest, OutsideSetupModeClosingHidesTheWindowAndTheLauncherGoesOn) {
    Program& launcher = StartLauncher();
    HWND window = WaitForMenu(launcher, test_menu::kPrunedOutline);
    ASSERT_THAT(window, Ne(nullptr));

    RequestClose(window);

    EXPECT_TRUE(WaitUntil([&] { return !IsShown(window); }));
    EXPECT_TRUE(::IsWindow(window));
    // Its message loop still answers, and the program is still there.
    EXPECT_THAT(TextOf(window), Reads(kCaption));
    EXPECT_TRUE(launcher.IsRunning());
}

TEST_F(CloseRuleTest, InSetupModeClosingEndsTheProgram) {
    Program& launcher = StartLauncher();
    HWND window = WaitForMenu(launcher, test_menu::kPrunedOutline);
    ASSERT_THAT(window, Ne(nullptr));
    PressButton(Button(window, "-"));
    ASSERT_TRUE(WaitUntil([&] { return TextOf(window) == Wide(kSetupCaption); }));

    RequestClose(window);

    EXPECT_THAT(launcher.WaitForExit(), Optional(Eq(0u)));
}

} // namespace
} // namespace e2e
