/*
 * Checks that the guard finds a main window by its class and brings it to view. Each test gets a
 * fresh window from the fixture, with a class name that the guard shares. One test also starts a
 * second program, which gets that class name and an event name on its command line; the test waits
 * for the event before it looks for the other window.
 */
#include "sys/win32/instance_guard.h"

#include "sys/win32/kernel_and_icon_handles.h"
#include "sys/win32/window_handle.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <string>

// These tests create windows and so need a display: they run on an X display of their own.

namespace kv::sys::win32 {
namespace {

// A top-level window of a class of this test's own, like a launcher's main window.
class MainWindowTest : public testing::Test {
protected:
    void SetUp() override {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = className.c_str();
        ASSERT_NE(RegisterClassW(&windowClass), 0);
        // Made without WS_VISIBLE, so the window stays hidden until a test shows it.
        window = CreateWindowExW(0, className.c_str(), L"menu", WS_OVERLAPPEDWINDOW, 10, 10, 300, 200, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override {
        // The window goes first: a class cannot be unregistered while a window of it exists.
        DestroyWindow(window);
        UnregisterClassW(className.c_str(), GetModuleHandleW(nullptr));
    }

    const std::wstring className = test::NameOfThisRun(L"KvTestForm");
    HWND window = nullptr;
    // Declared after className, since members are initialised in the order of their declaration.
    Win32InstanceGuard guard{L"", className};
};

TEST_F(MainWindowTest, IsFoundByItsClassAlsoWhileHidden) {
    EXPECT_FALSE(IsWindowVisible(window));
    EXPECT_EQ(guard.findMainWindow(), FromHwnd(window));
    EXPECT_FALSE(Win32InstanceGuard(L"", test::NameOfThisRun(L"KvTestNoSuchForm")).findMainWindow());
}

// The configurator's main window has the launcher's class: a second launcher must bring up the
// first launcher's window, not the first window of the class.
TEST_F(MainWindowTest, IsTheOneOfAProcessThatRunsTheSameProgram) {
    const std::wstring eventName = className + L"-ready";
    // Manual-reset and unsignalled, and made before the process starts, so a signal given early is
    // not lost.
    const UniqueHandle ready(CreateEventW(nullptr, TRUE, FALSE, eventName.c_str()));
    ASSERT_TRUE(ready);
    wchar_t self[32768];
    const DWORD length = GetModuleFileNameW(nullptr, self, 32768);
    std::wstring owner(self, length);
    // The last backslash is kept: C:\t\tests.exe gives C:\t\window_owner.exe.
    owner = owner.substr(0, owner.find_last_of(L'\\') + 1) + L"window_owner.exe";
    // A string of its own, since CreateProcessW may write into the command line it is given.
    std::wstring commandLine = L"\"" + owner + L"\" " + className + L" " + eventName;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    ASSERT_TRUE(CreateProcessW(owner.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                               &startup, &started));
    const UniqueHandle process(started.hProcess);
    const UniqueHandle thread(started.hThread);
    ASSERT_EQ(WaitForSingleObject(ready.get(), 60000), WAIT_OBJECT_0);
    // Were the fixture's window first here, a search by class alone would pass too.
    const HWND other = FindWindowExW(nullptr, nullptr, className.c_str(), nullptr);
    ASSERT_NE(other, window) << "the other program's window, opened last, comes first";

    EXPECT_EQ(guard.findMainWindow(), FromHwnd(window));

    // Posted, so the test does not block in the other program's window procedure; the wait below
    // sees that process end.
    PostMessageW(other, WM_CLOSE, 0, 0);
    EXPECT_EQ(WaitForSingleObject(process.get(), 60000), WAIT_OBJECT_0);
}

TEST_F(MainWindowTest, IsShownWhenHiddenAndRestoredWhenMinimised) {
    const struct {
        const char* state;
        int show;
    } cases[] = {{"hidden", SW_HIDE}, {"minimised", SW_SHOWMINNOACTIVE}, {"shown", SW_SHOWNORMAL}};
    for (const auto& c : cases) {
        ShowWindow(window, c.show);
        guard.bringForward(guard.findMainWindow());
        EXPECT_TRUE(IsWindowVisible(window)) << c.state;
        EXPECT_FALSE(IsIconic(window)) << c.state;
    }
}

} // namespace
} // namespace kv::sys::win32
