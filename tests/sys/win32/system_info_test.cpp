#include "sys/win32/system_info.h"

#include "sys/win32/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include <windows.h>

namespace kv::sys::win32 {
namespace {

bool HasDigit(const std::string& text) {
    // isdigit is undefined for a negative char, and bytes above 0x7F are negative where char is
    // signed, hence the cast.
    return std::any_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

TEST(Win32SystemInfo, NamesTheUserAndTheComputer) {
    Win32SystemInfo system;
    EXPECT_FALSE(system.userName().empty());
    EXPECT_FALSE(system.computerName().empty());
    // A length that counted the terminator would leave a null character inside the string.
    EXPECT_EQ(system.userName().find('\0'), std::string::npos);
}

TEST(Win32SystemInfo, GivesTheFullPathOfTheRunningProgram) {
    const std::string path = Win32SystemInfo().executablePath();
    // Stops the test before substr, which throws when its start lies past the end.
    ASSERT_GE(path.size(), 3u);
    EXPECT_EQ(path.substr(1, 2), ":\\");
    EXPECT_TRUE(path.ends_with("\\sys_win32_tests.exe")) << path;
    EXPECT_NE(GetFileAttributesW(Wide(path).c_str()), INVALID_FILE_ATTRIBUTES) << path;
}

TEST(Win32SystemInfo, WritesTheTimeOfDayInTheUsersFormat) {
    const std::string text = Win32SystemInfo().localTimeText();
    EXPECT_TRUE(HasDigit(text)) << text;
    EXPECT_LE(text.size(), 32u) << text;
}

TEST(Win32SystemInfo, GivesTheSystemsTextForAnErrorWithoutTheLineBreak) {
    Win32SystemInfo system;
    for (const DWORD code : {ERROR_FILE_NOT_FOUND, ERROR_PATH_NOT_FOUND, ERROR_ACCESS_DENIED, ERROR_BAD_NETPATH}) {
        const std::string text = system.errorText(code);
        // back() on an empty string is undefined, so an empty text must end the test here.
        ASSERT_FALSE(text.empty()) << code;
        EXPECT_NE(text.back(), '\n') << code;
        EXPECT_NE(text.back(), '\r') << code;
    }
    EXPECT_NE(system.errorText(ERROR_FILE_NOT_FOUND), system.errorText(ERROR_PATH_NOT_FOUND));
    // Bit 29 is set here, which Windows reserves for codes that applications define.
    EXPECT_EQ(system.errorText(0x20001234), "") << "a code the system has no text for";
}

} // namespace
} // namespace kv::sys::win32
