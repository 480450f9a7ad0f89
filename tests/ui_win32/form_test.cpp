// The form's window: found by its class, captioned, shown and hidden, centred, sized, closed
// and minimised the way the form says, and followed by the form when another program shows it.
#include "sample_window.h"
#include "win32_probe.h"

#include "core/cp1251.h"
#include "sys/win32/icon.h"
#include "sys/win32/instance_guard.h"
#include "sys/win32/window_handle.h"
#include "ui/dpi_scale.h"
#include "watchdog.h"

#include <atomic>
#include <functional>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

namespace kv::test {
namespace {

using namespace kv::literals;
using namespace std::chrono_literals;

// Checks that a form and its top-level window stay in step in both directions. Some tests call the
// form and look at the window; others send the window what a user, the system or another program
// would, and look at the form's state and at how often its handlers ran. Each test gets a new
// sample form, already shown. Sent messages return after they are handled, so results can be read
// at once, except where another thread or a message box needs the loop to run.
class FormWindow : public testing::Test {
protected:
    int scaled(int pixels) const { return ui::ScalePixels(pixels, w.host.dpi()); }
    HWND form() const { return w.window(w.form); }

    SampleWindow w;
};

TEST_F(FormWindow, IsFoundByItsClassAndCaptionedAsTheFormIs) {
    // Other programs look the window up by this class name among the top-level windows, so the
    // search goes by class alone, without a caption.
    EXPECT_EQ(FindWindowExW(nullptr, nullptr, L"TForm1", nullptr), form());
    for (const std::string_view caption : {"!!! Режим настройки !!"_cp, "КВИЛОН.Выберите программу"_cp, ""_cp}) {
        w.form.setCaption(std::string(caption));
        EXPECT_EQ(WindowText(form()), caption);
    }
}

TEST_F(FormWindow, IsShownAndHiddenWithTheForm) {
    int shows = 0, hides = 0;
    w.form.onShow = [&] { ++shows; };
    w.form.onHide = [&] { ++hides; };
    w.form.hide();
    EXPECT_FALSE(IsWindowVisible(form()));
    EXPECT_TRUE(FindWindowExW(nullptr, nullptr, L"TForm1", nullptr)) << "a hidden window is still found";
    w.form.show();
    EXPECT_TRUE(IsWindowVisible(form()));
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(hides, 1);
}

// Runs `act` on a thread of its own, as another program acts on the window, with the message
// loop running meanwhile: the window's thread answers what the other one asks of it.
bool FromAnotherThread(ui::Host& host, const std::function<void()>& act) {
    std::atomic<bool> done = false;
    std::thread other([&] {
        act();
        done = true;
    });
    // The loop has to run before join(): a message sent by the other thread waits for this one to
    // answer, and joining first would block both for good. The join must still come before the
    // return, since the thread uses `done` and `act` by reference.
    const bool answered = PumpUntil(host, [&] { return done.load(); });
    other.join();
    return answered;
}

TEST_F(FormWindow, FollowsASecondLauncherThatShowsItAndHidesAgainWhenTheProgramSaysSo) {
    const struct {
        const char* name;
        std::function<void()> hide;
    } ways[] = {
        {"hidden", [&] { w.form.hide(); }},
        // As the launcher does: a minimised window goes to the tray, still minimised.
        {"minimised and hidden", [&] { SendMessageW(form(), WM_SYSCOMMAND, SC_MINIMIZE, 0); }},
    };
    w.form.onMinimize = [&] { w.form.hide(); };
    for (const auto& way : ways) {
        // Hiding comes before the counters are attached, so they count just what happens from the
        // show by the other thread onwards.
        way.hide();
        ASSERT_FALSE(IsWindowVisible(form())) << way.name;
        int shows = 0, hides = 0;
        w.form.onShow = [&] { ++shows; };
        w.form.onHide = [&] { ++hides; };

        EXPECT_TRUE(FromAnotherThread(w.host, [&] {
            sys::win32::Win32InstanceGuard().bringForward(sys::win32::FromHwnd(form()));
        })) << way.name;
        EXPECT_TRUE(IsWindowVisible(form())) << way.name;
        EXPECT_FALSE(IsIconic(form())) << way.name;
        EXPECT_TRUE(w.form.visible()) << way.name;
        // The window was restored from outside, and the form's own record of its state must have
        // followed, also when it was minimised before.
        EXPECT_EQ(w.form.windowState(), ui::WindowState::Normal) << way.name;
        EXPECT_EQ(shows, 1) << way.name;

        // This hide works only if the form noticed the show it did not ask for; a form that still
        // thought itself hidden might do nothing.
        w.form.hide();
        EXPECT_FALSE(IsWindowVisible(form())) << way.name << ": the program's own hide after a show from outside";
        EXPECT_EQ(hides, 1) << way.name;
        w.form.show();
        EXPECT_EQ(shows, 2) << way.name;
    }
}

TEST_F(FormWindow, HasTheDesignedClientSizeCentredOnTheDesktop) {
    EXPECT_EQ(ClientSize(form()), (ui::Rect{0, 0, scaled(kSampleClient.width), scaled(kSampleClient.height)}));
    RECT desktop{}, window{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &desktop, 0);
    GetWindowRect(form(), &window);
    // Left plus right is twice the centre, which avoids halving. The tolerance of 1 allows for an
    // odd remainder: a window 301 wide on a work area of 1024 may lie from 361 to 662, and 1023 is
    // compared with 1024.
    EXPECT_NEAR(window.left + window.right, desktop.left + desktop.right, 1);
    EXPECT_NEAR(window.top + window.bottom, desktop.top + desktop.bottom, 1);
}

TEST_F(FormWindow, CannotBeMadeSmallerThanItsMinimum) {
    // Asks for far less than allowed. The minimum applies to the whole window with its frame,
    // unlike setBounds, which gives the client area.
    SetWindowPos(form(), nullptr, 0, 0, 20, 20, SWP_NOMOVE | SWP_NOZORDER);
    RECT window{};
    GetWindowRect(form(), &window);
    EXPECT_EQ(window.right - window.left, scaled(300));
    EXPECT_EQ(window.bottom - window.top, scaled(240));
}

TEST_F(FormWindow, FollowsItsBoundsAndBorderStyle) {
    w.form.setBounds({0, 0, 400, 300});
    EXPECT_EQ(ClientSize(form()), (ui::Rect{0, 0, scaled(400), scaled(300)}));
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(form(), GWL_STYLE));
    EXPECT_TRUE(style & WS_THICKFRAME);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
}

TEST_F(FormWindow, AsksTheFormWhenTheUserClosesIt) {
    const struct {
        const char* name;
        ui::CloseAction decision;
        bool staysVisible;
    } cases[] = {{"refused", ui::CloseAction::None, true}, {"hidden", ui::CloseAction::Hide, false}};
    for (const auto& c : cases) {
        w.form.show();
        int asked = 0;
        // The handler receives the action by reference and its decision overwrites whatever was
        // proposed.
        w.form.onClose = [&](ui::CloseAction& action) {
            ++asked;
            action = c.decision;
        };
        SendMessageW(form(), WM_CLOSE, 0, 0);
        EXPECT_EQ(asked, 1) << c.name;
        EXPECT_EQ(IsWindowVisible(form()) != FALSE, c.staysVisible) << c.name;
        // Left to its default handling, WM_CLOSE would destroy the window; here even a close that
        // goes ahead only hides it.
        EXPECT_TRUE(IsWindow(form())) << c.name << ": the window lives as long as the form";
    }
}

TEST_F(FormWindow, EndsTheMessageLoopWhenTheMainFormCloses) {
    w.application.setMainForm(w.form);
    SendMessageW(form(), WM_CLOSE, 0, 0);
    EXPECT_TRUE(w.application.terminated());
    MSG quit{};
    // Taking WM_QUIT out of the queue keeps it from ending a later test's loop. It also means that
    // run() below has to return because the application knows it is terminated, not because it
    // finds the message.
    EXPECT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) << "the loop is asked to end";
    w.application.run();
    SUCCEED() << "run() returns at once once the end was asked for";
}

