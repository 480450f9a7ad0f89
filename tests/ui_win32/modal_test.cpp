// The host's modal things: the system's message boxes, modal forms with their keys, the
// keyboard order, and timers that go on ticking inside all of them.
#include "sample_window.h"
#include "watchdog.h"
#include "win32_probe.h"

#include "core/cp1251.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

using namespace kv::literals;
using namespace std::chrono_literals;

// Ends whatever modal loop a failing test left waiting.
std::function<void()> CloseBoxesOf(const std::string& title) {
    return [title] {
        if (const HWND box = FindMessageBox(title))
            PostMessageW(box, WM_COMMAND, IDOK, 0);
    };
}

class ModalLoops : public testing::Test {
protected:
    // Runs `tick` on each tick of the sample's timer until the timer is switched off.
    void everyTick(std::function<void()> tick) {
        w.form.tmrTime.onTimer = std::move(tick);
        w.form.tmrTime.setInterval(20);
        w.form.tmrTime.setActive(true);
    }
    void stopTicking() { w.form.tmrTime.setActive(false); }

    SampleWindow w;
};

TEST_F(ModalLoops, TimersTickInsideTheSystemsMessageBoxes) {
    const struct {
        const char* name;
        std::function<void()> show;
        std::vector<std::string> texts;
        bool icon;
    } cases[] = {
        {"message",
         [&] { w.application.showMessage(std::string("Сначала выберите узел!"_cp)); },
         {std::string("Сначала выберите узел!"_cp)},
         false},
        {"error report",
         [&] { w.application.reportError("List index out of bounds (5)"); },
         {"List index out of bounds (5)."},
         true},
    };
    for (const auto& c : cases) {
        std::vector<std::string> shown;
        bool icon = false;
        int ticksInBox = 0;
        everyTick([&] {
            const HWND box = FindMessageBox(TestTitle());
            if (!box)
                return;
            ++ticksInBox;
            shown = ChildTexts(box);
            icon = ShowsAnIcon(box);
            PostMessageW(box, WM_COMMAND, IDOK, 0);
        });
        const Watchdog watchdog(30s, CloseBoxesOf(TestTitle()));
        c.show();
        stopTicking();
        EXPECT_FALSE(watchdog.fired()) << c.name << ": the timer did not close the box";
        EXPECT_GE(ticksInBox, 1) << c.name;
        // The box holds the text and its OK button.
        EXPECT_EQ(shown, (std::vector<std::string>{"OK", c.texts[0]})) << c.name;
        EXPECT_EQ(icon, c.icon) << c.name;
    }
}

// A small dialog with an edit and a button that ends it with OK.
struct Dialog : ui::Form {
    explicit Dialog(ui::Application& application)
        : ui::Form(application, "Dialog", "TKvTestDialog"), edit(this, "edt"), ok(this, "ok") {
        setBorderStyle(ui::BorderStyle::Dialog);
        setBounds({0, 0, 240, 90});
        setCaption("dialog");
        edit.setBounds({8, 8, 150, 21});
        ok.setBounds({8, 40, 75, 25});
        ok.setCaption("OK");
        ok.onClick = [this] {
            ++clicks;
            setModalResult(ui::ModalResult::Ok);
        };
    }
    ui::Edit edit;
    ui::Button ok;
    int clicks = 0;
};

TEST_F(ModalLoops, AModalFormRunsUntilItHasAResultWithItsOwnerDisabled) {
    const struct {
        const char* name;
        bool defaultButton;
        WPARAM key; // 0: the button is clicked
        ui::ModalResult result;
        int clicks;
        bool openAfterTheKey;
    } cases[] = {
        {"button clicked", false, 0, ui::ModalResult::Ok, 1, false},
        {"Enter with a default button", true, VK_RETURN, ui::ModalResult::Ok, 1, false},
        // Neither key has a meaning of its own: only a default button answers Enter, and no
        // button answers Escape.
        {"Enter without one", false, VK_RETURN, ui::ModalResult::Cancel, 0, true},
        {"Escape", true, VK_ESCAPE, ui::ModalResult::Cancel, 0, true},
    };
    const HWND owner = w.window(w.form);
    for (const auto& c : cases) {
        Dialog dialog(w.application);
        dialog.ok.setDefault(c.defaultButton);
        bool ownerDisabled = false;
        bool ownedByTheMainWindow = false;
        bool openAfterTheKey = false;
        int ticks = 0;
        everyTick([&] {
            const HWND window = w.window(dialog);
            if (!window || !IsWindowVisible(window))
                return;
            // The key is handled before the next tick: posted messages come before timers. A
            // dialog that is still open then had no use for it and is closed.
            if (++ticks > 1) {
                openAfterTheKey = true;
                PostMessageW(window, WM_CLOSE, 0, 0);
                return;
            }
            ownerDisabled = !IsWindowEnabled(owner);
            ownedByTheMainWindow = GetWindow(window, GW_OWNER) == owner;
            if (c.key == 0) {
                SendMessageW(w.window(dialog.ok), BM_CLICK, 0, 0);
            } else {
                const HWND focus = GetFocus();
                PostMessageW(focus && GetAncestor(focus, GA_ROOT) == window ? focus : window, WM_KEYDOWN, c.key, 0);
            }
        });
        const Watchdog watchdog(30s, [&] { PostMessageW(w.window(dialog), WM_CLOSE, 0, 0); });
        const ui::ModalResult result = dialog.showModal();
        stopTicking();
        EXPECT_FALSE(watchdog.fired()) << c.name;
        EXPECT_EQ(result, c.result) << c.name;
        EXPECT_EQ(dialog.clicks, c.clicks) << c.name;
        EXPECT_EQ(openAfterTheKey, c.openAfterTheKey) << c.name;
        EXPECT_TRUE(ownerDisabled) << c.name;
        EXPECT_TRUE(ownedByTheMainWindow) << c.name;
        EXPECT_TRUE(IsWindowEnabled(owner)) << c.name;
        EXPECT_FALSE(IsWindowVisible(w.window(dialog))) << c.name;
    }
}

