#include "sys/win32/version_info.h"

#include "test_support.h"

#include <gtest/gtest.h>

namespace kv::sys::win32 {
namespace {

TEST(Win32VersionInfoReader, ReadsTheFileVersionAndCountsWhatItFound) {
    const struct {
        std::string program;
        std::string text;
        int found;
    } cases[] = {
        {"version_sample_1221.exe", "1.2.2.1", 2},
        {"version_sample_1000255.exe", "10.0.0.255", 2},
        {"version_sample_none.exe", "", 0},
        {"no_such_program.exe", "", 0},
    };
    Win32VersionInfoReader reader;
    for (const auto& c : cases) {
        const sys::FileVersionInfo info = reader.read(test::BesideTestProgram(c.program));
        EXPECT_EQ(info.fileVersionText, c.text) << c.program;
        EXPECT_EQ(info.valuesFound, c.found) << c.program;
    }
}

} // namespace
} // namespace kv::sys::win32
