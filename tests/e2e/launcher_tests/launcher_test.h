#pragma once
// The base of the launcher's tests: the launcher and the marker program in a fresh folder,
// with or without its settings file and a menu, and the launcher's window and controls as a
// person finds them.

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <string_view>

#include "driver/program.h"
#include "driver/wide_text.h"
#include "support/e2e_test.h"
#include "support/matchers.h"

namespace e2e {

class LauncherTest : public E2eTest {
protected:
    static constexpr std::string_view kLauncher = "kvilon.exe";
    static constexpr std::string_view kClassName = "TForm1";
    static constexpr std::string_view kCaption = "КВИЛОН. Выберите программу"_cp;
    static constexpr std::string_view kSetupCaption = "!!! Режим настройки !!"_cp;
    static constexpr std::uint32_t kStandardIconColour = 0xFF0000;

    void SetUp() override;

    // "start.ini" as the first start writes it: the test's folder as the menu folder.
    std::string SettingsText() const;
    // start.ini, the test menu as menu.ini and an icon folder with a red standard icon.
    void PrepareMenuFolder() const;

    Program& StartLauncher() { return Start(kLauncher); }

    // The launcher's main window once it is shown, or none.
    static HWND WaitForShownWindow(const Program& launcher);
    // The main window once it is shown and its tree reads `outline`, or none.
    static HWND WaitForMenu(const Program& launcher, std::string_view outline);
    static bool WaitForOutline(HWND window, std::string_view outline);

    static HWND Tree(HWND window);
    static HWND StatusBar(HWND window);
    static HWND Button(HWND window, std::string_view caption);
    // The clock: the one label of the window whose text is a time of day.
    static HWND Clock(HWND window);
};

} // namespace e2e
