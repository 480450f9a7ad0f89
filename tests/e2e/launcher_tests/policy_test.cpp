// The menu folder of the computer's policy: a value that `reg add` writes under
// HKLM\Software\Policies\Kvilon takes the place of the folder that start.ini names, and the About
// box says so.
#include "driver/files.h"
#include "driver/screenshot.h"
#include "driver/window_actions.h"
#include "driver/windows.h"
#include "launcher_tests/launcher_test.h"
#include "launcher_tests/test_menu.h"
#include "support/icon_file.h"
#include "support/joined.h"
#include "support/line_ends.h"

namespace e2e {
namespace {

using ::testing::Ne;

constexpr wchar_t kPolicyKey[] = L"Software\\Policies\\Kvilon";

class PolicyTest : public LauncherTest {
protected:
    // The tests of a run share one prefix: the policy goes with the test that set it.
    void TearDown() override {
        ::RegDeleteKeyW(HKEY_LOCAL_MACHINE, kPolicyKey);
        LauncherTest::TearDown();
    }
};

TEST_F(PolicyTest, TheLauncherReadsTheMenuOfTheFolderThatRegAddSetForTheComputer) {
    // start.ini names the test's folder, which holds no menu; the menu lies in a folder of its own.
    ASSERT_TRUE(WriteFileBytes(InFolder("start.ini"), SettingsText()));
    const std::wstring menuFolder = InFolder("menu of the policy");
    const std::string menuFolder1251 = Cp1251(menuFolder);
    ASSERT_TRUE(CreateFolder(menuFolder));
    ASSERT_TRUE(WriteFileBytes(menuFolder + L"\\menu.ini",
                               WithCrLf(Joined({test_menu::kItems, test_menu::kConfiguratorGlobal}))));
    ASSERT_TRUE(CreateFolder(menuFolder + L"\\ico"));
    ASSERT_TRUE(WriteOneColourIcon(menuFolder + L"\\ico\\" + Wide("стандарт.ico"_cp), kStandardIconColour));

    Program reg =
        Program::Start(L"C:\\windows\\system32\\reg.exe",
                       L"add HKLM\\Software\\Policies\\Kvilon /v MenuPath /d \"" + menuFolder + L"\" /f", Folder());
    ASSERT_EQ(reg.WaitForExit(), std::optional<DWORD>(0));

    Program& launcher = StartLauncher();
    HWND window = WaitForMenu(launcher, test_menu::kPrunedOutline);
    ASSERT_THAT(window, Ne(nullptr)) << "the menu of " << Printable(menuFolder1251);
    ASSERT_TRUE(BringToFront(window));
    EXPECT_TRUE(SaveWindowScreenshot(window, ArtifactPath("launcher_menu_of_the_policy.bmp")));
    // start.ini stays as it was: the policy is read, never written anywhere.
    EXPECT_EQ(ReadFileBytes(InFolder("start.ini")), SettingsText());

    PressButton(Button(window, "О программе"_cp));
    HWND box = WaitFor([&]() -> HWND {
        HWND found = FindTopLevel(launcher.Id(), L"TAboutBox");
        return found && IsShown(found) ? found : nullptr;
    });
    ASSERT_THAT(box, Ne(nullptr));
    HWND sources = FindChildByTextPrefix(box, Wide("Политика"_cp));
    ASSERT_THAT(sources, Ne(nullptr));
    EXPECT_EQ(Cp1251(TextOf(sources)), "Политика: MenuPath; start.ini: Hotkey, LocalCopy"_cp);
    EXPECT_TRUE(SaveWindowScreenshot(box, ArtifactPath("launcher_about_box_policy.bmp")));
    PressButton(FindChild(box, L"Button", L"OK"));
    EXPECT_TRUE(WaitUntil([&] { return !::IsWindow(box) || !IsShown(box); }));
}

} // namespace
} // namespace e2e
