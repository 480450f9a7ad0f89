// One launcher per logon: a second start says so and brings the first one's window forward,
// which from then on behaves as if the tray icon had brought it back.
#include "driver/dialogs.h"
#include "driver/screenshot.h"
#include "driver/text_extent.h"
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
        // A fatal failure here makes GoogleTest skip the test body, so no launcher starts on a
        // half-made folder.
        ASSERT_NO_FATAL_FAILURE(PrepareMenuFolder());
    }

    // Starts the second launcher, checks its message and confirms it; gives its exit code.
    std::optional<DWORD> StartSecondAndConfirm() {
        Program& second = StartLauncher();
        HWND box = WaitForMessageBox(second.Id());
        EXPECT_THAT(box, Ne(nullptr));
        // ASSERT cannot be used in a function that returns a value, so the missing box is reported
        // by EXPECT and the method leaves by hand. The empty result then fails the caller's
        // Optional(Eq(0u)) too.
        if (!box)
            return std::nullopt;
        EXPECT_THAT(MessageBoxText(box), Reads("Приложение уже запущено!"_cp));
        // Checked while the box is still open and the second process alive. The search goes by
        // process id, so the first launcher's window of the same class is not mistaken for one of
        // the second.
        EXPECT_EQ(FindTopLevel(second.Id(), Wide(kClassName)), nullptr) << "the second launcher opened a window";
        PressOk(box);
        return second.WaitForExit();
    }
};

TEST_F(SingleInstanceTest, ASecondStartSaysSoAndShowsTheWindowHiddenInTheTray) {
    Program& first = StartLauncher();
    HWND window = WaitForMenu(first, test_menu::kPrunedOutline);
    ASSERT_THAT(window, Ne(nullptr));
    // Outside setup mode a close request only hides the window; the process runs on, which the
    // last line of the test confirms.
    RequestClose(window);
    ASSERT_TRUE(WaitUntil([&] { return !IsShown(window); }));

    EXPECT_THAT(StartSecondAndConfirm(), Optional(Eq(0u)));

    EXPECT_TRUE(WaitUntil([&] { return IsShown(window); }));
    // Being visible and being in front are separate states, so each gets its own wait.
    EXPECT_TRUE(WaitUntil([&] { return ::GetForegroundWindow() == window; }));
    EXPECT_TRUE(first.IsRunning());
}

// Hides the window, has a second start show it, checks that the clock runs, then hides it once
// more, for closing and for minimising.
TEST_F(SingleInstanceTest, TheWindowThatASecondStartShowsRunsItsClockAndHidesToTheTrayAgain) {
    Program& first = StartLauncher();
    HWND window = WaitForMenu(first, test_menu::kPrunedOutline);
    ASSERT_THAT(window, Ne(nullptr));
    const struct {
        const char* name;
        void (*hide)(HWND);
    } ways[] = {{"close", RequestClose}, {"minimise", RequestMinimize}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        way.hide(window);
        ASSERT_TRUE(WaitUntil([&] { return !IsShown(window); }));

        EXPECT_THAT(StartSecondAndConfirm(), Optional(Eq(0u)));
        ASSERT_TRUE(WaitUntil([&] { return IsShown(window); }));
        // Windows keeps a minimised window marked as visible, so the wait above would not by
        // itself prove that the window was restored.
        EXPECT_FALSE(::IsIconic(window));
        HWND clock = Clock(window);
        ASSERT_THAT(clock, Ne(nullptr));
        const std::wstring shownAt = TextOf(clock);
        // The clock's text includes seconds, so a running clock soon differs from the text just
        // read; one that stands still keeps it until the wait gives up.
        EXPECT_TRUE(WaitUntil([&] { return TextOf(clock) != shownAt; })) << "the clock stands still";
        // The way is part of the file name, as in launcher_shown_again_after_close.bmp, so the
        // second pass does not overwrite the first one's picture.
        EXPECT_TRUE(
            SaveWindowScreenshot(window, ArtifactPath(std::string("launcher_shown_again_after_") + way.name + ".bmp")));

        way.hide(window);
        EXPECT_TRUE(WaitUntil([&] { return !IsShown(window); })) << "the window stays on screen";
    }
    EXPECT_TRUE(first.IsRunning());
}

// Both main windows have the class TForm1: the window brought up must be the launcher's, though
// the configurator, opened last, is the first of the class.
TEST_F(SingleInstanceTest, ASecondStartWhileTheConfiguratorIsOpenShowsTheLaunchersWindow) {
    Program& first = StartLauncher();
    HWND window = WaitForMenu(first, test_menu::kPrunedOutline);
    ASSERT_THAT(window, Ne(nullptr));
    RequestClose(window);
    ASSERT_TRUE(WaitUntil([&] { return !IsShown(window); }));
    Program& configurator = Start("kvilon_config.exe");
    // The launcher's helper serves here as well, since it looks for the shared class name within
    // the given process.
    HWND other = WaitForShownWindow(configurator);
    ASSERT_THAT(other, Ne(nullptr));
    // Caption and place are taken before the second start, to be compared afterwards: a launcher
    // that picked the wrong TForm1 could show itself by a change in either.
    const std::wstring otherCaption = TextOf(other);
    const RECT otherPlace = ScreenRect(other);

    EXPECT_THAT(StartSecondAndConfirm(), Optional(Eq(0u)));

    EXPECT_TRUE(WaitUntil([&] { return IsShown(window); })) << "the launcher's window stays hidden";
    EXPECT_TRUE(WaitUntil([&] { return ::GetForegroundWindow() == window; }));
    EXPECT_TRUE(IsShown(other));
    EXPECT_EQ(TextOf(other), otherCaption);
    const RECT otherPlaceAfter = ScreenRect(other);
    EXPECT_TRUE(::EqualRect(&otherPlace, &otherPlaceAfter)) << "the configurator moved";
    EXPECT_TRUE(first.IsRunning());
    EXPECT_TRUE(configurator.IsRunning());
}

TEST_F(SingleInstanceTest, ASecondStartSaysSoAndBringsTheShownWindowToTheFront) {
    Program& first = StartLauncher();
    HWND window = WaitForMenu(first, test_menu::kPrunedOutline);
    ASSERT_THAT(window, Ne(nullptr));

    // Here the window was never hidden, so the second start only has to bring it forward after its
    // own message box is gone.
    EXPECT_THAT(StartSecondAndConfirm(), Optional(Eq(0u)));

    // Needs no wait, unlike the foreground check below, because the window has been on screen
    // since the menu appeared.
    EXPECT_TRUE(IsShown(window));
    EXPECT_TRUE(WaitUntil([&] { return ::GetForegroundWindow() == window; }));
    EXPECT_TRUE(first.IsRunning());
}

} // namespace
} // namespace e2e
