#include "sys/win32/services.h"

#include "sys/ico_format.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace kv::win32 {
namespace {

TEST(Win32Services, HandTheMainWindowWorkingSystemServices) {
    test::TestFolder folder;
    Win32Services win32;
    const ui::SystemServices services = win32.services();
    const std::string path = folder.file("notepad.ico");

    const ui::ProgramIcon notepad = services.icons.firstIconOf(R"(C:\windows\notepad.exe)", ui::kSmallIconPixels);
    ASSERT_EQ(notepad.kind, ui::ProgramIconKind::Icon);
    services.icons.saveFile(notepad.icon, path);

    ASSERT_TRUE(services.files.fileExists(path));
    EXPECT_EQ(ui::ChooseIcoImage(services.files.readFile(path), ui::kSmallIconPixels, path).width,
              ui::kSmallIconPixels);
    EXPECT_EQ(services.versions.read(test::BesideTestProgram("version_sample_1221.exe")).fileVersionText, "1.2.2.1");
    EXPECT_FALSE(services.system.computerName().empty());
    EXPECT_GT(services.shell.open({}, test::BesideTestProgram("version_sample_none.exe"), ""), 32u);
}

} // namespace
} // namespace kv::win32
