// The main window as a user meets it: its caption, who and where, and the menu reduced to what
// this computer can start.
#include "driver/dialogs.h"
#include "driver/files.h"
#include "driver/screenshot.h"
#include "driver/status_bar.h"
#include "driver/text_extent.h"
#include "driver/tree_view.h"
#include "driver/window_actions.h"
#include "driver/windows.h"
#include "launcher_tests/launcher_test.h"
#include "launcher_tests/test_menu.h"
#include "support/joined.h"

namespace e2e {
namespace {

using ::testing::Ne;

class MainWindowTest : public LauncherTest {
protected:
    // Runs before each test of the class, so the tests can start the launcher straight away. A
    // fatal failure here keeps the test body from running.
    void SetUp() override {
        LauncherTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(PrepareMenuFolder());
    }
};

std::wstring ComputerName() {
    wchar_t name[MAX_COMPUTERNAME_LENGTH + 1] = {};
    // On the way in this is the size of the buffer with its terminating null; on the way out it is
    // the number of characters without it. For a computer named PC1 it comes back as 3, which is
    // the length the string is built with.
    DWORD length = MAX_COMPUTERNAME_LENGTH + 1;
    ::GetComputerNameW(name, &length);
    return {name, length};
}

std::wstring UserName() {
    wchar_t name[256] = {};
    DWORD length = 256;
    ::GetUserNameW(name, &length);
    // Unlike GetComputerNameW, GetUserNameW counts the terminating null in the length it returns:
    // 4 for "ann". The string is therefore built up to the null and not from the length.
    return name;
}

TEST_F(MainWindowTest, ShowsItsCaptionTheComputerAndTheUser) {
    Program& launcher = StartLauncher();
    HWND window = WaitForShownWindow(launcher);
    ASSERT_THAT(window, Ne(nullptr));

    EXPECT_THAT(TextOf(window), Reads(kCaption));
    // The label is found by its fixed beginning alone, so a wrong name after it fails in the text
    // comparison below, where both texts can be seen, and not as a missing label.
    HWND computer = FindChildByTextPrefix(window, Wide("Компьютер: "_cp));
    HWND user = FindChildByTextPrefix(window, Wide("Пользователь: "_cp));
    ASSERT_THAT(computer, Ne(nullptr));
    ASSERT_THAT(user, Ne(nullptr));
    EXPECT_THAT(TextOf(computer), Reads(Joined({"Компьютер: "_cp, Cp1251(ComputerName())})));
    EXPECT_THAT(TextOf(user), Reads(Joined({"Пользователь: "_cp, Cp1251(UserName())})));
    EXPECT_TRUE(IsShown(computer));
    EXPECT_TRUE(IsShown(user));
}

TEST_F(MainWindowTest, ShowsWhatThisComputerCanStartAndTheGroups) {
    Program& launcher = StartLauncher();
    HWND window = WaitForShownWindow(launcher);
    ASSERT_THAT(window, Ne(nullptr));
    HWND bar = StatusBar(window);
    ASSERT_THAT(bar, Ne(nullptr));

    // The result is not checked: after a timeout the next line compares the outline itself and
    // reports what the tree holds.
    WaitForOutline(window, test_menu::kPrunedOutline);
    EXPECT_THAT(TreeOutline(Tree(window)), Reads(test_menu::kPrunedOutline));
    // A refresh that went through leaves the status line empty.
    EXPECT_TRUE(WaitUntil([&] { return StatusText(bar).empty(); }));
    // With its settings file in place the launcher has nothing to say and leaves the file alone.
    EXPECT_EQ(FindMessageBox(launcher.Id()), nullptr);
    EXPECT_THAT(ReadFileBytes(InFolder("start.ini")), Holds(SettingsText()));

    PressButton(Button(window, "Развернуть"_cp));
    HWND tree = Tree(window);
    // An item inside a collapsed group has no rectangle, so getting one shows that the group has
    // been opened.
    EXPECT_TRUE(WaitUntil([&] { return TreeItemRect(tree, FindTreeItem(tree, Wide("Блокнот"_cp))).has_value(); }));
    ASSERT_TRUE(BringToFront(window));
    EXPECT_TRUE(SaveWindowScreenshot(window, ArtifactPath("launcher_main_window.bmp")));
}

// The clock's font is 19 pixels high: in the user's format a time may take more than the 70
// pixels of the design ("12:10:25 PM"), and the clock grows to hold it, the column with it.
TEST_F(MainWindowTest, TheClockAndTheColumnHoldTheWholeTime) {
    Program& launcher = StartLauncher();
    HWND window = WaitForShownWindow(launcher);
    ASSERT_THAT(window, Ne(nullptr));
    HWND clock = Clock(window);
    ASSERT_THAT(clock, Ne(nullptr));
    const RECT place = ScreenRect(clock);
    const RECT column = ScreenRect(::GetParent(clock));
    // The time shown now, and the same with a two-digit hour, as ten to twelve o'clock have.
    const std::wstring shown = TextOf(clock);
    const std::wstring twoDigitHour = shown.find(L':') == 1 ? L"1" + shown : shown;
    for (const std::wstring& time : {shown, twoDigitHour})
        EXPECT_GE(place.right - place.left, TextExtent(time, 19)) << Printable(Cp1251(time));
    EXPECT_LE(place.right, column.right);
    EXPECT_TRUE(SaveWindowScreenshot(window, ArtifactPath("launcher_clock.bmp")));
}

TEST_F(MainWindowTest, ExpandAndCollapseOpenAndCloseEveryGroup) {
    Program& launcher = StartLauncher();
    HWND window = WaitForMenu(launcher, test_menu::kPrunedOutline);
    ASSERT_THAT(window, Ne(nullptr));
    HWND tree = Tree(window);
    // The handle is taken once and used for all three checks, since expanding and collapsing
    // change what is visible and not the items themselves.
    HTREEITEM child = FindTreeItem(tree, Wide("Блокнот"_cp));
    ASSERT_THAT(child, Ne(nullptr));
    // This starting state gives the next check its meaning: the rectangle that appears after the
    // press can only come from the expansion.
    EXPECT_FALSE(TreeItemRect(tree, child).has_value()) << "a freshly read tree starts collapsed";

    PressButton(Button(window, "Развернуть"_cp));
    EXPECT_TRUE(WaitUntil([&] { return TreeItemRect(tree, child).has_value(); }));

    PressButton(Button(window, "Свернуть"_cp));
    // Collapsing has to take the rectangle away again, which returns the tree to the state it
    // started in.
    EXPECT_TRUE(WaitUntil([&] { return !TreeItemRect(tree, child).has_value(); }));
}

TEST_F(MainWindowTest, SelectingAnItemShowsItsCommandABlankAndItsParametersAsTheyStand) {
    Program& launcher = StartLauncher();
    HWND window = WaitForMenu(launcher, test_menu::kPrunedOutline);
    ASSERT_THAT(window, Ne(nullptr));
    HWND tree = Tree(window);
    HWND bar = StatusBar(window);

    SelectTreeItem(tree, FindTreeItem(tree, Wide(test_menu::kMarkerItem)));
    // Command, one blank, parameters. The %...% names stay as written in the menu; they are
    // expanded only for the start itself.
    const std::string_view marker = "%KV_E2E_FOLDER%\\started.exe из меню %KV_E2E_WORD%"_cp;
    EXPECT_TRUE(WaitUntil([&] { return StatusText(bar) == Wide(marker); }));
    EXPECT_THAT(StatusText(bar), Reads(marker));

    // A second selection shows that the line is replaced and not added to.
    SelectTreeItem(tree, FindTreeItem(tree, Wide("Блокнот"_cp)));
    // The item has no parameters, yet the blank after the command stays, so the expected text ends
    // with one.
    const std::string_view notepad = "%WINDIR%\\notepad.exe "_cp;
    EXPECT_TRUE(WaitUntil([&] { return StatusText(bar) == Wide(notepad); }));
    EXPECT_THAT(StatusText(bar), Reads(notepad));
}

} // namespace
} // namespace e2e
