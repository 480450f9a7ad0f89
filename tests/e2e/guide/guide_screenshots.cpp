// The pictures of the administrators' guide, taken of the programs as they are now: each on the
// demo menu of the repository, at its first size, just started. tools/make-screenshots runs
// them through the end-to-end runner and puts the pictures into docs/images; the folder of the
// demo menu comes in KV_DEMO_MENU, as the programs under Wine name it.
#include <windows.h>
#include <commctrl.h>

#include "driver/files.h"
#include "driver/screenshot.h"
#include "driver/status_bar.h"
#include "driver/tree_view.h"
#include "driver/wait.h"
#include "driver/wide_text.h"
#include "driver/window_actions.h"
#include "driver/windows.h"
#include "support/e2e_test.h"
#include "support/matchers.h"

namespace e2e {
namespace {

using ::testing::Ne;

class GuideScreenshots : public E2eTest {
protected:
    // Starts the program on a start.ini that names `menuPath`; its main window once it is shown
    // with its tree filled and its status line saying what `status` asks for.
    HWND StartOn(std::string_view program, const std::wstring& menuPath,
                 const std::function<bool(const std::wstring&)>& status) {
        EXPECT_TRUE(WriteFileBytes(InFolder("start.ini"), "[main]\r\nMenuPath=" + Cp1251(menuPath) + "\r\n"));
        Program& started = Start(program);
        return WaitFor([&]() -> HWND {
            HWND window = FindTopLevel(started.Id(), L"TForm1");
            if (!window || !IsShown(window))
                return nullptr;
            const std::vector<HWND> bars = Descendants(window, STATUSCLASSNAMEW);
            return !bars.empty() && status(StatusText(bars.front())) ? window : nullptr;
        });
    }

    // The window, its frame included, once everything waiting to be painted is painted.
    void Picture(HWND window, std::string_view name) const {
        ASSERT_TRUE(BringToFront(window));
        ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        EXPECT_TRUE(SaveWindowScreenshot(window, ArtifactPath(name)));
    }

    static std::wstring DemoMenu() {
        wchar_t folder[MAX_PATH] = {};
        const DWORD length = ::GetEnvironmentVariableW(L"KV_DEMO_MENU", folder, MAX_PATH);
        return length > 0 && length < MAX_PATH ? std::wstring(folder, length) : std::wstring();
    }

    // The program on the demo menu, once a refresh went through (it leaves the status line
    // empty) and its tree holds the menu.
    void PictureOnDemoMenu(std::string_view program, std::string_view name) {
        ASSERT_FALSE(DemoMenu().empty()) << "KV_DEMO_MENU names no folder";
        HWND window = StartOn(program, DemoMenu(), [](const std::wstring& status) { return status.empty(); });
        ASSERT_THAT(window, Ne(nullptr));
        ASSERT_TRUE(WaitUntil([&] { return !TreeOutline(Descendants(window, WC_TREEVIEWW).at(0)).empty(); }));
        Picture(window, name);
    }
};

// First, while the prefix holds no copy of a menu that a launcher showed before.
TEST_F(GuideScreenshots, LauncherWithoutItsMenuFile) {
    HWND window = StartOn("kvilon.exe", L"C:\\Program Files\\Kvilon",
                          [](const std::wstring& status) { return status.starts_with(Wide("Файл:"_cp)); });
    ASSERT_THAT(window, Ne(nullptr));
    Picture(window, "menu-unavailable.bmp");
}

TEST_F(GuideScreenshots, Launcher) {
    PictureOnDemoMenu("kvilon.exe", "launcher.bmp");
}

TEST_F(GuideScreenshots, Configurator) {
    PictureOnDemoMenu("kvilon_config.exe", "configurator.bmp");
}

} // namespace
} // namespace e2e
