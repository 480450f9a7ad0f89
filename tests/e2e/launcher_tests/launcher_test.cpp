/*
 * Writes the files a launcher needs and then finds its window and controls by looking them up in
 * the running program. SetUp and PrepareMenuFolder have to come before the launcher starts, as it
 * gets its environment and its menu at that point. WaitForMenu joins two waits, first for the
 * shown window and then for the text of its tree. The plain lookups look once and give null when
 * nothing matches.
 */
#include "launcher_tests/launcher_test.h"

#include "driver/files.h"
#include "driver/tree_view.h"
#include "driver/windows.h"
#include "launcher_tests/test_menu.h"
#include "support/icon_file.h"
#include "support/joined.h"
#include "support/line_ends.h"

#include <algorithm>
#include <cwctype>

namespace e2e {

void LauncherTest::SetUp() {
    E2eTest::SetUp();
    // The launcher inherits the test's environment.
    ::SetEnvironmentVariableW(Wide(test_menu::kWordVariable).c_str(), Wide(test_menu::kWord).c_str());
}

std::string LauncherTest::SettingsText() const {
    return WithCrLf(Joined({"[main]\nMenuPath=", Cp1251(Folder()), "\n\n"}));
}

// A failed ASSERT leaves only this method, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to
// stop as well.
void LauncherTest::PrepareMenuFolder() const {
    ASSERT_TRUE(WriteFileBytes(InFolder("start.ini"), SettingsText()));
    ASSERT_TRUE(
        WriteFileBytes(InFolder("menu.ini"), WithCrLf(Joined({test_menu::kItems, test_menu::kConfiguratorGlobal}))));
    ASSERT_TRUE(CreateFolder(InFolder("ico")));
    ASSERT_TRUE(WriteOneColourIcon(InFolder("ico\\стандарт.ico"_cp), kStandardIconColour));
}

HWND LauncherTest::WaitForShownWindow(const Program& launcher) {
    return WaitFor([&]() -> HWND {
        HWND window = FindTopLevel(launcher.Id(), Wide(kClassName));
        // A window that exists but is still hidden counts as none, which keeps the wait going.
        return window && IsShown(window) ? window : nullptr;
    });
}

HWND LauncherTest::WaitForMenu(const Program& launcher, std::string_view outline) {
    HWND window = WaitForShownWindow(launcher);
    return window && WaitForOutline(window, outline) ? window : nullptr;
}

bool LauncherTest::WaitForOutline(HWND window, std::string_view outline) {
    return WaitUntil([&] {
        // The tree is looked up afresh at each try, so a window that has no tree yet is merely not
        // ready.
        HWND tree = Tree(window);
        return tree && TreeOutline(tree) == Wide(outline);
    });
}

HWND LauncherTest::Tree(HWND window) {
    const auto trees = Descendants(window, WC_TREEVIEWW);
    return trees.empty() ? nullptr : trees.front();
}

HWND LauncherTest::StatusBar(HWND window) {
    const auto bars = Descendants(window, STATUSCLASSNAMEW);
    return bars.empty() ? nullptr : bars.front();
}

HWND LauncherTest::Button(HWND window, std::string_view caption) {
    return FindChild(window, L"Button", Wide(caption));
}

HWND LauncherTest::Clock(HWND window) {
    for (HWND label : Descendants(window, L"Static")) {
        const std::wstring text = TextOf(label);
        // "12:10:25 PM" passes with its leading digit and two colons, while "Компьютер: ..." fails
        // at its first letter. The check for empty text must come first, because front() needs a
        // character.
        if (!text.empty() && std::iswdigit(text.front()) && std::count(text.begin(), text.end(), L':') == 2)
            return label;
    }
    return nullptr;
}

} // namespace e2e
