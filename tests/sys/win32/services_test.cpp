#include "sys/win32/services.h"

#include "sys/ico_format.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace kv::sys::win32 {
namespace {

TEST(Win32Services, HandTheMainWindowWorkingSystemServices) {
    test::TestFolder folder;
    Win32Services win32;
    const sys::SystemServices services = win32.services();
    const std::string path = folder.file("notepad.ico");

    const sys::ProgramIcon notepad = services.icons.firstIconOf(R"(C:\windows\notepad.exe)", sys::kSmallIconPixels);
    ASSERT_EQ(notepad.kind, sys::ProgramIconKind::Icon);
    services.icons.saveFile(notepad.icon, path);

    ASSERT_TRUE(services.files.fileExists(path));
    EXPECT_EQ(sys::ChooseIcoImage(services.files.readFile(path), sys::kSmallIconPixels, path).width,
              sys::kSmallIconPixels);
    EXPECT_EQ(services.versions.read(test::BesideTestProgram("version_sample_1221.exe")).fileVersionText, "1.2.2.1");
    EXPECT_FALSE(services.system.computerName().empty());
    EXPECT_GT(services.shell.open({}, test::BesideTestProgram("version_sample_none.exe"), ""), 32u);
}

} // namespace
} // namespace kv::sys::win32
