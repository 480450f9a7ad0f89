#pragma once
// Tests of the driver itself, on the test window of fixtures/: each starts the window's program
// in its own folder and finds the window as the launcher's tests will find the launcher's.

#include <windows.h>
#include <commctrl.h>

#include "driver/program.h"
#include "driver/wide_text.h"
#include "driver/windows.h"
#include "fixtures/fixture_texts.h"
#include "support/e2e_test.h"
#include "support/matchers.h"

namespace e2e {

class FixtureWindowTest : public E2eTest {
protected:
    static constexpr std::string_view kProgram = "fixture_window.exe";

    Program& StartWindowProgram(const std::wstring& arguments = {}) { return Start(kProgram, arguments); }

    // The program's main window once it is shown, or none.
    static HWND WaitForShownWindow(const Program& program) {
        return WaitFor([&]() -> HWND {
            HWND window = FindTopLevel(program.Id(), Wide(fixture::kClassName), Wide(fixture::kCaption));
            return window && IsShown(window) ? window : nullptr;
        });
    }

    static HWND Button(HWND window, std::string_view caption) { return FindChild(window, L"Button", Wide(caption)); }
};

} // namespace e2e
