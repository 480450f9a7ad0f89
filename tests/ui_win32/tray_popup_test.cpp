// The notification-area icon and the popup menus: what the shell and the menus report reaches
// the controls, and the tray keeps its icon through a restart of the taskbar.
#include "sample_window.h"
#include "watchdog.h"
#include "win32_probe.h"

#include "ui/win32/peers/tray_icon.h"

#include <commctrl.h>
#include <cstring>
#include <gtest/gtest.h>

namespace kv::test {
namespace {

using namespace std::chrono_literals;

// Plays the part of the shell and the mouse by sending their messages straight to a sample form
// and its tree, then checks which events and menu choices come out. Whether the icon exists is
// asked of the shell itself, so these tests need a running notification area. A menu holds up the
// call that opens it, so a choice has to be arranged beforehand: a timer waits for the menu and
// posts the keys, and a watchdog posts Escape if that fails.
class TrayAndMenus : public testing::Test {
protected:
    HWND form() const { return w.window(w.form); }
    // True while the shell holds the icon: only an icon it knows can be changed.
    bool inTray() const {
        // No flags are set, so the call changes nothing; it succeeds only if the shell has an icon
        // with this window and id.
        NOTIFYICONDATAW icon{};
        icon.cbSize = sizeof icon;
        icon.hWnd = form();
        icon.uID = ui::win32::kTrayIconId;
        return Shell_NotifyIconW(NIM_MODIFY, &icon) != FALSE;
    }

