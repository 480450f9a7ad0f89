// The first start in a folder without "start.ini": two messages, in this order, the file
// written between them, and the folder of the program taken as the menu folder at once.
#include <algorithm>

#include "driver/dialogs.h"
#include "driver/files.h"
#include "driver/screenshot.h"
#include "driver/status_bar.h"
#include "driver/tree_view.h"
#include "driver/window_actions.h"
#include "driver/windows.h"
#include "launcher_tests/launcher_test.h"
#include "support/bitmap_file.h"
#include "support/joined.h"

namespace e2e {
namespace {

using ::testing::Gt;
using ::testing::Ne;

class FirstStartTest : public LauncherTest {};

TEST_F(FirstStartTest, SaysTheSettingsFileIsMissingWritesItAndSaysItIsCreated) {
    const std::wstring settings = InFolder("start.ini");
    // The expected messages are put together in Windows-1251, so the path is converted once here
    // and used in both.
    const std::string path = Cp1251(settings);
    ASSERT_FALSE(FileExists(settings));
    Program& launcher = StartLauncher();

    HWND missing = WaitForMessageBox(launcher.Id());
    ASSERT_THAT(missing, Ne(nullptr));
    EXPECT_THAT(MessageBoxText(missing),
                Reads(Joined({"Файл настроек: "_cp, path, " не найден ! попытаемся создать "_cp})));
    EXPECT_THAT(TextOf(missing), Reads("Квилон"_cp));
    // With the first box still open, the file must not be there yet; this fixes the order of
    // message and writing.
    EXPECT_FALSE(FileExists(settings));
    // The window is shown only after the settings step.
    HWND early = FindTopLevel(launcher.Id(), Wide(kClassName));
    // The window may be missing or already created but hidden; only a visible one breaks the rule.
    EXPECT_TRUE(!early || !IsShown(early));

    PressOk(missing);
    // The first box has to be gone before the next search, which could otherwise find it again and
    // take it for the second.
    ASSERT_TRUE(WaitUntil([&] { return !::IsWindow(missing); }));
    HWND created = WaitForMessageBox(launcher.Id());
    ASSERT_THAT(created, Ne(nullptr));
    EXPECT_THAT(MessageBoxText(created), Reads(Joined({"Файл настроек: "_cp, path, " создан "_cp})));
    // Read without polling, since the message that says the file is created must come after the
    // writing.
    EXPECT_THAT(ReadFileBytes(settings), Holds(SettingsText()));

    PressOk(created);
    HWND window = WaitForShownWindow(launcher);
    ASSERT_THAT(window, Ne(nullptr));
    EXPECT_THAT(TextOf(window), Reads(kCaption));
    // A third message would show up here: the first start has exactly two.
    EXPECT_EQ(FindMessageBox(launcher.Id()), nullptr);
}

TEST_F(FirstStartTest, TheNewMenuFolderIsUsedAtOnceAndItsMissingMenuShowsInRed) {
    Program& launcher = StartLauncher();
    // Answers the two messages of the first start without reading them; the test above checks
    // their texts.
    for (int box = 0; box < 2; ++box) {
        HWND message = WaitForMessageBox(launcher.Id());
        ASSERT_THAT(message, Ne(nullptr));
        PressOk(message);
        ASSERT_TRUE(WaitUntil([&] { return !::IsWindow(message); }));
    }
    HWND window = WaitForShownWindow(launcher);
    ASSERT_THAT(window, Ne(nullptr));
    HWND bar = StatusBar(window);
    ASSERT_THAT(bar, Ne(nullptr));

    // MenuPath ends with a backslash and the launcher adds "\menu.ini" as it stands.
    const std::string expected = Joined({"Файл:"_cp, Cp1251(Folder()), "\\menu.ini Не доступен"_cp});
    // The launcher sets this text in its own time, so it is polled for, and the matcher below
    // shows what was read on a failure.
    EXPECT_TRUE(WaitUntil([&] { return StatusText(bar) == Wide(expected); }));
    EXPECT_THAT(StatusText(bar), Reads(expected));
    // Without a menu file the tree stays empty, and the status line is the only sign of the
    // reason.
    EXPECT_EQ(TreeItemCount(Tree(window)), 0u);

    ASSERT_TRUE(BringToFront(window));
    const std::wstring picture = ArtifactPath("launcher_menu_unreachable.bmp");
    // The picture is taken of the bar alone, so the share of red below is not thinned out by the
    // rest of the window.
    ASSERT_TRUE(SaveWindowScreenshot(bar, picture));
    const auto bitmap = ReadBitmapFile(ReadFileBytes(picture).value_or(""));
    ASSERT_TRUE(bitmap.has_value());
    // Only pure red counts; a slightly different shade would not.
    const auto red = std::count(bitmap->pixels.begin(), bitmap->pixels.end(), 0xFF0000u);
    // The letters and edges are not red, so more than half is asked for and not all: a bar of 400
    // by 20 has 8000 pixels and needs over 4000. The cast matches the signed result of std::count.
    EXPECT_THAT(red, Gt(static_cast<std::ptrdiff_t>(bitmap->pixels.size() / 2))) << "the status line is not red";
}

} // namespace
} // namespace e2e
