// Starting a program from the menu: a double-click on its item, the parameters expanded, and
// the launcher out of the way afterwards.
#include "driver/files.h"
#include "driver/status_bar.h"
#include "driver/tree_view.h"
#include "driver/windows.h"
#include "fixtures/started_marker.h"
#include "launcher_tests/launcher_test.h"
#include "launcher_tests/test_menu.h"

namespace e2e {
namespace {

using ::testing::Ne;

class LaunchTest : public LauncherTest {};

TEST_F(LaunchTest, ADoubleClickStartsTheProgramWithItsParametersAndHidesTheWindow) {
    ASSERT_NO_FATAL_FAILURE(PrepareMenuFolder());
    Program& launcher = StartLauncher();
    HWND window = WaitForMenu(launcher, test_menu::kPrunedOutline);
    ASSERT_THAT(window, Ne(nullptr));
    HWND tree = Tree(window);
    HTREEITEM marker = FindTreeItem(tree, Wide(test_menu::kMarkerItem));
    ASSERT_THAT(marker, Ne(nullptr));
    const std::wstring markerFile = InFolder(fixture::kStartedMarker);
    // A marker file left from before would let the wait below succeed without any program having
    // been started.
    ASSERT_FALSE(FileExists(markerFile));

    ASSERT_TRUE(DoubleClickTreeItem(tree, marker));

    EXPECT_TRUE(WaitUntil([&] { return FileExists(markerFile); }));
    // The arguments in the file are compared in their expanded form, whereas the status line shows
    // an item's parameters with the %...% names unexpanded.
    EXPECT_THAT(ReadFileBytes(markerFile), Holds(test_menu::kMarkerArguments));
    EXPECT_TRUE(WaitUntil([&] { return !IsShown(window); }));
    EXPECT_TRUE(launcher.IsRunning());
    // Hiding must not destroy the window: the handle stays valid, so the same window can be shown
    // again.
    EXPECT_TRUE(::IsWindow(window));
    // Selecting an item puts its command into the status line; after a start the line has to be
    // empty.
    EXPECT_THAT(StatusText(StatusBar(window)), Reads(""));
}

} // namespace
} // namespace e2e
