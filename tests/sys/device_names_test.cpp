#include "sys/device_names.h"

#include <gtest/gtest.h>

namespace kv::sys {
namespace {

// Only the last component of a path decides: Windows opens C:\NUL\menu.ini as a file in a
// folder NUL, which no one can make.
TEST(DeviceNames, KnowsThePathsThatNameADevice) {
    for (const char* path : {"NUL", "C:\\menu\\COM1", "C:\\menu\\ico\\Nul .ico", "\\\\server\\share\\lpt3.txt",
                             "C:\\menu\\CONOUT$", "C:\\menu\\nul:", "C:/menu/aux.ini", "\\\\.\\COM2"})
        EXPECT_TRUE(NamesADevice(path)) << path;
    for (const char* path : {"C:\\menu\\menu.ini", "C:\\NUL\\menu.ini", "C:\\menu\\COM0", "C:\\menu\\COM10.ico",
                             "C:\\menu\\NULL", "C:\\menu\\", ""})
        EXPECT_FALSE(NamesADevice(path)) << path;
}

} // namespace
} // namespace kv::sys