TEST_F(ModalLoops, AModalFormHiddenAndShownAgainWithItsOwnerGoesOnWaitingForItsResult) {
    Dialog dialog(w.application);
    int ticks = 0;
    bool shownMeanwhile = false;
    everyTick([&] {
        const HWND window = w.window(dialog);
        // What the system does to the windows that an owner has when it is minimised and restored.
        switch (++ticks) {
        case 1:
            ShowWindow(window, SW_HIDE);
            break;
        case 2:
            shownMeanwhile = dialog.visible() && dialog.modal();
            ShowWindow(window, SW_SHOWNOACTIVATE);
            break;
        case 3:
            SendMessageW(w.window(dialog.ok), BM_CLICK, 0, 0);
            break;
        }
    });
    const Watchdog watchdog(30s, [&] { PostMessageW(w.window(dialog), WM_CLOSE, 0, 0); });
    EXPECT_EQ(dialog.showModal(), ui::ModalResult::Ok);
    stopTicking();
    EXPECT_FALSE(watchdog.fired());
    EXPECT_TRUE(shownMeanwhile) << "the form took its window's hiding for its own";
    EXPECT_EQ(dialog.clicks, 1);
}

TEST_F(ModalLoops, AModalFormOpensWithTheFocusInItsActiveControl) {
    Dialog dialog(w.application);
    dialog.setActiveControl(&dialog.ok);
    HWND focused = nullptr;
    everyTick([&] {
        if (!IsWindowVisible(w.window(dialog)))
            return;
        focused = GetFocus();
        dialog.setModalResult(ui::ModalResult::Ok);
    });
    const Watchdog watchdog(30s, [&] { PostMessageW(w.window(dialog), WM_CLOSE, 0, 0); });
    EXPECT_EQ(dialog.showModal(), ui::ModalResult::Ok);
    stopTicking();
    EXPECT_EQ(focused, w.window(dialog.ok));
}

TEST_F(ModalLoops, TheKeyboardOrderIsTheTabOrder) {
    // In the sample's right column: the tab orders 0 to 5 run down the column and on to the tree.
    const ui::Control* order[] = {&w.form.btnLoad,     &w.form.btnSaveIco, &w.form.btnV,
                                  &w.form.edtInterval, &w.form.btnAbout,   &w.form.tv1};
    SetFocus(w.window(*order[0]));
    for (std::size_t i = 1; i <= std::size(order); ++i) {
        const ui::Control& next = *order[i % std::size(order)];
        PostMessageW(GetFocus(), WM_KEYDOWN, VK_TAB, 0);
        EXPECT_TRUE(PumpUntil(w.host, [&] { return GetFocus() == w.window(next); })) << next.name();
        EXPECT_EQ(w.form.activeControl(), &next) << "the form knows where the focus is";
    }
}

TEST_F(ModalLoops, TheFocusComesBackToTheActiveControl) {
    w.form.edtInterval.setFocus();
    EXPECT_EQ(GetFocus(), w.window(w.form.edtInterval));
    Dialog dialog(w.application);
    everyTick([&] {
        if (IsWindowVisible(w.window(dialog)))
            dialog.setModalResult(ui::ModalResult::Ok);
    });
    const Watchdog watchdog(30s, [&] { PostMessageW(w.window(dialog), WM_CLOSE, 0, 0); });
    dialog.showModal();
    stopTicking();
    EXPECT_TRUE(PumpUntil(w.host, [&] { return GetFocus() == w.window(w.form.edtInterval); }));
}

TEST(MessageLoop, ReturnsAtOnceWhenTheEndWasAskedForBeforeItRan) {
    ui::win32::Win32Host host;
    ui::Application application(host, TestTitle());
    application.terminate();
    host.processMessages();
    application.run();
    MSG quit{};
    EXPECT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE))
        << "the request outlives the messages processed before the loop";
}

} // namespace
} // namespace kv::test
