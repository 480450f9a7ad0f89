#pragma once
// A program that a test starts the way the shell would: by its path, with a current folder of
// the test's choice. The test keeps its process handle, may wait for its end, and a program
// still running when its owner goes is ended, so that no test leaves a process behind.

#include <windows.h>

#include <optional>
#include <string>

#include "driver/wait.h"

namespace e2e {

class Program {
public:
    // Starts `exe` with the command line "exe" + arguments in `folder`; throws std::runtime_error
    // when the system refuses.
    static Program Start(const std::wstring& exe, const std::wstring& arguments, const std::wstring& folder);

    Program(Program&& other) noexcept;
    Program& operator=(Program&& other) noexcept;
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    DWORD Id() const { return id_; }
    HANDLE Handle() const { return process_; }
    bool IsRunning() const;
    // The exit code once the process has ended, or nothing when it still runs at the deadline.
    std::optional<DWORD> WaitForExit(milliseconds deadline = kPatience) const;
    void Terminate();

private:
    Program(HANDLE process, DWORD id) : process_(process), id_(id) {}
    void Release();

    HANDLE process_ = nullptr;
    DWORD id_ = 0;
};

// Whether a process of that id still runs (for processes the test did not start itself).
bool ProcessRuns(DWORD id);

} // namespace e2e
