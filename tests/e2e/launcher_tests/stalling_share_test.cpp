// The launcher on a share whose server stops answering (a FUSE share that run-stalling.sh mounts):
// while its refresh waits for a read that never answers, the window answers, hides to the tray,
// and, in setup mode, closing it ends the program at once.
#include "driver/files.h"
#include "driver/window_actions.h"
#include "driver/windows.h"
#include "launcher_tests/launcher_test.h"
#include "launcher_tests/setup_mode.h"
#include "support/joined.h"
#include "support/line_ends.h"

namespace e2e {
namespace {

using ::testing::Ne;

constexpr std::string_view kShareOutline = "Share\n";

class StallingShareTest : public LauncherTest {
protected:
    void SetUp() override {
        LauncherTest::SetUp();
        wchar_t share[MAX_PATH] = {};
        ASSERT_GT(::GetEnvironmentVariableW(L"KV_E2E_STALLING_SHARE", share, MAX_PATH), 0u)
            << "run by tests/e2e/stalling_share/run-stalling.sh, which mounts the share";
        // A menu folder of this test's own on the share. The launcher writes its local copy after
        // the first read; a press of a button that comes meanwhile runs all the same.
        folder_ = std::wstring(share) + L"\\" + Wide(::testing::UnitTest::GetInstance()->current_test_info()->name());
        ASSERT_TRUE(
            WriteFileBytes(InFolder("start.ini"), WithCrLf(Joined({"[main]\nMenuPath=", Cp1251(folder_), "\n\n"}))));
    }

    // Starts the launcher, waits for the menu of its first read, and presses "Обновить" or
    // switches setup mode on: that refresh's read of the menu file never gets an answer.
    HWND StartAndStall(std::string_view button) {
        Program& launcher = StartLauncher();
        launcher_ = &launcher;
        HWND window = WaitForMenu(launcher, kShareOutline);
        if (!window)
            return nullptr;
        PressButton(Button(window, button));
        const bool waiting = WaitUntil([&] { return FileSize(folder_ + L"\\opens") >= 2; });
        return waiting ? window : nullptr;
    }

    // Whether the window's thread takes a message within a second.
    static bool Answers(HWND window) {
        DWORD_PTR result = 0;
        return ::SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 1000, &result) != 0;
    }

    static ULONGLONG FileSize(const std::wstring& path) {
        WIN32_FILE_ATTRIBUTE_DATA data{};
        if (!::GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data))
            return 0;
        return (static_cast<ULONGLONG>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    }

    std::wstring folder_;
    Program* launcher_ = nullptr;
};

TEST_F(StallingShareTest, WhileTheRefreshWaitsTheWindowAnswersAndHidesToTheTray) {
    HWND window = StartAndStall("Обновить"_cp);
    ASSERT_THAT(window, Ne(nullptr));
    EXPECT_TRUE(Answers(window));
    RequestClose(window);
    EXPECT_TRUE(WaitUntil([&] { return !IsShown(window); }));
    EXPECT_TRUE(Answers(window));
    EXPECT_TRUE(launcher_->IsRunning());
}

TEST_F(StallingShareTest, InSetupModeClosingEndsTheProgramAtOnceWhileTheReadWaits) {
    HWND window = StartAndStall(setup_mode::kToggle);
    ASSERT_THAT(window, Ne(nullptr));
    EXPECT_TRUE(Answers(window));
    RequestClose(window);
    EXPECT_TRUE(launcher_->WaitForExit(milliseconds(5000)).has_value());
}

} // namespace
} // namespace e2e
