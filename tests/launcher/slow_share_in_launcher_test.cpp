// The launcher while its refresh waits for a share: it hides to the tray, comes back from it and
// keeps its timers, its timed refresh is not doubled, and it ends at once when asked.

#include "answer_gate.h"
#include "key_sequence.h"
#include "launcher_rig.h"
#include "tests/common/window_parts.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace kv::test {
namespace {

const std::vector<Item> kMenu = {{"Plain", "C:\\plain.exe"}};

struct WaitingLauncher : Launcher {
    WaitingLauncher() : Launcher(kMenu) {
        disk.files["C:\\plain.exe"] = ProgramFile("plain");
        start();
        // Written anew, so that the timed refresh reads it.
        writeMenu({{"Plain", "C:\\plain.exe"}, {"Next", ""}});
        disk.beforeAnswer = gate.holding(kMenuFile);
    }
    AnswerGate gate;
};

TEST(LauncherOnASlowShare, HidesToTheTrayAndComesBackWhileTheTimedRefreshWaits) {
    WaitingLauncher l;
    std::vector<bool> shown;
    int runs = 0;
    l.host.whileProcessingMessages = [&] {
        switch (++runs) {
        case 1:
            l.form.close();
            shown.push_back(l.form.visible());
            break;
        case 2:
            l.form.tmrUpdate.fire();
            break;
        case 3:
            l.form.CoolTrayIcon1Click();
            shown.push_back(l.form.visible());
            break;
        case 4:
            l.form.minimizedByUser();
            shown.push_back(l.form.visible());
            l.gate.open();
            break;
        }
    };
    l.form.tmrUpdate.fire();
    EXPECT_EQ(shown, (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(l.app.terminated());
    EXPECT_EQ(l.disk.callsOn("file", kMenuFile), 1);
    EXPECT_EQ(l.menuReads(), 1);
    EXPECT_EQ(Shape(l.form.tv1.tree()), "Plain,Next");
    EXPECT_TRUE(l.host.boxes.empty());
}

// The press of the setup-mode button that comes while a refresh waits, also while the refresh of
// the button's own first press waits, switches once that refresh has ended.
TEST(LauncherOnASlowShare, ThePressesOfTheSetupModeButtonDuringARefreshRunAfterIt) {
    const struct {
        const char* name;
        std::function<void(TForm1&)> start;
        bool setupMode;
        std::string shape;
    } cases[] = {
        {"during a timed refresh", [](TForm1& f) { f.tmrUpdate.fire(); }, true, "Plain,Gone"},
        {"during the refresh of the first press", [](TForm1& f) { f.btnV.click(); }, false, "Plain"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WaitingLauncher l;
        l.writeMenu({{"Plain", "C:\\plain.exe"}, {"Gone", "C:\\gone.exe"}});
        bool pressed = false;
        int readsMeanwhile = -1;
        l.host.whileProcessingMessages = [&] {
            if (std::exchange(pressed, true))
                return;
            l.form.btnV.click();
            readsMeanwhile = l.menuReads();
            l.gate.open();
        };
        c.start(l.form);
        EXPECT_EQ(readsMeanwhile, 0);
        EXPECT_EQ(l.menuReads(), 2);
        EXPECT_EQ(l.form.SetupMode, c.setupMode);
        EXPECT_EQ(Shape(l.form.tv1.tree()), c.shape);
    }
}

TEST(LauncherOnASlowShare, AWindowHiddenWhileTheRefreshWaitsComesBackWithoutItsSearch) {
    WaitingLauncher l;
    Press(l.form.tv1, "pl");
    ASSERT_TRUE(PartsOf(l.form).filter.active());
    l.host.whileProcessingMessages = [&] {
        l.form.close();
        l.gate.open();
    };
    l.form.tmrUpdate.fire();
    l.host.whileProcessingMessages = nullptr;
    l.form.CoolTrayIcon1Click();
    EXPECT_FALSE(PartsOf(l.form).filter.active());
    EXPECT_EQ(Shape(l.form.tv1.tree()), "Plain,Next");
}

TEST(LauncherOnASlowShare, ClosingInSetupModeEndsItWhileTheServerNeverAnswers) {
    WaitingLauncher l;
    // Closed once the share has been asked, however slow the worker was to ask it.
    l.host.whileProcessingMessages = [&] {
        if (l.gate.held() == 1)
            l.form.close();
    };
    // Setup mode, whose refresh waits for the share that never answers.
    l.form.btnVClick();
    EXPECT_TRUE(l.app.terminated());
    EXPECT_EQ(l.gate.held(), 1);
    EXPECT_EQ(Shape(l.form.tv1.tree()), "Plain");
}

} // namespace
} // namespace kv::test
