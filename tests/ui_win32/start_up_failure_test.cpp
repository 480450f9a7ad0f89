// A start-up that fails ends in the default error report and a non-zero exit code, not in the
// system's report of a program that stopped working.
#include "win32_probe.h"

#include "ui/application.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace kv::test {
namespace {

using namespace std::chrono_literals;

// A program of the folder of this one, started as the shell would; ended by force if it still
// runs when the test is done with it.
class StartedProgram {
public:
    explicit StartedProgram(const std::wstring& name) {
        wchar_t path[MAX_PATH] = {};
        GetModuleFileNameW(nullptr, path, MAX_PATH);
        std::wstring commandLine(path);
        commandLine = commandLine.substr(0, commandLine.find_last_of(L'\\') + 1) + name;
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        if (CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info_))
            CloseHandle(info_.hThread);
    }
    ~StartedProgram() {
        if (!info_.hProcess)
            return;
        if (WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT)
            TerminateProcess(info_.hProcess, 0);
        CloseHandle(info_.hProcess);
    }
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    bool started() const { return info_.hProcess != nullptr; }
    // Its message box once it shows; none when the program ends or the deadline passes first.
    HWND waitForMessageBox() const {
        const auto end = std::chrono::steady_clock::now() + 30s;
        for (;;) {
            if (const HWND box = FindMessageBoxOf(info_.dwProcessId))
                return box;
            if (std::chrono::steady_clock::now() >= end || WaitForSingleObject(info_.hProcess, 20) == WAIT_OBJECT_0)
                return nullptr;
        }
    }
    // Its exit code once it has ended, or STILL_ACTIVE at the deadline.
    DWORD waitForExit() const {
        DWORD code = STILL_ACTIVE;
        if (WaitForSingleObject(info_.hProcess, 30000) == WAIT_OBJECT_0)
            GetExitCodeProcess(info_.hProcess, &code);
        return code;
    }

private:
    PROCESS_INFORMATION info_{};
};

TEST(StartUpFailure, IsShownInTheDefaultErrorReportAndEndsTheProgramWithANonZeroCode) {
    const StartedProgram program(L"ui_win32_failing_start.exe");
    ASSERT_TRUE(program.started());
    const HWND box = program.waitForMessageBox();
    ASSERT_NE(box, nullptr) << "no message box";
    EXPECT_EQ(WindowText(box), "ui_win32_failing_start") << "captioned with the application's title";
    const std::vector<std::string> texts = ChildTexts(box);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "OK");
    EXPECT_EQ(texts[1].rfind("RegisterClassExW: ", 0), 0u) << texts[1];
    EXPECT_EQ(texts[1].back(), '.') << texts[1];
    EXPECT_TRUE(ShowsAnIcon(box));

    PostMessageW(box, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(program.waitForExit(), static_cast<DWORD>(ui::kExitAfterError));
}

} // namespace
} // namespace kv::test