    SampleWindow w;
};

TEST_F(TrayAndMenus, TheIconIsInTheTrayAndALeftClickOnItIsTheTraysClick) {
    EXPECT_TRUE(inTray());
    int clicks = 0;
    w.form.trayIcon.onClick = [&] { ++clicks; };
    // The counts are running totals: a press gives 0, its release 1, the right button and a move
    // leave it at 1, and the next release makes 2. The click therefore counts on release.
    const struct {
        UINT mouse;
        int clicks;
    } cases[] = {{WM_LBUTTONDOWN, 0}, {WM_LBUTTONUP, 1}, {WM_RBUTTONUP, 1}, {WM_MOUSEMOVE, 1}, {WM_LBUTTONUP, 2}};
    for (const auto& c : cases) {
        SendMessageW(form(), ui::win32::kTrayIconMessage, ui::win32::kTrayIconId, c.mouse);
        EXPECT_EQ(clicks, c.clicks) << "mouse message " << c.mouse;
    }
}

TEST_F(TrayAndMenus, TheIconComesBackWhenTheTaskbarStartsAgain) {
    NOTIFYICONDATAW icon{};
    icon.cbSize = sizeof icon;
    icon.hWnd = form();
    icon.uID = ui::win32::kTrayIconId;
    ASSERT_TRUE(Shell_NotifyIconW(NIM_DELETE, &icon)) << "as if the taskbar had gone";
    EXPECT_FALSE(inTray());
    // Registering the same string gives the same number throughout the session, so this is the
    // message that the shell broadcasts when it creates its taskbar.
    SendMessageW(form(), RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
    EXPECT_TRUE(inTray());
}

TEST_F(TrayAndMenus, HidingToTheTrayAndShowingFromItKeepTheIcon) {
    w.form.trayIcon.hideToTray();
    EXPECT_FALSE(IsWindowVisible(form()));
    EXPECT_TRUE(inTray());

    // Minimized as well, so that showing from the tray has two things to undo: the hidden state
    // and the minimized one.
    w.form.setWindowState(ui::WindowState::Minimized);
    EXPECT_TRUE(IsIconic(form()));
    w.form.trayIcon.showFromTray();
    EXPECT_TRUE(IsWindowVisible(form()));
    EXPECT_FALSE(IsIconic(form()));
    // Activation may need messages to be handled first, so the test pumps until the form is in
    // front instead of checking once.
    EXPECT_TRUE(PumpUntil(w.host, [&] { return GetForegroundWindow() == form(); }));
    EXPECT_TRUE(inTray());
}

class PopupMenus : public TrayAndMenus {
protected:
    // Chooses the first item of the next menu that opens, with the keyboard.
    void chooseFirstItemOfNextMenu() {
        // A short interval, as the timer polls: a tick that finds no menu open returns and leaves
        // the next one to look again.
        w.form.tmrTime.setInterval(20);
        w.form.tmrTime.onTimer = [this] {
            if (!OpenMenuWindow())
                return;
            // Stopped before the keys are posted, so that a further tick cannot post a second
            // pair.
            w.form.tmrTime.setActive(false);
            // Posted, because the menu's own loop takes its keys from the queue: Down highlights
            // the first item and Return chooses it.
            PostMessageW(form(), WM_KEYDOWN, VK_DOWN, 0);
            PostMessageW(form(), WM_KEYDOWN, VK_RETURN, 0);
        };
        w.form.tmrTime.setActive(true);
    }
    // Leaves a menu that a failing test left open.
    std::function<void()> leaveMenus() const {
        // The handle is taken now and captured by value, so the returned function does not need
        // the fixture when it runs.
        return [window = form()] { PostMessageW(window, WM_KEYDOWN, VK_ESCAPE, 0); };
    }
    POINT middleOf(const MenuNode& node) const {
        const HWND tree = w.window(w.form.tv1);
        RECT r{};
        // The message takes the item in the rectangle it fills.
        const HTREEITEM handle = ItemWithText(tree, node.caption());
        std::memcpy(&r, &handle, sizeof handle);
        // TRUE asks for the rectangle of the text alone, in client coordinates, so its middle lies
        // on the caption and not on the empty part of the row.
        SendMessageW(tree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&r));
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
};

TEST_F(PopupMenus, ARightClickOnTheTreeOpensItsMenuAfterThePressWasReported) {
    w.form.tv1.setPopupMenu(&w.form.pmTree);
    MenuNode& last = *w.form.tv1.tree().lastRoot();
    // The selection starts on another node than the one pressed, so the check at the end shows
    // that the press moved it.
    w.form.tv1.select(w.form.tv1.tree().firstNode());
    std::vector<std::string> events;
    bool menuChosenBeforeThePress = false;
    // As the configurator does: the node under the press becomes current.
    w.form.tv1.onMouseDown = [&](ui::MouseButton button, int x, int y) {
        events.push_back("press");
        // Looks for both signs of a menu that came too early: a choice already made, or a menu
        // window still open.
        menuChosenBeforeThePress = !w.form.menuChoices.empty() || OpenMenuWindow();
        if (button == ui::MouseButton::Right)
            if (MenuNode* node = w.form.tv1.nodeAt(x, y))
                w.form.tv1.select(node);
    };
    chooseFirstItemOfNextMenu();
    // Set up before the press is sent, because that call may not return while a menu is open.
    const Watchdog watchdog(30s, leaveMenus());
    const HWND tree = w.window(w.form.tv1);
    const POINT at = middleOf(last);
    POINT screen = at;
    ClientToScreen(tree, &screen);
    SetCursorPos(screen.x, screen.y);
    // The release is queued before the press is sent, as the tree waits inside its handling of the
    // press until the button is let go.
    PostMessageW(tree, WM_RBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    SendMessageW(tree, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(at.x, at.y));
    EXPECT_FALSE(watchdog.fired());
    EXPECT_EQ(events, std::vector<std::string>{"press"});
    EXPECT_FALSE(menuChosenBeforeThePress);
    EXPECT_EQ(w.form.menuChoices, std::vector<std::string>{"pmTree.Go"});
    EXPECT_EQ(w.form.tv1.selected(), &last) << "the menu acts on the node under the cursor";
}

TEST_F(PopupMenus, WithoutAMenuOfItsOwnTheTreeOpensTheFormsMenu) {
    chooseFirstItemOfNextMenu();
    const Watchdog watchdog(30s, leaveMenus());
    const HWND tree = w.window(w.form.tv1);
    // The coordinates -1, -1 are how Windows marks a context menu asked for by keyboard, so no
    // cursor position is involved. The tree was given no menu here, and the choice comes from the
    // form's pm1.
    SendMessageW(tree, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(tree), MAKELPARAM(-1, -1));
    EXPECT_FALSE(watchdog.fired());
    EXPECT_EQ(w.form.menuChoices, std::vector<std::string>{"pm1.N1"});
}

} // namespace
} // namespace kv::test
