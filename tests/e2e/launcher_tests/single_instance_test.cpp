// One launcher per logon: a second start says so and brings the first one's window forward.
#include "driver/dialogs.h"
#include "driver/window_actions.h"
#include "driver/windows.h"
#include "launcher_tests/launcher_test.h"
#include "launcher_tests/test_menu.h"

namespace e2e {
namespace {

using ::testing::Eq;
using ::testing::Ne;
using ::testing::Optional;

class SingleInstanceTest : public LauncherTest {
protected:
    void SetUp() override {
        LauncherTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(PrepareMenuFolder());
    }

    // Starts the second launcher, checks its message and confirms it; gives its exit code.
    std::optional<DWORD> StartSecondAndConfirm() {
        Program& second = StartLauncher();
        HWND box = WaitForMessageBox(second.Id());
        EXPECT_THAT(box, Ne(nullptr));
        if (!box)
            return std::nullopt;
        EXPECT_THAT(MessageBoxText(box), Reads("Приложение уже запущено!"_cp));
        EXPECT_EQ(FindTopLevel(second.Id(), Wide(kClassName)), nullptr) << "the second launcher opened a window";
        PressOk(box);
        return second.WaitForExit();
    }
};

TEST_F(SingleInstanceTest, ASecondStartSaysSoAndShowsTheWindowHiddenInTheTray) {
    Program& first = StartLauncher();
    HWND window = WaitForMenu(first, test_menu::kPrunedOutline);
    ASSERT_THAT(window, Ne(nullptr));
    RequestClose(window);
    ASSERT_TRUE(WaitUntil([&] { return !IsShown(window); }));

    EXPECT_THAT(StartSecondAndConfirm(), Optional(Eq(0u)));

    EXPECT_TRUE(WaitUntil([&] { return IsShown(window); }));
    EXPECT_TRUE(WaitUntil([&] { return ::GetForegroundWindow() == window; }));
    EXPECT_TRUE(first.IsRunning());
}

TEST_F(SingleInstanceTest, ASecondStartSaysSoAndBringsTheShownWindowToTheFront) {
    Program& first = StartLauncher();
    HWND window = WaitForMenu(first, test_menu::kPrunedOutline);
    ASSERT_THAT(window, Ne(nullptr));

    EXPECT_THAT(StartSecondAndConfirm(), Optional(Eq(0u)));

    EXPECT_TRUE(IsShown(window));
    EXPECT_TRUE(WaitUntil([&] { return ::GetForegroundWindow() == window; }));
    EXPECT_TRUE(first.IsRunning());
}

} // namespace
} // namespace e2e
