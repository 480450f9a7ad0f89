// The launcher at the keyboard: typing into the tree finds an item and Enter starts it; the key
// of "start.ini" brings the hidden window back, and a key that another program holds is said
// once.
#include "driver/dialogs.h"
#include "driver/files.h"
#include "driver/screenshot.h"
#include "driver/status_bar.h"
#include "driver/tree_view.h"
#include "driver/user_input.h"
#include "driver/windows.h"
#include "fixtures/started_marker.h"
#include "launcher_tests/launcher_test.h"
#include "launcher_tests/test_menu.h"
#include "support/joined.h"
#include "support/line_ends.h"

namespace e2e {
namespace {

using ::testing::Eq;
using ::testing::Ne;

// For letter keys Windows uses the capital letter's code as the virtual-key code, so this one
// constant serves both the simulated key press and RegisterHotKey.
constexpr WORD kHotkeyLetter = 'M';
// Has to name the same combination as PressHotkey sends and as the RegisterHotKey call and the
// expected message below spell out. Changing the key means changing all of them together.
constexpr std::string_view kHotkeyLine = "Hotkey=Ctrl+Alt+M\n";

class KeyboardTest : public LauncherTest {
protected:
    // The menu folder, with the hotkey in start.ini.
    void PrepareWithHotkey() const {
        // A failed ASSERT leaves only the function it stands in, so the failure inside the helper
        // has to be passed on here to stop this one too.
        ASSERT_NO_FATAL_FAILURE(PrepareMenuFolder());
        // Replaces the start.ini that PrepareMenuFolder has just written, so it has to come
        // second. SettingsText ends with a blank line but opens no new section, so the appended
        // key still belongs to [main].
        ASSERT_TRUE(WriteFileBytes(InFolder("start.ini"), SettingsText() + WithCrLf(kHotkeyLine)));
    }
    // Clicks the item, which gives the tree the keyboard.
    static bool ClickItem(HWND window, std::string_view caption) {
        // A caption that is not in the tree gives false without a click.
        HWND tree = Tree(window);
        HTREEITEM item = FindTreeItem(tree, Wide(caption));
        return item && ClickTreeItem(tree, item);
    }
    static void PressHotkey() { PressKey(kHotkeyLetter, false, true, true); }
    // The keyboard focus is kept per thread and the window belongs to another process, so GetFocus
    // would not see it. GetGUIThreadInfo reads it from the thread that owns the window; a failed
    // call gives null, as does a thread without a focus.
    static HWND Focus(HWND window) {
        GUITHREADINFO info{};
        // GetGUIThreadInfo fails unless the size is filled in beforehand.
        info.cbSize = sizeof info;
        return ::GetGUIThreadInfo(::GetWindowThreadProcessId(window, nullptr), &info) ? info.hwndFocus : nullptr;
    }
};

TEST_F(KeyboardTest, TypingIntoTheTreeFiltersItAndEnterStartsTheMatchAndHidesTheWindow) {
    ASSERT_NO_FATAL_FAILURE(PrepareMenuFolder());
    Program& launcher = StartLauncher();
    HWND window = WaitForMenu(launcher, test_menu::kPrunedOutline);
    ASSERT_THAT(window, Ne(nullptr));
    // The typed keys go to the control that has the focus, so the tree has to be clicked before
    // any typing.
    ASSERT_TRUE(ClickItem(window, "Офис"_cp));

    // Capitals here and small letters further down have to find the same "Маркер": the match
    // ignores case, while the status line repeats the text as typed.
    TypeText(L"МАР");
    EXPECT_TRUE(WaitForOutline(window, "Маркер\n"_cp));
    EXPECT_TRUE(WaitUntil([&] { return StatusText(StatusBar(window)) == Wide("Поиск: МАР"_cp); }));
    // One Backspace for each of the three letters. The emptied filter has to bring the whole
    // pruned menu back.
    PressKey(VK_BACK);
    PressKey(VK_BACK);
    PressKey(VK_BACK);
    EXPECT_TRUE(WaitForOutline(window, test_menu::kPrunedOutline));
    TypeText(L"мар");
    // Enter starts what the filtered tree offers, so the test goes no further unless the match is
    // the one item left.
    ASSERT_TRUE(WaitForOutline(window, "Маркер\n"_cp));
    EXPECT_TRUE(SaveWindowScreenshot(window, ArtifactPath("launcher_filtered.bmp")));

    const std::wstring markerFile = InFolder(fixture::kStartedMarker);
    PressKey(VK_RETURN);
    EXPECT_TRUE(WaitUntil([&] { return FileExists(markerFile); }));
    EXPECT_THAT(ReadFileBytes(markerFile), Holds(test_menu::kMarkerArguments));
    // Hidden but still running: starting an item puts the launcher away and does not end it.
    EXPECT_TRUE(WaitUntil([&] { return !IsShown(window); }));
    EXPECT_TRUE(launcher.IsRunning());
}

TEST_F(KeyboardTest, TheHotkeyBringsTheHiddenWindowBackWithTheTreeAtTheKeyboardAndHidesItAgain) {
    ASSERT_NO_FATAL_FAILURE(PrepareWithHotkey());
    Program& launcher = StartLauncher();
    HWND window = WaitForMenu(launcher, test_menu::kPrunedOutline);
    ASSERT_THAT(window, Ne(nullptr));
    // A key that cannot be registered is reported in a message box, so no box here means that the
    // hotkey was accepted.
    EXPECT_THAT(FindMessageBox(launcher.Id()), Eq(nullptr));
    ASSERT_TRUE(ClickItem(window, "Офис"_cp));
    // Esc with no filter hides the window as closing does.
    PressKey(VK_ESCAPE);
    ASSERT_TRUE(WaitUntil([&] { return !IsShown(window); }));

    PressHotkey();
    // Being visible and being in the foreground are separate states, and the window may reach one
    // before the other, so the wait asks for both at once.
    EXPECT_TRUE(WaitUntil([&] { return IsShown(window) && ::GetForegroundWindow() == window; }));
    EXPECT_TRUE(WaitUntil([&] { return Focus(window) == Tree(window); }));
    // The same key works as a switch: with the window shown and in front, the second press hides
    // it.
    PressHotkey();
    EXPECT_TRUE(WaitUntil([&] { return !IsShown(window); }));
    EXPECT_TRUE(launcher.IsRunning());
}

TEST_F(KeyboardTest, AHotkeyThatAnotherProgramHoldsIsSaidOnceAndTheLauncherGoesOn) {
    ASSERT_NO_FATAL_FAILURE(PrepareWithHotkey());
    // This test's own program holds the key first.
    ASSERT_TRUE(::RegisterHotKey(nullptr, 1, MOD_CONTROL | MOD_ALT, kHotkeyLetter));
    // Windows gives a key combination to one holder at a time, so a launcher started after the
    // registration above finds Ctrl+Alt+M taken.
    Program& launcher = StartLauncher();
    HWND box = WaitForMessageBox(launcher.Id());
    ASSERT_THAT(box, Ne(nullptr));
    EXPECT_THAT(MessageBoxText(box), Eq(Wide("Клавиша вызова Ctrl+Alt+M уже занята другой программой"_cp)));
    PressOk(box);
    HWND window = WaitForMenu(launcher, test_menu::kPrunedOutline);
    ASSERT_THAT(window, Ne(nullptr));

    // A refresh asks for the key no more.
    ASSERT_TRUE(WriteFileBytes(InFolder("menu.ini"), WithCrLf(Joined({"[0]\nname=Один\ncommand=\nparentIndex=-1\n\n"_cp,
                                                                      "[GLOBAL]\nCount=1\n\n"}))));
    // The file has changed but the tree still shows the old menu, so "Офис" can be clicked. The
    // click gives the tree the keyboard for F5.
    ASSERT_TRUE(ClickItem(window, "Офис"_cp));
    PressKey(VK_F5);
    // The new outline proves that the refresh has read the file. Without this wait the check for a
    // message box could pass before the refresh had begun.
    EXPECT_TRUE(WaitForOutline(window, "Один\n"_cp));
    EXPECT_THAT(FindMessageBox(launcher.Id()), Eq(nullptr));
    ::UnregisterHotKey(nullptr, 1);
}

} // namespace
} // namespace e2e