TEST_F(FormWindow, TellsTheFormWhenTheUserMinimisesIt) {
    int minimized = 0;
    w.form.onMinimize = [&] {
        ++minimized;
        w.form.hide();
    };
    SendMessageW(form(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_EQ(minimized, 1);
    EXPECT_EQ(w.form.windowState(), ui::WindowState::Minimized);
    EXPECT_FALSE(IsWindowVisible(form()));

    // The state is set back while the window is hidden, so that show() brings it up restored.
    // Neither step may raise onMinimize again, and the count stays 1.
    w.form.setWindowState(ui::WindowState::Normal);
    w.form.show();
    EXPECT_TRUE(IsWindowVisible(form()));
    EXPECT_FALSE(IsIconic(form()));
    EXPECT_EQ(minimized, 1) << "the program's own restore is no news";
}

TEST_F(FormWindow, ShowsItsOwnIconOrElseTheApplications) {
    const sys::Icon program = SystemIcon(MAKEINTRESOURCEW(32516));
    const sys::Icon own = SystemIcon(MAKEINTRESOURCEW(32515));
    const auto shown = [&] { return reinterpret_cast<HICON>(SendMessageW(form(), WM_GETICON, ICON_BIG, 0)); };
    w.application.setIcon(program);
    EXPECT_EQ(shown(), sys::win32::HandleOf(program));
    w.form.setIcon(own);
    EXPECT_EQ(shown(), sys::win32::HandleOf(own));
    // The application's icon changes while the form has its own, so nothing may change on the
    // window. Once the form's icon is cleared, it must show this newer one, not the icon the
    // application had at first.
    w.application.setIcon(SystemIcon(MAKEINTRESOURCEW(32512)));
    EXPECT_EQ(shown(), sys::win32::HandleOf(own));
    w.form.setIcon({});
    EXPECT_EQ(shown(), sys::win32::HandleOf(w.application.icon()));
}

TEST_F(FormWindow, AnErrorOfAHandlerIsReportedAndDoesNotReachTheWindowSystem) {
    w.form.onClose = [](ui::CloseAction&) { throw std::runtime_error("Cannot open file"); };
    std::vector<std::string> shown;
    w.form.tmrTime.setInterval(20);
    // The WM_CLOSE sent below does not return while the error box is open, so the timer has to
    // read the box and press OK from inside the box's own message loop.
    w.form.tmrTime.onTimer = [&] {
        if (const HWND box = FindMessageBox(TestTitle())) {
            shown = ChildTexts(box);
            PostMessageW(box, WM_COMMAND, IDOK, 0);
        }
    };
    w.form.tmrTime.setActive(true);
    const Watchdog watchdog(30s, [] {
        if (const HWND box = FindMessageBox(TestTitle()))
            PostMessageW(box, WM_COMMAND, IDOK, 0);
    });
    SendMessageW(form(), WM_CLOSE, 0, 0);
    w.form.tmrTime.setActive(false);
    // The handler's message was thrown without a full stop, and the box shows it with one.
    EXPECT_EQ(shown, (std::vector<std::string>{"OK", "Cannot open file."}));
    EXPECT_TRUE(IsWindowVisible(form())) << "the close did not go ahead";
}

// The window is created by realize() and never shown, which is enough for its styles and size to
// be read. The size of 296 by 210 is that of the client area, so the caption and the dialog frame
// come on top of it.
TEST(DialogForm, HasAFixedBorderWithoutMinimiseOrMaximise) {
    ui::win32::Win32Host host;
    ui::Application application(host, TestTitle());
    ui::Form dialog(application, "AboutBox", "TKvTestDialog");
    dialog.setBorderStyle(ui::BorderStyle::Dialog);
    dialog.setBounds({0, 0, 296, 210});
    host.realize(dialog);
    const HWND window = ui::win32::WindowOf(dialog);
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
    EXPECT_FALSE(style & WS_THICKFRAME);
    EXPECT_FALSE(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
    EXPECT_TRUE(style & WS_CAPTION);
    EXPECT_TRUE(GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_DLGMODALFRAME);
    EXPECT_EQ(ClientSize(window), (ui::Rect{0, 0, ui::ScalePixels(296, host.dpi()), ui::ScalePixels(210, host.dpi())}));
}

} // namespace
} // namespace kv::test
