// The last good copy of the menu: a launcher that showed its menu once shows the copy from the
// user's local application data at a start without the menu file, with the red status line that
// says when the copy was taken.
#include "driver/files.h"
#include "driver/screenshot.h"
#include "driver/status_bar.h"
#include "driver/window_actions.h"
#include "driver/windows.h"
#include "launcher_tests/launcher_test.h"
#include "launcher_tests/test_menu.h"
#include "support/joined.h"

namespace e2e {
namespace {

using ::testing::Ne;

class LastCopyTest : public LauncherTest {};

TEST_F(LastCopyTest, AStartWithoutTheMenuFileAfterOneGoodRunShowsTheCopyInRed) {
    ASSERT_NO_FATAL_FAILURE(PrepareMenuFolder());
    Program& first = StartLauncher();
    ASSERT_THAT(WaitForMenu(first, test_menu::kPrunedOutline), Ne(nullptr));
    // The copy is written at the end of the refresh, before the window waits for input again.
    ASSERT_EQ(::WaitForInputIdle(first.Handle(), static_cast<DWORD>(kPatience.count())), 0u);
    first.Terminate();
    ASSERT_TRUE(first.WaitForExit().has_value());

    // MenuPath ends with a backslash and the launcher adds "\menu.ini" as it stands.
    ASSERT_TRUE(::DeleteFileW(InFolder("menu.ini").c_str()));
    Program& second = StartLauncher();
    HWND window = WaitForMenu(second, test_menu::kPrunedOutline);
    ASSERT_THAT(window, Ne(nullptr));
    HWND bar = StatusBar(window);
    ASSERT_THAT(bar, Ne(nullptr));
    const std::wstring unreachable =
        Wide(Joined({"Файл:"_cp, Cp1251(Folder()), "\\menu.ini Не доступен, показана копия от "_cp}));
    EXPECT_TRUE(WaitUntil([&] { return StatusText(bar).rfind(unreachable, 0) == 0; }))
        << Printable(Cp1251(StatusText(bar)));
    ASSERT_TRUE(BringToFront(window));
    EXPECT_TRUE(SaveWindowScreenshot(window, ArtifactPath("launcher_last_copy.bmp")));
}

} // namespace
} // namespace e2e
