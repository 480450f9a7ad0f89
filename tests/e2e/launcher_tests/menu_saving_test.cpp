// "Сохранить" in setup mode: the menu file written byte for byte, into the file whose path the
// user types into the save dialog.
#include "driver/dialogs.h"
#include "driver/files.h"
#include "driver/window_actions.h"
#include "driver/windows.h"
#include "launcher_tests/launcher_test.h"
#include "launcher_tests/setup_mode.h"
#include "launcher_tests/test_menu.h"
#include "support/joined.h"
#include "support/line_ends.h"

namespace e2e {
namespace {

using ::testing::Ne;

class MenuSavingTest : public LauncherTest {
protected:
    void SetUp() override {
        LauncherTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(PrepareMenuFolder());
    }

    // Starts the launcher, switches to setup mode, presses "Сохранить" and types `target` into
    // the save dialog.
    void SaveInSetupMode(const std::wstring& target) {
        Program& launcher = StartLauncher();
        HWND window = WaitForMenu(launcher, test_menu::kPrunedOutline);
        ASSERT_THAT(window, Ne(nullptr));
        PressButton(Button(window, setup_mode::kToggle));
        ASSERT_TRUE(WaitForOutline(window, test_menu::kWholeOutline));

        PressButton(Button(window, "Сохранить"_cp));
        HWND dialog = WaitForFileDialog(launcher.Id());
        ASSERT_THAT(dialog, Ne(nullptr));
        ASSERT_TRUE(TypeFileName(dialog, target));
    }
};

TEST_F(MenuSavingTest, ANewFileHoldsEveryItemAndTheCountOnly) {
    const std::wstring target = InFolder("сохранённое меню.ini"_cp);
    const std::string menuBefore = ReadFileBytes(InFolder("menu.ini")).value_or("");

    ASSERT_NO_FATAL_FAILURE(SaveInSetupMode(target));

    const std::string expected = WithCrLf(Joined({test_menu::kItems, test_menu::kLauncherGlobal}));
    EXPECT_TRUE(WaitUntil([&] { return ReadFileBytes(target) == expected; }));
    EXPECT_THAT(ReadFileBytes(target), Holds(expected));
    EXPECT_THAT(ReadFileBytes(InFolder("menu.ini")), Holds(menuBefore));
}

TEST_F(MenuSavingTest, SavingOverAMenuFileKeepsWhatTheLauncherDoesNotWrite) {
    // A menu file that the administrator touched by hand: a comment, and an item section left
    // from a longer menu, beyond Count, which no reader looks at.
    const std::string_view comment = "; поправлено вручную\n"_cp;
    const std::string_view leftOver =
        "[8]\nname=Старый пункт\ncommand=C:\\old.exe\nparametr=\npathCheck=\nparentIndex=-1\n\n"_cp;
    const std::wstring target = InFolder("menu.ini");
    ASSERT_TRUE(WriteFileBytes(
        target, WithCrLf(Joined({comment, test_menu::kItems, leftOver, test_menu::kConfiguratorGlobal}))));

    ASSERT_NO_FATAL_FAILURE(SaveInSetupMode(target));

    // Sections in place, the configurator's keys kept, the comment gone.
    const std::string expected = WithCrLf(Joined({test_menu::kItems, leftOver, test_menu::kConfiguratorGlobal}));
    EXPECT_TRUE(WaitUntil([&] { return ReadFileBytes(target) == expected; }));
    EXPECT_THAT(ReadFileBytes(target), Holds(expected));
}

} // namespace
} // namespace e2e
