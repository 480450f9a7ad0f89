// Items named after devices. Windows opens "NUL.ico" or "COM1.ico" in any folder as the device,
// which reads as an empty file or waits for a serial port that may never answer: the launcher
// looks for no icon file of theirs, and its refresh goes through to the end.
#include "driver/files.h"
#include "driver/status_bar.h"
#include "launcher_tests/launcher_test.h"
#include "support/icon_file.h"
#include "support/line_ends.h"

namespace e2e {
namespace {

using ::testing::Ne;

constexpr std::string_view kMenu = R"([0]
name=COM1
command=
parametr=
pathCheck=
parentIndex=-1

[1]
name=NUL
command=
parametr=
pathCheck=
parentIndex=-1

[2]
name=Блокнот
command=C:\windows\notepad.exe
parametr=
pathCheck=
parentIndex=-1

[GLOBAL]
Count=3

)"_cp;

constexpr std::string_view kOutline = "COM1\nNUL\nБлокнот\n"_cp;

class DeviceNamesTest : public LauncherTest {};

TEST_F(DeviceNamesTest, TheRefreshOpensNoDeviceForAnIconAndGoesThrough) {
    ASSERT_TRUE(WriteFileBytes(InFolder("start.ini"), SettingsText()));
    ASSERT_TRUE(WriteFileBytes(InFolder("menu.ini"), WithCrLf(kMenu)));
    ASSERT_TRUE(CreateFolder(InFolder("ico")));
    ASSERT_TRUE(WriteOneColourIcon(InFolder("ico\\стандарт.ico"_cp), kStandardIconColour));

    Program& launcher = StartLauncher();
    HWND window = WaitForMenu(launcher, kOutline);
    ASSERT_THAT(window, Ne(nullptr));
    HWND bar = StatusBar(window);
    ASSERT_THAT(bar, Ne(nullptr));

    // The icon loading empties the status line when it has walked every item; one that stopped
    // keeps the caption of the item it stopped at.
    EXPECT_TRUE(WaitUntil([&] { return StatusText(bar).empty(); })) << Printable(Cp1251(StatusText(bar)));
}

} // namespace
} // namespace e2e
