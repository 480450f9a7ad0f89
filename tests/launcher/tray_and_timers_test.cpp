// The launcher lives in the tray: closing, minimising and a successful launch hide it, the tray
// icon brings it back, the clock runs only while it is shown, and the refresh timer runs always
// but in setup mode.

#include "launcher_rig.h"

#include <gtest/gtest.h>

#include <string>

namespace kv::test {
namespace {

struct ShownLauncher : Launcher {
    ShownLauncher() : Launcher({Item{"Plain", "C:\\plain.exe"}}) {
        disk.files["C:\\plain.exe"] = ProgramFile("plain");
        start();
    }
    void launchPlain() {
        form.tv1.select(FindNode(form.tv1.tree(), "Plain"));
        form.tv1.doubleClick();
    }
};

TEST(LauncherTray, ClosingHidesToTheTrayOutsideSetupModeAndEndsTheProgramInIt) {
    for (const bool setupMode : {false, true}) {
        SCOPED_TRACE(setupMode ? "setup mode" : "user mode");
        ShownLauncher l;
        l.form.SetupMode = setupMode;
        l.form.close();
        EXPECT_FALSE(l.form.visible());
        EXPECT_EQ(l.app.terminated(), setupMode);
        EXPECT_FALSE(l.form.tmrTime.active());
        EXPECT_TRUE(l.form.tmrUpdate.active());
    }
}

struct WayOfHiding {
    const char* name;
    bool setupMode;
    void (*hide)(ShownLauncher&);
};

const WayOfHiding kWaysOfHiding[] = {
    {"close", false, [](ShownLauncher& l) { l.form.close(); }},
    {"minimise", false, [](ShownLauncher& l) { l.form.minimizedByUser(); }},
    {"launch", false, [](ShownLauncher& l) { l.launchPlain(); }},
    {"launch in setup mode", true, [](ShownLauncher& l) { l.launchPlain(); }},
};

// Hides the window that way, in setup mode when the way says so, and checks that it went to
// the tray with its clock stopped.
void HideToTheTray(ShownLauncher& l, const WayOfHiding& way) {
    if (way.setupMode && !l.form.SetupMode)
        l.form.btnV.click();
    way.hide(l);
    EXPECT_FALSE(l.form.visible());
    EXPECT_FALSE(l.form.tmrTime.active());
    EXPECT_FALSE(l.app.terminated());
}

struct WayBack {
    const char* name;
    void (*bringBack)(ShownLauncher&);
};

const WayBack kWaysBack[] = {
    {"tray icon", [](ShownLauncher& l) { l.form.CoolTrayIcon1.click(); }},
    // What the window reports when a second launcher shows it, restored if it was minimised.
    {"second start",
     [](ShownLauncher& l) {
         l.form.visibilityChangedOutside(true);
         l.form.restoredByUser();
     }},
};

TEST(LauncherTray, EveryWayOfHidingStopsTheClockAndTheTrayIconOrASecondStartBringsTheWindowBack) {
    for (const auto& way : kWaysOfHiding) {
        for (const auto& back : kWaysBack) {
            SCOPED_TRACE(std::string(way.name) + ", back by the " + back.name);
            ShownLauncher l;
            HideToTheTray(l, way);

            l.system.time = "10:00:00";
            back.bringBack(l);
            EXPECT_TRUE(l.form.visible());
            EXPECT_EQ(l.form.windowState(), ui::WindowState::Normal);
            EXPECT_TRUE(l.form.tmrTime.active());
            EXPECT_EQ(l.form.lblTime.caption(), "10:00:00");
            EXPECT_EQ(l.form.SetupMode, way.setupMode);

            HideToTheTray(l, way);
        }
    }
}

TEST(LauncherTray, AFailedLaunchLeavesTheWindowShownWithItsClock) {
    ShownLauncher l;
    l.shell.answer = [] { return 2u; };
    l.launchPlain();
    EXPECT_TRUE(l.form.visible());
    EXPECT_TRUE(l.form.tmrTime.active());
    EXPECT_EQ(l.host.boxes.size(), 1u);
}

TEST(LauncherTray, LaunchMenuItemStartsTheSelectedNode) {
    ShownLauncher l;
    l.form.tv1.select(FindNode(l.form.tv1.tree(), "Plain"));
    l.form.pm1.choose("N1");
    ASSERT_EQ(l.shell.calls.size(), 1u);
    EXPECT_EQ(l.shell.calls[0].file, "C:\\plain.exe");
}

TEST(LauncherTimers, TheClockShowsTheSystemsTimeOnEveryTick) {
    ShownLauncher l;
    l.system.time = "23:59:58";
    l.form.tmrTime.fire();
    EXPECT_EQ(l.form.lblTime.caption(), "23:59:58");
}

TEST(LauncherTimers, TheRefreshTimerRereadsTheMenuShownOrHiddenButNotInSetupMode) {
    ShownLauncher l;
    // A menu file written anew each time, which the timed refresh reads.
    const auto changeMenu = [&l] { l.disk.files[kMenuFile] += "\r\n"; };
    changeMenu();
    l.form.tmrUpdate.fire();
    EXPECT_EQ(l.menuReads(), 1);
    l.form.close();
    changeMenu();
    l.form.tmrUpdate.fire();
    EXPECT_EQ(l.menuReads(), 2);

    l.form.CoolTrayIcon1.click();
    l.form.btnV.click();
    const int afterSwitch = l.menuReads();
    // An edit in progress is not overwritten.
    l.form.tv1.tree().addChild(nullptr, "Edited");
    changeMenu();
    l.form.tmrUpdate.fire();
    EXPECT_EQ(l.menuReads(), afterSwitch);
    EXPECT_NE(FindNode(l.form.tv1.tree(), "Edited"), nullptr);
}

} // namespace
} // namespace kv::test
