#include "child_modes.h"

#include "sys/win32/instance_guard.h"
#include "sys/win32/kernel_and_icon_handles.h"

#include <stdexcept>

#include <shellapi.h>

namespace kv::test {
namespace {

// Long enough for a loaded machine; only a hung child ever reaches it.
constexpr DWORD kChildDeadlineMs = 120000;

int CreateMarker(const std::wstring& name) {
    switch (sys::win32::Win32InstanceGuard(name, L"").createMarker().state) {
    case sys::MarkerState::Created:
        return kMarkerCreatedExit;
    case sys::MarkerState::AlreadyExisted:
        return kMarkerExistedExit;
    case sys::MarkerState::Failed:
        break;
    }
    return kMarkerFailedExit;
}

int RecordArguments(wchar_t** arguments, int count) {
    const sys::win32::UniqueHandle file = sys::win32::OwnFile(
        CreateFileW(arguments[0], GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file)
        return 1;
    std::wstring text;
    for (int i = 1; i < count; ++i)
        text += std::wstring(arguments[i]) + L"\n";
    DWORD written = 0;
    WriteFile(file.get(), text.data(), static_cast<DWORD>(text.size() * sizeof(wchar_t)), &written, nullptr);
    return 0;
}

} // namespace

std::optional<int> RunChildMode() {
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    std::optional<int> exitCode;
    if (count >= 3 && std::wstring(arguments[1]) == kCreateMarker)
        exitCode = CreateMarker(arguments[2]);
    else if (count >= 3 && std::wstring(arguments[1]) == kRecordArguments)
        exitCode = RecordArguments(arguments + 2, count - 2);
    // One block holds the array and its strings, so it is freed only after the mode has used them.
    LocalFree(arguments);
    return exitCode;
}

int RunTestProgram(const std::wstring& arguments) {
    wchar_t self[32768];
    GetModuleFileNameW(nullptr, self, 32768);
    std::wstring commandLine = L"\"" + std::wstring(self) + L"\" " + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(self, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        throw std::runtime_error("cannot start the test program again");
    const sys::win32::UniqueHandle processHandle(process.hProcess);
    const sys::win32::UniqueHandle threadHandle(process.hThread);
    if (WaitForSingleObject(process.hProcess, kChildDeadlineMs) != WAIT_OBJECT_0) {
        TerminateProcess(process.hProcess, 1);
        throw std::runtime_error("the second test process did not end");
    }
    DWORD exitCode = 0;
    GetExitCodeProcess(process.hProcess, &exitCode);
    return static_cast<int>(exitCode);
}

} // namespace kv::test
