/*
 * Starts a process and ties its life to the owning object. Start wraps the process handle, a move
 * passes it on and leaves null behind, and Release ends a process that still runs before closing
 * the handle. A null handle means that nothing is owned.
 */
#include "driver/program.h"

#include <stdexcept>
#include <utility>
#include <vector>

namespace e2e {

Program Program::Start(const std::wstring& exe, const std::wstring& arguments, const std::wstring& folder) {
    // The quotes keep a path with blanks together as the program's first argument.
    std::wstring line = L"\"" + exe + L"\"";
    if (!arguments.empty())
        line += L" " + arguments;
    // CreateProcessW may modify the command line in place, so it gets a writable copy with its own
    // terminating null.
    std::vector<wchar_t> writable(line.begin(), line.end());
    writable.push_back(L'\0');

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    if (!::CreateProcessW(exe.c_str(), writable.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &startup,
                          &info))
        throw std::runtime_error("CreateProcessW failed with error " + std::to_string(::GetLastError()));
    ::CloseHandle(info.hThread);
    return Program(info.hProcess, info.dwProcessId);
}

Program::Program(Program&& other) noexcept
    : process_(std::exchange(other.process_, nullptr)), id_(std::exchange(other.id_, 0)) {}

Program& Program::operator=(Program&& other) noexcept {
    if (this != &other) {
        // The process held so far is ended first; overwriting its handle would leak it and leave
        // that process running.
        Release();
        process_ = std::exchange(other.process_, nullptr);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

Program::~Program() {
    Release();
}

void Program::Release() {
    if (!process_)
        return;
    // Must come before the handle is closed, because ending the process and waiting for it both
    // need the handle.
    Terminate();
    ::CloseHandle(process_);
    process_ = nullptr;
}

bool Program::IsRunning() const {
    // A process handle becomes signalled when the process ends, so a zero wait that times out
    // means it still runs.
    return process_ && ::WaitForSingleObject(process_, 0) == WAIT_TIMEOUT;
}

std::optional<DWORD> Program::WaitForExit(milliseconds deadline) const {
    if (::WaitForSingleObject(process_, static_cast<DWORD>(deadline.count())) != WAIT_OBJECT_0)
        return std::nullopt;
    DWORD code = 0;
    ::GetExitCodeProcess(process_, &code);
    return code;
}

// TerminateProcess returns before the process is really gone, hence the bounded wait after it.
void Program::Terminate() {
    if (!IsRunning())
        return;
    ::TerminateProcess(process_, 1);
    ::WaitForSingleObject(process_, static_cast<DWORD>(kPatience.count()));
}

bool ProcessRuns(DWORD id) {
    // An ended process can still be opened while someone holds a handle to it, so opening alone
    // proves nothing and the wait decides.
    HANDLE process = ::OpenProcess(SYNCHRONIZE, FALSE, id);
    if (!process)
        return false;
    const bool runs = ::WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    ::CloseHandle(process);
    return runs;
}

} // namespace e2e
