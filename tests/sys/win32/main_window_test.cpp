#include "sys/win32/instance_guard.h"

#include "sys/win32/window_handle.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <string>

// These tests create windows and so need a display: they run on an X display of their own.

namespace kv::win32 {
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
        window = CreateWindowExW(0, className.c_str(), L"menu", WS_OVERLAPPEDWINDOW, 10, 10, 300, 200, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override {
        DestroyWindow(window);
        UnregisterClassW(className.c_str(), GetModuleHandleW(nullptr));
    }

    const std::wstring className = test::NameOfThisRun(L"KvTestForm");
    HWND window = nullptr;
    Win32InstanceGuard guard{L"", className};
};

TEST_F(MainWindowTest, IsFoundByItsClassAlsoWhileHidden) {
    EXPECT_FALSE(IsWindowVisible(window));
    EXPECT_EQ(guard.findMainWindow(), FromHwnd(window));
    EXPECT_FALSE(Win32InstanceGuard(L"", test::NameOfThisRun(L"KvTestNoSuchForm")).findMainWindow());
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
} // namespace kv::win32
