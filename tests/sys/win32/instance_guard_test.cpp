/*
 * Checks that a named marker is created by the first to ask and found by those who come after,
 * within one process and across two. The second process is a test program started in a mode that
 * tries the marker and answers by its exit code.
 */
#include "sys/win32/instance_guard.h"

#include "child_modes.h"
#include "sys/win32/system_info.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <string>

#include <windows.h>

namespace kv::sys::win32 {
namespace {

TEST(Win32InstanceGuard, TheFirstProcessCreatesTheMarkerAndTheNextFindsIt) {
    const std::wstring name = test::NameOfThisRun(L"KvTestMarker");
    Win32InstanceGuard guard(name, L"");
    const sys::MarkerResult first = guard.createMarker();
    EXPECT_EQ(first.state, sys::MarkerState::Created);

    EXPECT_EQ(test::RunTestProgram(std::wstring(test::kCreateMarker) + L" " + name), test::kMarkerExistedExit)
        << "a second process";
    EXPECT_EQ(guard.createMarker().state, sys::MarkerState::AlreadyExisted) << "this process again";
    EXPECT_EQ(test::RunTestProgram(std::wstring(test::kCreateMarker) + L" " + name + L"-other"),
              test::kMarkerCreatedExit)
        << "another name";
}

TEST(Win32InstanceGuard, AnotherKindOfObjectUnderTheNameIsAFailureWithTheSystemsCode) {
    const std::wstring name = test::NameOfThisRun(L"KvTestTaken");
    // Kernel objects of different kinds share one set of names, so this event blocks the marker as
    // long as its handle is open; it is closed only after the checks.
    const HANDLE event = CreateEventW(nullptr, TRUE, FALSE, name.c_str());
    ASSERT_NE(event, nullptr);

    const sys::MarkerResult result = Win32InstanceGuard(name, L"").createMarker();

    EXPECT_EQ(result.state, sys::MarkerState::Failed);
    EXPECT_NE(result.error, 0u);
    EXPECT_FALSE(Win32SystemInfo().errorText(result.error).empty());
    CloseHandle(event);
}

} // namespace
} // namespace kv::sys::win32
