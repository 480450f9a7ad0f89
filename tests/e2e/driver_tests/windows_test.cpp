// Finding windows and reading them from outside.
#include "driver/status_bar.h"
#include "driver_tests/fixture_window_test.h"

namespace e2e {
namespace {

using ::testing::Ne;

class WindowsTest : public FixtureWindowTest {};

TEST_F(WindowsTest, FindsTheMainWindowByClassAndCaptionAmongTheWindowsOfItsProcess) {
    Program& program = StartWindowProgram();
    HWND window = WaitForShownWindow(program);
    ASSERT_THAT(window, Ne(nullptr));

    EXPECT_THAT(TextOf(window), Reads(fixture::kCaption));
    EXPECT_THAT(ClassOf(window), Reads(fixture::kClassName));
    EXPECT_EQ(ProcessOf(window), program.Id());
    // This search ignores the process, so it holds only while no other window of the class is open
    // on the desktop, such as one from a second run in parallel.
    EXPECT_EQ(FirstWindowOfClass(Wide(fixture::kClassName)), window);
    // Each of these two searches has one wrong criterion, first the caption and then the process,
    // to show that either alone rules the window out.
    EXPECT_EQ(FindTopLevel(program.Id(), Wide(fixture::kClassName), Wide("Другой заголовок"_cp)), nullptr);
    EXPECT_EQ(FindTopLevel(::GetCurrentProcessId(), Wide(fixture::kClassName)), nullptr);
}

TEST_F(WindowsTest, FindsButtonsByTextAndTellsWhetherTheyAreShownAndEnabled) {
    HWND window = WaitForShownWindow(StartWindowProgram());
    ASSERT_THAT(window, Ne(nullptr));

    HWND message = Button(window, fixture::kMessageButton);
    HWND disabled = Button(window, fixture::kDisabledButton);
    // The walk over the children includes hidden ones, so the button is found although it cannot
    // be seen.
    HWND hidden = Button(window, fixture::kHiddenButton);
    ASSERT_THAT(message, Ne(nullptr));
    ASSERT_THAT(disabled, Ne(nullptr));
    ASSERT_THAT(hidden, Ne(nullptr));

    // IsWindowVisible also looks at the parents: a button counts as shown only once its main
    // window is, which is why the window is waited for first.
    EXPECT_TRUE(IsShown(message));
    EXPECT_TRUE(IsEnabled(message));
    EXPECT_TRUE(IsShown(disabled));
    EXPECT_FALSE(IsEnabled(disabled));
    EXPECT_FALSE(IsShown(hidden));
    EXPECT_EQ(Button(window, "Нет такой кнопки"_cp), nullptr);
    // The search covers children of any class and gives the first match, so no earlier control may
    // have a text with the same beginning.
    EXPECT_EQ(FindChildByTextPrefix(window, Wide("Забл"_cp)), disabled);
}

TEST_F(WindowsTest, ReadsTheStatusBarsSimpleText) {
    HWND window = WaitForShownWindow(StartWindowProgram());
    ASSERT_THAT(window, Ne(nullptr));
    HWND bar = Descendants(window, STATUSCLASSNAMEW).at(0);

    EXPECT_THAT(StatusText(bar), Reads(fixture::kReady));
}

} // namespace
} // namespace e2e
